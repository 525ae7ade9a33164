/*
 * Builds a scene's social popups from code and connects them to the shops. Build makes the four
 * friend pickers through one template, then the permission popup and, when asked, the message
 * center. It then fills a WX_SocialAsks with the login prompt and the lives picker and hands it to
 * the lives shop. Button callbacks capture raw pointers to the popup or row item they act on, so a
 * button must not outlive it. The pickers also keep a pointer to the caller's lock, which must
 * stay alive as long as they do.
 */
#include "social/SocialScene.h"

#include "app/scenes/SceneKit.h"
#include "app/progress/SyncManager.h"
#include "economy/popups/PopupKit.h"
#include "economy/popups/PopupLoginFacebook.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Sprite.h"
#include "social/FacebookManager.h"
#include "social/Popup_Permission.h"
#include "social/WX_FriendNameCheck_Item.h"
#include "social/WX_FriendPicker.h"
#include "social/WX_MessageCenterScene.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using PopupKit::kInk;
using PopupKit::Lbl;
using PopupKit::Obj;
using PopupKit::Spr;

namespace {

// Two halves fit one row of the list: each is 260 wide and centered at -135 or 135, so together
// they span -265 to 265 inside the 540, with a gap of 10 between them.
constexpr float kListWidth = 540, kListHeight = 430, kRowHeight = 72;

// A button whose art has no pressed look: it shrinks a little instead.
GameObject* Press(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec3 pos,
                  std::function<void()> fn) {
  // The empty caption and its size 0 leave the button without text; callers that want some add
  // their own label to the returned object.
  auto* go = PopupKit::Btn(parent, name, sprite, size, pos, "", 0, std::move(fn));
  auto* c = go->GetComponent<engine::Clickable>();
  c->SetPressedSprite("");
  c->SetPressedScale(0.95f);
  return go;
}

// One half of a row: its back (shown once filled), the tick box and the name.
void Half(GameObject* row, const char* side, float x, engine::ObjectRef& back, engine::ObjectRef& check,
          engine::ComponentRef<engine::TextMesh>& label, std::function<void()> tap) {
  // The back is itself the button, and box, tick and name are its children, so hiding the back
  // hides the whole half. The three reference parameters are fields of the row's item, filled here
  // for it to use later.
  auto* b = Press(row, std::string("Img_Back_") + side, "social/Row_Half", {260, 64}, {x, 0, 0}, std::move(tap));
  Spr(b, "Box", "ui/Checkbox", {40, 40}, {-100, 0, -0.1f});
  check = Spr(b, "Check", "ui/Icon_Check", {40, 40}, {-100, 2, -0.2f});
  // One line: a longer name is cut to the half's room.
  label = Lbl(b, "Label_Name", "", 22, {24, 0, -0.1f}, kInk, std::nullopt);
  back = b;
  b->SetActive(false);
}

// Serves as the picker's row factory through Prefab_Friend_slot, so its signature must stay the
// one that field takes. Both halves report to the same item, each through its own SetChecked
// method.
GameObject* TwoNameRow(GameObject* parent) {
  auto* row = Obj(parent, "Friend_slot");
  auto* item = row->AddComponent<WX_FriendNameCheck_Item_B>();
  Half(row, "A", -135, item->Img_Back_A, item->mCheck_A, item->mLabel_A, [item] { item->SetChecked_A(); });
  Half(row, "B", 135, item->Img_Back_B, item->mCheck_B, item->mLabel_B, [item] { item->SetChecked_B(); });
  return row;
}

GameObject* OneNameRow(GameObject* parent) {
  auto* row = Obj(parent, "Friend_slot");
  auto* item = row->AddComponent<WX_FriendNameCheck_Item>();
  auto* back = Press(row, "Img_Back", "social/Row_Half", {520, 64}, {}, [item] { item->SetChecked(); });
  // The art is the one drawn 260 wide in a half row; here it is 520 wide, and the fixed borders
  // keep its corners from being stretched.
  back->GetComponent<engine::Sprite>()->SetBorders({24, 24, 24, 24});
  Spr(back, "Box", "ui/Checkbox", {40, 40}, {-220, 0, -0.1f});
  item->mCheck = Spr(back, "Check", "ui/Icon_Check", {40, 40}, {-220, 2, -0.2f});
  item->mLabel = Lbl(back, "Label_Name", "", 24, {0, 0, -0.1f}, kInk, std::nullopt);
  return row;
}

// A tab's scroll area with its list, thumb and highlight.
void MakeTab(WX_FriendPicker* p, int index, GameObject* main, float y) {
  // Index 0 is the list of all friends and 1 the list of those playing; the same index picks the
  // object names and the entry in p->tabs.
  auto& tab = p->tabs[index];
  auto* areaObj = Obj(main, index == 0 ? "Panel_Scroll_AllFriends" : "Panel_Scroll_WobblixFriends", {0, y, -0.1f});
  auto* area = areaObj->AddComponent<engine::ScrollArea>(Vec2{kListWidth, kListHeight});
  areaObj->AddComponent<engine::BoxCollider>(Vec2{kListWidth, kListHeight});
  tab.Panel_Scroll = area;
  tab.mContent = area->content();
  tab.Layout = area->content()->AddComponent<engine::ListLayout>(engine::Axis::Vertical, 6);
  // The thumb is 120 high, so a center 60 below the list's top edge lines the two tops up. For y
  // -10 that is -10 + 215 - 60 = 145. Its x of 278 puts it just outside the list's right edge at
  // 270.
  tab.Scroll_Tumb = Spr(main, index == 0 ? "Scroll_Tumb_AllFriends" : "Scroll_Tumb_WobblixFriends",
                        "slides/Panel_Rows", {10, 120}, {kListWidth / 2 + 8, y + kListHeight / 2 - 60, -0.2f}, 4);
}

// P has to be a WX_FriendPicker, as MakeTab takes it as one. twoTabs chooses more than the tabs:
// it also adds the search box and decides whether rows carry WX_FriendNameCheck_Item_B or the
// plain WX_FriendNameCheck_Item. Without it, nothing here fills tabs[1] or Input_FriendName.
template <class P>
P* MakePicker(GameObject* root, const std::string& name, const std::string& title, PopupMapLock& lock, bool twoTabs) {
  PopupKit::Frame f;
  auto* p = PopupKit::MakePanel<P>(root, name, SocialScene::PickersZ, f);
  p->mapLock = &lock;
  p->RowHeight = kRowHeight;
  PopupKit::Panel(f.main, {600, 860}, title, 400);
  Press(f.main, "BT_Close", "ui/Button_Close", {64, 64}, {270, 390, -0.3f}, [p] { p->ClosePopup(); });
  // At -10 the list's top edge is at 205, just under the search box, whose bottom is at 208.
  // Without tabs and search the list moves up to 60, where its top at 275 stays below the info
  // line at 300.
  const float listY = twoTabs ? -10 : 60;
  if (twoTabs) {
    // The two tabs; the highlight sits on the chosen one.
    const char* labels[2] = {"ALL FRIENDS", "PLAYING"};
    for (int t = 0; t < 2; ++t) {
      const float x = t == 0 ? -125 : 125;
      // t is captured by value, so each button keeps its own tab number after the loop has ended.
      auto* tabBtn = Press(f.main, t == 0 ? "BT_AllFriends" : "BT_WobblixFriends", "social/Tab_Off", {230, 64},
                           {x, 300, -0.1f}, [p, t] { t == 0 ? p->Click_AllFirendsTap() : p->Click_WobblixFirendsTap(); });
      // A child of the tab button at a depth between the button and its caption: it covers the
      // unselected art but leaves the text readable.
      auto* sel = Spr(tabBtn, t == 0 ? "Select_allFriends" : "Select_wobblixFriends", "social/Tab_On", {230, 64},
                      {0, 0, -0.05f});
      p->tabs[t].Select = sel;
      Lbl(tabBtn, "Label", labels[t], 22, {0, 2, -0.1f}, PopupKit::kWhite, PopupKit::kDeep);
    }
    auto* search = Press(f.main, "BT_Search", "social/Search_Box", {420, 56}, {0, 236, -0.1f}, [p] { p->Click_SearchText(); });
    p->Input_FriendName = Lbl(search, "Input_FriendName", WX_FriendPicker::SearchPlaceholder, 22, {20, 0, -0.1f},
                              kInk, std::nullopt);
    // Both lists take the same place, so only one of them can be shown at a time.
    MakeTab(p, 0, f.main, listY);
    MakeTab(p, 1, f.main, listY);
    p->Prefab_Friend_slot = &TwoNameRow;
  } else {
    Lbl(f.main, "Info", "Ask your friends for bonus moves!", 24, {0, 300, -0.1f}, kInk, std::nullopt);
    MakeTab(p, 0, f.main, listY);
    p->Prefab_Friend_slot = &OneNameRow;
  }
  auto* all = Press(f.main, "BT_CheckAll", "ui/Checkbox", {48, 48}, {-230, -280, -0.1f}, [p] { p->ClickCheckAll(); });
  p->CheckAll = Spr(all, "CheckAll", "ui/Icon_Check", {48, 48}, {0, 2, -0.1f});
  Lbl(f.main, "Label_CheckAll", "ALL", 24, {-170, -280, -0.1f}, kInk, std::nullopt);
  p->btn_play = PopupKit::Btn(f.main, "btn_play", "ui/Button_Long", {260, 88}, {90, -280, -0.2f}, "SEND", 32,
                              [p] { p->ClickSendButton(); });
  // The grey copy has the size and place of btn_play and no tap action. It starts hidden, so the
  // active button is the one seen until the picker swaps them.
  auto* dis = Spr(f.main, "btn_play_dis", "social/Button_Send_Off", {260, 88}, {90, -280, -0.2f});
  Lbl(dis, "Label", "SEND", 32, {0, 4, -0.1f}, PopupKit::kWhite, engine::Color{120, 118, 130, 255});
  p->btn_play_dis = dis;
  dis->SetActive(false);
  return p;
}

Popup_Permission* MakePermission(GameObject* root, PopupMapLock& lock) {
  PopupKit::Frame f;
  // Five units in front of the pickers, at -75, so it is not covered by one.
  auto* p =
      PopupKit::MakePopup<Popup_Permission>(root, Popup_Permission::ObjectName, SocialScene::PickersZ - 5, lock, f);
  PopupKit::Panel(f.main, {560, 480}, "FRIENDS", 210);
  Spr(f.main, "Img", "social/Frame_Friend", {96, 96}, {0, 100, 0});
  Lbl(f.main, "Info", "Let the game see your friend list\nto ask them for help.", 24, {0, 0, 0}, kInk, std::nullopt);
  PopupKit::Btn(f.main, "BT_Later", "ui/Button_Long_Orange", {210, 80}, {-120, -130, -0.2f}, "LATER", 26,
                [p] { p->ClickLaterButton(); });
  PopupKit::Btn(f.main, "BT_AddFriends", "ui/Button_Long_Blue", {210, 80}, {120, -130, -0.2f}, "ALLOW", 26,
                [p] { p->ClickAddFriendsNowButton(); });
  Press(f.main, "BT_Close", "ui/Button_Close", {64, 64}, {250, 220, -0.3f}, [p] { p->ClickCancleButton(); });
  return p;
}

}  // namespace

void WX_SocialAsks::SuggestLogin() { FacebookManager::OfferLogin(loginPrompt, "Log in to ask your friends for lives!"); }

void WX_SocialAsks::AskFriendsForLives() {
  // The order matters: a guest gets the login prompt and nothing more, and a logged-in player
  // reaches the picker only if the permission check shows no popup. Without a FacebookManager the
  // check is skipped and the picker opens directly.
  if (SyncManager::CurrentGameState != SyncManager::DefCurrentGameState::Facebook) return SuggestLogin();
  auto* fb = FacebookManager::Find();
  if (fb && fb->ShowPermissionCheckPopup()) return;
  if (askLives) askLives->ShowPopup();
}

SocialSet SocialScene::Build(GameObject* root, PopupMapLock& lock, EconomySet& economy, Options options) {
  SocialSet set;
  set.askLives = MakePicker<WX_Popup_AskLives>(root, WX_Popup_AskLives::ObjectName, "ASK FOR LIVES", lock, true);
  set.askKeys = MakePicker<WX_Popup_AskKeys>(root, WX_Popup_AskKeys::ObjectName, "ASK FOR KEYS", lock, true);
  set.invite = MakePicker<WX_Popup_InviteFriends>(root, WX_Popup_InviteFriends::ObjectName, "INVITE FRIENDS", lock,
                                                  true);
  set.askBonusMoves = MakePicker<WX_Popup_AskBonusMoves>(root, WX_Popup_AskBonusMoves::ObjectName,
                                                         "ASK FOR MOVES", lock, false);
  set.permission = MakePermission(root, lock);
  if (options.messageCenter) set.messageCenter = WX_MessageCenterScene::Build(root, lock);
  // Made after the pickers because it needs set.askLives, and filled before the shop receives it,
  // so the shop does not see it half set up. A scene without a lives shop still gets the object
  // through set.asks.
  auto* asks = SceneKit::Part<WX_SocialAsks>(root, "SocialAsks");
  asks->loginPrompt = economy.loginPrompt;
  asks->askLives = set.askLives;
  set.asks = asks;
  if (economy.livesShop) economy.livesShop->mSocial = asks;
  return set;
}
