// The gate's objects on the map: the key-box manager and the lock with its
// three slots, the unlock, new-chapter and key-received popups, and the key
// boxes every chapter template carries.
#include "worldmap/gates/WX_GateScene.h"

#include "app/scenes/SceneKit.h"
#include "economy/EconomyScene.h"
#include "economy/popups/PopupKit.h"
#include "economy/shops/WalletShops.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Sprite.h"
#include "worldmap/gates/KeyboxManager.h"
#include "worldmap/gates/WX_GatePopups.h"
#include "worldmap/map/WX_Stage_X.h"
#include "worldmap/map/WX_WorldMap.h"
#include "worldmap/map/WX_WorldMap_StartPoint.h"
#include "worldmap/map/WorldMapLoader.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace PopupKit;

namespace {

// Slot k of a row of three key slots: its empty and its filled picture.
void Slots(GameObject* parent, float y, float size, engine::ObjectRef (&empty)[3], engine::ObjectRef (&filled)[3]) {
  // The middle slot sits at x 0 and its neighbours 1.1 sizes away, so size 88 gives -96.8, 0 and
  // 96.8. Both pictures of a slot share x and y; the filled one has the smaller z to cover the
  // empty one, and stays hidden until a key is there.
  for (int k = 0; k < 3; ++k) {
    const float x = (k - 1) * size * 1.1f;
    empty[k] = Spr(parent, "key_lock00" + std::to_string(k + 1), "worldmap/Key_Slot", {size, size}, {x, y, -0.1f});
    filled[k] = Spr(parent, "key_inlock00" + std::to_string(k + 1), "hud/Key", {size, size}, {x, y, -0.2f});
    filled[k]->SetActive(false);
  }
}

}  // namespace

// Gives a chapter three clickable key boxes, all starting at the chapter's origin with the text
// 0/0. No click listener is attached here. The boxes are registered only when the chapter carries
// a ChapterManager; without one they still exist, but nothing here keeps a pointer to them.
void WX_GateScene::AddKeyBoxes(GameObject* chapter) {
  auto* holder = chapter->GetComponent<ChapterManager>();
  for (int i = 0; i < 3; ++i) {
    auto* go = Spr(chapter, "Keybox_" + std::to_string(i + 1), "worldmap/KeyBox", {90, 80}, {0, 0, -2});
    go->AddComponent<engine::BoxCollider>(Vec2{90, 80});
    go->AddComponent<engine::Clickable>()->SetPressedScale(0.94f);
    auto* box = go->AddComponent<Keybox>();
    box->FlowerNo = Lbl(go, "Flower_no", "0/0", 22, {0, -34, -0.1f});
    if (holder) holder->mKeyBoxes[i] = box;
  }
}

// Builds from the inside out: the two managers, the lock, then the popups that point at them. The
// map must be non-null with its members already assigned, because their pointers are read once
// here and a later change on the map would not reach the managers.
WX_GateSet WX_GateScene::Build(GameObject* root, WX_WorldMap* map, const EconomySet& economy) {
  WX_GateSet set;
  auto* keys = SceneKit::Part<KeyboxManager>(root, KeyboxManager::ObjectName);
  auto* lockManager = SceneKit::Part<WX_LockedManager>(root, "WX_LockedManager");
  keys->mWX_LockedManager = lockManager;
  keys->mWX_WorldMap_StartPoint = map->mWX_WorldMap_StartPoint.get();
  keys->mChapterMover = map->mChapterMover.get();
  keys->mWX_StartingPointChecker = map->mWX_StartingPointChecker.get();
  keys->mNavigatorList = map->mNavigatorList;
  lockManager->mKeyboxManager = keys;
  lockManager->mWX_Popup_ComingSoon = map->mWX_Popup_ComingSoon.get();

  // The lock stands on the chapter whose gate is next; out of sight until placed.
  auto* lock = Obj(lockManager->gameObject(), "Stage_Lock", {-10000, 0, 0});
  // Stage_Lock is the bare parent that gets moved; everything visible hangs below it in the view,
  // so the view's offset and scale hold wherever the lock goes.
  lockManager->Stage_Lock = lock;
  // Drawn smaller than the lock's spot and to the right, beside the
  // chapter's last node and clear of the next chapter's first ones.
  auto* view = Obj(lock, "Lock_View", {190, -60, 0});
  // The scale applies to all children: the 200 by 170 picture appears as 144 by 122.4, and the
  // slots of size 40 as 28.8.
  view->SetLocalScale({0.72f, 0.72f, 1});
  auto* img = Spr(view, "Img_lock", "worldmap/Gate_Lock", {200, 170}, {0, 0, 0});
  img->AddComponent<engine::BoxCollider>(Vec2{200, 170});
  // The listener keeps a raw pointer, so the manager must live as long as the lock can be clicked.
  img->AddComponent<engine::Clickable>()->AddListener([lockManager] { lockManager->Click_Lock(); });
  keys->Img_lock = img;
  engine::ObjectRef empty[3], filled[3];
  // Fills the local arrays, whose references are then copied to the manager's separate fields,
  // index 0 going to slot 001.
  Slots(view, -30, 40, empty, filled);
  lockManager->key_lock001 = empty[0], lockManager->key_lock002 = empty[1], lockManager->key_lock003 = empty[2];
  lockManager->key_inlock001 = filled[0], lockManager->key_inlock002 = filled[1], lockManager->key_inlock003 = filled[2];
  // This burst belongs to the lock and to the KeyboxManager. The key-received popup has another
  // object of the same name for its own effect.
  auto* burst = Spr(view, "ani_unlock", "effects/Sparkle", {220, 220}, {0, 0, -0.5f});
  burst->SetActive(false);
  keys->ani_unlock = burst;

  Frame f;
  // MakePanel refills f for each popup, so all widgets of one popup must be added before the next
  // MakePanel call. The click listeners capture the popup pointer and not f for the same reason.
  auto* unlock = MakePanel<WX_Popup_UnlockNextStage>(root, WX_Popup_UnlockNextStage::ObjectName, -56, f);
  Panel(f.main, {580, 660}, "NEXT CHAPTER", 300);
  Lbl(f.main, "Info", "Three keys open the gate:", 26, {0, 200, 0}, kInk, std::nullopt);
  engine::ObjectRef faces[3], facesDone[3];
  // The Friend_face fields receive the empty pictures and the _dis fields the filled ones, which
  // start hidden.
  Slots(f.main, 120, 88, faces, facesDone);
  unlock->Friend_face01 = faces[0], unlock->Friend_face02 = faces[1], unlock->Friend_face03 = faces[2];
  unlock->Friend_face01_dis = facesDone[0], unlock->Friend_face02_dis = facesDone[1];
  unlock->Friend_face03_dis = facesDone[2];
  engine::ObjectRef* friends[] = {&unlock->Friend01, &unlock->Friend02, &unlock->Friend03};
  // Repeats the spacing and height passed to Slots above, with a z in front of the filled picture.
  // If the size 88 or the height 120 changes there, it must change here too, or the friends'
  // pictures slip off their slots.
  for (int k = 0; k < 3; ++k) *friends[k] = Obj(f.main, "Friend0" + std::to_string(k + 1), {(k - 1) * 88 * 1.1f, 120, -0.3f});
  Lbl(f.main, "FreeLabel", "Free keys in", 24, {0, 40, 0}, kInk, std::nullopt);
  unlock->FreeTimeTimer = Lbl(f.main, "FreeTimeTimer", "00:00:00", 34, {0, 0, 0}, kGold, kDeep);
  // The guest and the Facebook text occupy the same spot and both start active, so one has to be
  // hidden for the other to be readable.
  unlock->Desciption_Guest = Lbl(f.main, "Desciption_Guest", "or buy the missing keys now", 22, {0, -50, 0}, kInk,
                                 std::nullopt)->gameObject();
  unlock->Desciption_Facebook = Lbl(f.main, "Desciption_Facebook", "or ask your friends for keys", 22, {0, -50, 0},
                                    kInk, std::nullopt)->gameObject();
  // Neither background object gets a picture here; they only give the two fields something to
  // refer to.
  unlock->bgLeft = Obj(f.main, "bgLeft");
  unlock->bgRight = Obj(f.main, "bgRight");
  unlock->btn_Buy = Btn(f.main, "btn_Buy", "slides/Button_Buy", {240, 88}, {-130, -140, 0}, "", 0,
                        [unlock] { unlock->Click_BuyKeys(); });
  // The starting 3 equals the price of an empty lock at gates up to 10, three keys at one jewel
  // each.
  unlock->Label_price = Lbl(unlock->btn_Buy.get(), "Label_price", "3", 30, {20, 5, -0.1f}, kWhite, Color{30, 30, 60, 255});
  // btn_Login and btn_AskFriends share place, look and handler, so Click_AskFriends has to tell a
  // guest from a logged-in player itself.
  unlock->btn_Login = Btn(f.main, "btn_Login", "ui/Button_Long_Blue", {240, 88}, {130, -140, 0}, "ASK FRIENDS", 22,
                          [unlock] { unlock->Click_AskFriends(); });
  unlock->btn_AskFriends = Btn(f.main, "btn_AskFriends", "ui/Button_Long_Blue", {240, 88}, {130, -140, 0},
                               "ASK FRIENDS", 22, [unlock] { unlock->Click_AskFriends(); });
  // Centred and 260 wide, it spans x -130 to 130 and overlaps the buy button (-250 to -10) and the
  // ask button (10 to 250), so it is meant to replace them, not to stand beside them.
  unlock->btn_Open = Btn(f.main, "btn_Open", "ui/Button_Long", {260, 92}, {0, -140, 0}, "OPEN", 32,
                         [unlock] { unlock->Click_BTOpen(); });
  Btn(f.main, "BT_Close", "ui/Button_Close", {64, 64}, {262, 290, -0.3f}, "", 0, [unlock] { unlock->Click_CloseButton(); });
  unlock->mWX_LockedManager = lockManager;
  unlock->mKeyboxManager = keys;
  unlock->mPopUp_Ruby = economy.jewelShop;
  unlock->mLoginPrompt = economy.loginPrompt;
  unlock->mWX_WorldMap_StartPoint = map->mWX_WorldMap_StartPoint.get();
  unlock->mWX_UI_Ruby = EconomyScene::JewelLabel(f.main, {-190, 250, 0});
  // The lock manager and the popup now point at each other; the popup's side was set a few lines
  // above.
  lockManager->mWX_Popup_UnlockNextStage = unlock;
  set.unlock = unlock;

  auto* fresh = MakePanel<Popup_NewStageUnlock>(root, "Popup_NewStageUnlock", -57, f);
  Panel(f.main, {560, 520}, "NEW CHAPTER!", 230);
  Spr(f.main, "Img_Key", "hud/Key", {110, 110}, {0, 110, 0});
  Lbl(f.main, "Info", "The gate opens: new stages await!", 24, {0, 20, 0}, kInk, std::nullopt);
  auto* check = Btn(f.main, "BT_Check", "ui/Checkbox", {44, 44}, {-100, -70, 0}, "", 0, [fresh] { fresh->Click_Check(); });
  fresh->Check_1 = Spr(check, "Check_1", "ui/Icon_Check", {44, 44}, {0, 0, -0.1f});
  // The tick starts hidden, just as the popup's isFacebookAPI flag starts false. It is a child of
  // the checkbox and moves with it.
  fresh->Check_1->SetActive(false);
  Lbl(f.main, "Label_Share", "share", 24, {-30, -70, 0}, kInk, std::nullopt);
  auto* ok = Btn(f.main, "BT_Continue", "ui/Button_Long", {240, 88}, {0, -170, -0.3f}, "", 0,
                 [fresh] { fresh->Click_Continue(); });
  fresh->btn_OKText = Lbl(ok, "btn_OKText", "CONTINUE", 30, {0, 5, -0.1f}, kWhite, Color{30, 30, 60, 255});
  Btn(f.main, "BT_Close", "ui/Button_Close", {64, 64}, {250, 220, -0.3f}, "", 0, [fresh] { fresh->Click_Close(); });
  // Set only now because the new-chapter popup is built after the unlock popup that refers to it.
  unlock->mPopup_NewStageUnlock = fresh;
  set.newStage = fresh;

  auto* got = MakePanel<WX_Popup_KeyReceived>(root, "Popup_KeyReceived", -58, f);
  // Unlike in the other two popups, the panel starts switched off, so that turning on Switch does
  // not bring it up over the key's flight.
  got->Main->SetActive(false);
  Panel(f.main, {540, 460}, "YOU GOT A KEY!", 200);
  Spr(f.main, "Img_Key", "hud/Key", {100, 100}, {0, 110, 0});
  Lbl(f.main, "Info", "One key closer to the next chapter.", 24, {0, 40, 0}, kInk, std::nullopt);
  auto* gotCheck = Btn(f.main, "BT_Check", "ui/Checkbox", {44, 44}, {-100, -50, 0}, "", 0, [got] { got->Click_Check(); });
  got->check_1 = Spr(gotCheck, "check_1", "ui/Icon_Check", {44, 44}, {0, 0, -0.1f});
  got->check_1->SetActive(false);
  Lbl(f.main, "Label_Share", "share", 24, {-30, -50, 0}, kInk, std::nullopt);
  auto* gotOk = Btn(f.main, "BT_Continue", "ui/Button_Long", {240, 88}, {0, -150, -0.3f}, "", 0,
                    [got] { got->Click_Continue(); });
  got->btnOK_Text = Lbl(gotOk, "btnOK_Text", "CONTINUE", 30, {0, 5, -0.1f}, kWhite, Color{30, 30, 60, 255});
  // The key's flight, over the map: a box that opens, the key and the text.
  auto* effect = Obj(f.sw, "PlayEffect", {0, 0, -1});
  // The effect hangs from f.sw and not from f.main, so it can play while the panel is hidden.
  effect->SetActive(false);
  got->PlayEffect = effect;
  // The z values stack the parts: the light at -0.5 lies behind the box at -1, the key and the
  // text at -2 in front of it, and the sparkle at -3 on top.
  got->ani_keyBox = Spr(effect, "ani_keyBox", "worldmap/KeyBox", {90, 80}, {0, 0, -1});
  got->ani_keyBoxLighting0001_0 = Spr(effect, "ani_keyBoxLighting", "effects/Sparkle", {160, 160}, {0, 0, -0.5f});
  got->ani_getKey = Spr(effect, "ani_getKey", "hud/Key", {150, 150}, {0, 0, -2});
  got->txt_youGotaKey = Lbl(effect, "txt_youGotaKey", "You won a key!", 40, {0, -90, -2}, kGold, kDeep)->gameObject();
  got->ani_unlock = Spr(effect, "ani_unlock", "effects/Sparkle", {90, 90}, {0, 0, -3});
  // Each part is hidden on its own besides the parent, so activating PlayEffect shows nothing yet
  // and the parts can be revealed one by one.
  for (auto* o : {got->ani_keyBox.get(), got->ani_keyBoxLighting0001_0.get(), got->ani_getKey.get(),
                  got->txt_youGotaKey.get(), got->ani_unlock.get()})
    o->SetActive(false);
  // These are the lock's own empty slots, not copies, so the popup can find where a slot stands on
  // the map. Slots must have run for the lock before this point.
  got->key_lock001 = lockManager->key_lock001;
  got->key_lock002 = lockManager->key_lock002;
  got->key_lock003 = lockManager->key_lock003;
  got->mKeyboxManager = keys;
  got->mWX_LockedManager = lockManager;
  set.keyReceived = got;

  set.keys = keys;
  set.lock = lockManager;
  return set;
}
