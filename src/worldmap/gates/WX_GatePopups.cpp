/*
 * Runs the three panels around a chapter gate: one to get the missing keys, one to announce the
 * new chapter, and one that shows a star key flying into the lock. The first fills slots in
 * WX_LockedManager by waiting or by buying, and leads on to the opening once all three are filled.
 * Closing the new-chapter panel sends the request to open the gate, whose answer KeyboxManager
 * handles. The panels share a pattern: they hold the map's touch under their object's name, slide
 * in from the left, and on closing release the touch, hide, and run their callback last.
 */
#include "worldmap/gates/WX_GatePopups.h"

#include <algorithm>

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/WX_EventLog.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "app/WX_AppNeighbours.h"
#include "economy/popups/PopupLoginFacebook.h"
#include "social/FacebookManager.h"
#include "social/WX_FriendPicker.h"
#include "economy/shops/WalletShops.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/input/Input.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Sprite.h"
#include "protocol/ExchangeRequests.h"
#include "social/WX_PictureSprite.h"
#include "worldmap/gates/KeyboxManager.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/gates/WX_GateRules.h"
#include "worldmap/map/WX_MapRules.h"
#include "worldmap/map/WX_ShareCheck.h"
#include "worldmap/map/WX_WorldMap_StartPoint.h"

namespace {
using Mode = SyncManager::DefCurrentGameState;
WOBBLIX* Tree() { return GamePlayDatasLink::Tree(); }
int Zone() { return WX_MapRules::LevelZone(Tree()); }
void On(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
// A slide still running is stopped first, or it would go on moving the panel against the new one.
// The panel is put at its start before Switch goes on, so it does not flash up where it was left.
void SlideIn(const engine::ObjectRef& sw, const engine::ObjectRef& main) {
  if (auto* m = main.get()) {
    engine::Tween::StopAll(m);
    m->SetLocalPosition({-900, 0, 0});
  }
  On(sw, true);
  if (auto* m = main.get()) engine::Tween::MoveLocalTo(m, {0, 0, 0}, StaticSet::PopUpOpenTime, engine::Ease::BackOut);
}
void PutAway(const engine::ObjectRef& main) {
  if (auto* m = main.get()) {
    engine::Tween::StopAll(m);
    m->SetLocalPosition({900, 0, 0});
  }
}
void Run(const std::function<void()>& callback) {
  if (callback) {
    // The callback may open the same popup again and so replace the member it is stored in.
    // Running a copy keeps the function alive until it returns.
    auto copy = callback;
    copy();
  }
}
// The map may move again, and the panel goes away at once.
void CloseHeld(const engine::Component& popup, const engine::ObjectRef& main) {
  WX_ChapterMover::RemoveTouch(popup.gameObject()->name());
  PutAway(main);
}
bool AllFilled(const WX_LockedManager* l) { return l && l->isShowKey_1 && l->isShowKey_2 && l->isShowKey_3; }
}  // namespace

// ---- unlock popup

int WX_Popup_UnlockNextStage::MissingKeysPrice() const {
  // The price is looked up by gate number, one below the zone: zone 3 asks for gate 2. Without a
  // lock manager all three keys count as missing.
  const auto* l = mWX_LockedManager;
  return WX_GateRules::KeyPrice(Zone() - 1, l && l->isShowKey_1, l && l->isShowKey_2, l && l->isShowKey_3);
}

void WX_Popup_UnlockNextStage::ShowPopup(WX_CallBackDelegate callback) {
  WX_EventLog::PopUpShow("Scene_WorldMap", "PopUp_UnlockNextStage");
  if (mWX_UI_Ruby) mWX_UI_Ruby->ResetCount();
  Check_FacebookOrGuest();
  // ClosePopup releases the touch under this same name; if the object were renamed while the popup
  // is open, the map would stay blocked.
  WX_ChapterMover::AddTouch(gameObject()->name());
  mWX_CallBackDelegate = std::move(callback);
  SlideIn(Switch, Main);
}

void WX_Popup_UnlockNextStage::Check_FacebookOrGuest() {
  switch (SyncManager::CurrentGameState) {
    case Mode::Guest: SetViews_Guest(); break;
    case Mode::Facebook: SetViews_Facebook(); break;
    // Without a mode the views stay as they were and no countdown starts.
    case Mode::None: break;
  }
}

void WX_Popup_UnlockNextStage::SetViews_Guest() { SetViews(false, true); }
void WX_Popup_UnlockNextStage::SetViews_Facebook() { SetViews(true, true); }

// With all slots filled just the open button is left; otherwise buying is offered together with
// asking friends (social) or logging in (guest). FreeOpenStage passes countdown as false so that a
// finished wait is not started again.
void WX_Popup_UnlockNextStage::SetViews(bool social, bool countdown) {
  if (countdown) SetFreeTimeTimer();
  const bool open = AllFilled(mWX_LockedManager);
  On(btn_Open, open);
  On(Desciption_Facebook, !open && social);
  On(btn_AskFriends, !open && social);
  On(Desciption_Guest, !open && !social);
  On(btn_Login, !open && !social);
  On(btn_Buy, !open);
  On(bgLeft, !open);
  On(bgRight, !open);
  SetViewsContents();
}

void WX_Popup_UnlockNextStage::SetViewsContents() {
  const engine::ObjectRef* empty[] = {&Friend_face01, &Friend_face02, &Friend_face03};
  const engine::ObjectRef* filled[] = {&Friend_face01_dis, &Friend_face02_dis, &Friend_face03_dis};
  const auto* l = mWX_LockedManager;
  const bool slots[] = {l && l->isShowKey_1, l && l->isShowKey_2, l && l->isShowKey_3};
  for (int k = 0; k < 3; ++k) {
    On(*empty[k], !slots[k]);
    On(*filled[k], slots[k]);
    // Faces belong to senders, so they are asked for in Facebook play alone; in other modes a
    // filled slot keeps its own picture.
    if (slots[k] && SyncManager::CurrentGameState == Mode::Facebook) CheckUserFace(k + 1);
  }
  if (auto* t = Label_price.get()) t->SetText(std::to_string(MissingKeysPrice()));
}

void WX_Popup_UnlockNextStage::Start() {
  if (!mWX_BufferManager) mWX_BufferManager = WX_BufferManager::FindInstance();
}

// One call places the faces of all the senders of the first box marked as not opened. A box must
// say "false" outright: one without the field is passed over.
void WX_Popup_UnlockNextStage::CheckUserFace(int) {
  const WOBBLIX* tree = Tree();
  if (!tree || !tree->TBOXINFO || !tree->TBOXINFO->TBOXs) return;
  for (const WX_TBOX& box : *tree->TBOXINFO->TBOXs) {
    if (box.opened != "false") continue;
    if (box.KEYSENDERs && box.KEYSENDERs->SENDERs) {
      const auto& senders = *box.KEYSENDERs->SENDERs;
      // Senders' keys fill the slots the stars left, so the last filled
      // slots are theirs: a friend's face never sits on a key of stars.
      const auto* l = mWX_LockedManager;
      const int filled = l ? int(l->isShowKey_1) + int(l->isShowKey_2) + int(l->isShowKey_3) : 0;
      // With three slots filled and two senders, first is 1 and the faces go to slots 2 and 3.
      // With more senders than filled slots it stops at 0, and SetMyFace drops whatever would land
      // past slot 3.
      const int first = std::max(0, filled - static_cast<int>(senders.size()));
      // A free key's sender "-1" is nobody's face; any other id is a friend's.
      for (std::size_t i = 0; i < senders.size(); ++i)
        if (senders[i].uid && *senders[i].uid != "-1") SetMyFace(*senders[i].uid, first + static_cast<int>(i) + 1);
    }
    return;
  }
}

void WX_Popup_UnlockNextStage::SetMyFace(const std::string& uid, int picNum) {
  if (picNum < 1 || picNum > 3) return;
  if (!mWX_BufferManager) mWX_BufferManager = WX_BufferManager::FindInstance();
  using Set = void (WX_Popup_UnlockNextStage::*)(std::optional<WX_Texture>);
  // Each slot has its own setter because the cache delivers a picture without saying which slot it
  // was for.
  static constexpr Set kSlots[] = {&WX_Popup_UnlockNextStage::SetImg_A, &WX_Popup_UnlockNextStage::SetImg_B,
                                   &WX_Popup_UnlockNextStage::SetImg_C};
  if (auto* cache = mWX_BufferManager.get()) cache->GetImgFor(this, uid, kSlots[picNum - 1]);
}

void WX_Popup_UnlockNextStage::SetSlotImg(int slot, std::optional<WX_Texture> texture) {
  // Without a picture the placeholder stays. The slot is zero-based here, while SetMyFace counts
  // from 1.
  if (!texture) return;
  const engine::ObjectRef* parents[] = {&Friend01, &Friend02, &Friend03};
  const engine::ObjectRef* filled[] = {&Friend_face01_dis, &Friend_face02_dis, &Friend_face03_dis};
  auto* parent = parents[slot]->get();
  if (!parent) return;
  // The picture from an earlier call is removed first, so that repeated refreshes do not stack
  // sprites. The placeholder goes off only when the new sprite was really made.
  WX_PictureSprite::Clear(parent);
  if (WX_PictureSprite::Make(parent, *texture, FriendPictureScale, {-1, 0.6f, -0.1f})) On(*filled[slot], false);
}

void WX_Popup_UnlockNextStage::SetFreeTimeTimer() {
  if (auto* t = FreeTimeTimer.get()) t->SetText("00:00:00");
  isSetFreeTimeTimer = false;
  // The old countdown has to end before a new one starts: two running side by side would each
  // grant a key when the time comes.
  StopRoutine(countdown_);
  isSetFreeTimeTimer = true;
  countdown_ = StartRoutine(SetFreeTimeTimer_Coroutine());
}

engine::Routine WX_Popup_UnlockNextStage::SetFreeTimeTimer_Coroutine() {
  auto* keys = mKeyboxManager ? mKeyboxManager : KeyboxManager::Instance();
  if (!keys) co_return;
  const std::int64_t at = keys->GetUnlockTime();
  // Not waiting at a gate: no free keys to count down to.
  if (at == 0) co_return;
  while (isSetFreeTimeTimer) {
    const std::int64_t now = WX_DateTime::UtcNow().Ticks;
    // The end is judged by the clock and not by counting the waits, so time spent away from the
    // popup counts as well.
    if (now >= at) {
      // Cleared before the grant, because FreeOpenStage may start the countdown for the next key
      // and set the flag again. The return right after it ends this routine, leaving just the new
      // one.
      isSetFreeTimeTimer = false;
      const std::int64_t late = (now - at) / WX_DateTime::kTicksPerSecond;
      if (late > 3600) spdlog::info("gate: free keys {} s after their time (a long absence or a clock set forward)", late);
      FreeOpenStage();
      co_return;
    }
    if (auto* t = FreeTimeTimer.get()) t->SetText(ConvertHMS_Str = WX_GateRules::ConvertHMS(at - now));
    co_await engine::WaitSeconds{0.1f};
  }
}

// Grants one free key when the wait is over: it fills the next slot, records the key for the mode
// being played, and then either shows the open state or waits for the next key.
void WX_Popup_UnlockNextStage::FreeOpenStage() {
  auto* l = mWX_LockedManager;
  if (!l) return;
  const int slot = WX_GateRules::NextFreeSlot(l->isShowKey_1, l->isShowKey_2, l->isShowKey_3);
  if (slot > 0) {
    l->SetKeyView(slot, true);
    if (SyncManager::PlaysOnDevice())
      SyncManager::AddKeySender_ForGuest();
    else if (SyncManager::CurrentGameState == Mode::Facebook)
      Protocol_Check_Free_Key::Request(gameObject()->name(), "Protocol_Check_Free_Key_Response");
  }
  const int gate = Zone() - 1;
  // The count of free keys taken at this gate stops at 3, the number of slots.
  WX_PreferenceManager::SetGetFreeKey(gate, std::min(WX_PreferenceManager::GetGetFreeKey(gate) + 1, 3));
  if (AllFilled(l)) {
    // The open state; the countdown is over and is not started again (it
    // would grant nothing and end here once more, for ever).
    const auto mode = SyncManager::CurrentGameState;
    if (mode != Mode::None) SetViews(mode == Mode::Facebook, false);
    return;
  }
  // Only a granted slot leads to the next one; slots that are not a prefix
  // grant nothing, and the countdown is not started over again.
  if (slot > 0) {
    if (mKeyboxManager) mKeyboxManager->GetUnlockTime();
    SetFreeTimeTimer();
  }
  // Draws the newly filled slot and the lower price. The branch for a full lock does not need
  // this, as SetViews does it there.
  SetViewsContents();
}

// Sends the purchase but changes neither jewels nor slots; both wait for
// Response_Protocol_Exchange_Jewel. A balance equal to the price is enough.
void WX_Popup_UnlockNextStage::Click_BuyKeys() {
  const int price = MissingKeysPrice();
  if (UserDataManager::Instance().Jewel() < price) {
    ShowNeedJewelPopup();
  } else {
    const std::string tid = mWX_LockedManager ? mWX_LockedManager->TID : "";
    Protocol_Exchange_Jewel::Request("boxkey", tid, std::to_string(price));
  }
  WX_EventLog::Click("Scene_WorldMap", "PopUp_UnlockNextStage", "Button_BuyItem");
}

void WX_Popup_UnlockNextStage::ShowNeedJewelPopup() {
  if (mPopUp_Ruby)
    mPopUp_Ruby->ShowPopUp();
  else
    spdlog::error("unlock popup: no jewel shop wired");
}

void WX_Popup_UnlockNextStage::Response_Protocol_Exchange_Jewel(const std::any& answer) {
  spdlog::info("Response_Protocol_Exchange_Jewel ()");
  const auto* a = std::any_cast<QUENLOR_Exchange_Jewel>(&answer);
  const auto jewel = a ? ParseStrict(a->jewel) : std::nullopt;
  if (!jewel) {
    // Nothing was paid, so nothing is given.
    spdlog::error("unlock popup: the key purchase answer carries no jewel balance; the gate stays closed");
    return;
  }
  if (a->ITEMINFO)
    if (WOBBLIX* tree = Tree()) tree->ITEMINFO = a->ITEMINFO;
  UserDataManager::Instance().SetJewel(*jewel);
  if (mWX_UI_Ruby) mWX_UI_Ruby->ResetCount();
  int bought = 0;
  if (auto* l = mWX_LockedManager) {
    // Counted before the loop fills the slots, as afterwards it would be 0. With slot 1 already
    // filled, two keys were bought, and two senders are recorded for play on the device.
    bought = !l->isShowKey_1 + !l->isShowKey_2 + !l->isShowKey_3;
    for (int k = 1; k <= 3; ++k) l->SetKeyView(k, true);
  }
  if (SyncManager::PlaysOnDevice()) {
    // The keys are kept with the jewels paid for them: a game that ends
    // before the gate opens finds them on its next map.
    SyncManager::AddKeySender_ForGuest(bought);
    SyncManager::SaveDeviceGameData();
  }
  // The next popup opens before this one closes, so its hold on the touch is in place when this
  // one's is released.
  if (mPopup_NewStageUnlock) mPopup_NewStageUnlock->ShowPopup();
  ClosePopup();
}

// Works only with all three slots filled. Both flags are raised before Managed_Start is called, so
// that they already stand when it runs.
void WX_Popup_UnlockNextStage::Click_BTOpen() {
  if (!AllFilled(mWX_LockedManager)) return;
  WX_WorldMap_StartPoint::IsFreeOpen = true;
  if (mKeyboxManager) mKeyboxManager->OpenLocked();
  if (mWX_WorldMap_StartPoint) mWX_WorldMap_StartPoint->Managed_Start();
  ClosePopup();
}

void WX_Popup_UnlockNextStage::Click_AskFriends() {
  if (SyncManager::CurrentGameState == Mode::Facebook && mWX_Popup_AskKeys) mWX_Popup_AskKeys->ShowPopup();
  else FacebookManager::OfferLogin(mLoginPrompt, "Log in to ask your friends for the keys to the next chapter!");
  WX_AppJoin::Analytics().ButtonClick("Scene_WorldMap", "PopUp_UnlockNextStage", "Button_AskFriends");
}

void WX_Popup_UnlockNextStage::Click_InviteFriend() {
  if (SyncManager::CurrentGameState == Mode::Facebook && mWX_Popup_InviteFriends) mWX_Popup_InviteFriends->ShowPopup();
  else FacebookManager::OfferLogin(mLoginPrompt, "Log in to invite your friends and play together!");
}

void WX_Popup_UnlockNextStage::ClosePopup() {
  // Brings lastTid up to date before the callback runs at the end of closing.
  if (mKeyboxManager) mKeyboxManager->SetLastKey();
  WX_EventLog::PopUpClose("Scene_WorldMap", "PopUp_UnlockNextStage");
  CloseHeld(*this, Main);
  CloseTweenComplete();
}

void WX_Popup_UnlockNextStage::CloseTweenComplete() {
  On(Switch, false);
  Run(mWX_CallBackDelegate);
}

// ---- new-chapter popup

void Popup_NewStageUnlock::ShowPopup(WX_CallBackDelegate callback) {
  // Past the last chapter there is nothing to announce. The callback still runs, since whatever
  // waits for this popup to finish would otherwise stop here.
  if (StaticSet::MaxStage() < Zone()) {
    Run(callback);
    return;
  }
  Open(std::move(callback));
}

// Opens without the check for the last chapter and without a callback; the key purchase comes this
// way.
void Popup_NewStageUnlock::ShowPopup() { Open(nullptr); }

void Popup_NewStageUnlock::Open(WX_CallBackDelegate callback) {
  WX_ChapterMover::AddTouch(gameObject()->name());
  WX_ShareCheck::GuestContinues(btn_OKText);
  mWX_CallBackDelegate = std::move(callback);
  SlideIn(Switch, Main);
  engine::TextMesh::RebuildAllUnder(gameObject());
  WX_EventLog::PopUpShow("Scene_WorldMap", "PopUp_NewStageUnlock");
}

void Popup_NewStageUnlock::Click_Check() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_ShareCheck::Toggle(Check_1, btn_OKText);
}

void Popup_NewStageUnlock::Click_Close() {
  WX_SoundManager::PlaySound_ButtonClick();
  // The choice is stored before closing, because ClosePopup runs the callback and the choice must
  // stand by then. Click_Continue keeps the same order.
  isFacebookAPI = false;
  ClosePopup();
}

void Popup_NewStageUnlock::Click_Continue() {
  WX_SoundManager::PlaySound_ButtonClick();
  isFacebookAPI = true;
  ClosePopup();
}

void Popup_NewStageUnlock::ClosePopup() {
  CloseHeld(*this, Main);
  CloseTweenComplete();
  WX_EventLog::PopUpClose("Scene_WorldMap", "PopUp_NewStageUnlock");
}

void Popup_NewStageUnlock::CloseTweenComplete() {
  On(Switch, false);
  // The tid is filled in only when the map was entered from the loader or from a game, and the
  // gate's requirement equals the level as text, "11" for level 11. The request goes out in either
  // case.
  std::string tid;
  const std::string& before = WX_SceneManager::BeforeSceneName;
  if (before == "Loader" || before == "GamePlay")
    if (const WX_TBOX* gate = WX_GateRules::CurrentGate(Tree()))
      if (gate->level_requirement == std::to_string(UserDataManager::Instance().GameLevel())) tid = gate->tid.value_or("");
  Protocol_Open_Tbox::Request(tid);
  Run(mWX_CallBackDelegate);
}

// ---- key-received popup

void WX_Popup_KeyReceived::ShowPopup(WX_CallBackDelegate callback) {
  WX_EventLog::PopUpShow("Scene_WorldMap", "PopUp_KeyReceived");
  WX_ChapterMover::AddTouch(gameObject()->name());
  mWX_CallBackDelegate = std::move(callback);
  // The panel waits out of sight to the left while the key flies; the routine slides it in at the
  // end. Switch has to be on already, since the flight is to be seen.
  if (auto* m = Main.get()) m->SetLocalPosition({-900, 0, 0});
  On(Switch, true);
  engine::TextMesh::RebuildAllUnder(gameObject());
  WX_ShareCheck::GuestContinues(btnOK_Text);
  StartRoutine(ShowPopup_Coroutine());
}

// Shows the panel at once, without the flight. Clearing the callback keeps a close from running
// the one left by an earlier showing.
void WX_Popup_KeyReceived::ShowPopup() {
  mWX_CallBackDelegate = nullptr;
  WX_ShareCheck::GuestContinues(btnOK_Text);
  SlideIn(Switch, Main);
  engine::TextMesh::RebuildAllUnder(gameObject());
}

void WX_Popup_KeyReceived::Update() {
  // Replaying the key flight is a testing aid.
  if (!engine::Engine::IsDeveloper() || !engine::Input::GetKeyDown("A")) return;
  WX_ChapterMover::AddTouch(gameObject()->name());
  if (auto* m = Main.get()) m->SetLocalPosition({-900, 0, 0});
  On(Switch, true);
  StartRoutine(ShowPopup_Coroutine());
}

// Plays the key's way from its star box to the lock and then brings in the panel. The waits add up
// to 4.1 seconds before the panel starts to slide.
engine::Routine WX_Popup_KeyReceived::ShowPopup_Coroutine() {
  engine::ObjectRef box;
  if (mKeyboxManager) {
    // OpenKeyBox stored this number. Boxes are listed one lower, so a stored 5 finds index 4; an
    // unreadable value becomes 0 and finds no box, and the flight then starts without one.
    const int seen = ParseTolerant(std::optional<std::string>(WX_PreferenceManager::GetCheckKeyBoxLock()), 0);
    auto it = mKeyboxManager->GetKeybox().find(seen - 1);
    if (it != mKeyboxManager->GetKeybox().end()) box = it->second;
    // The slot the key flies to shows empty until it lands, whatever the
    // map's loads showed since the key was found.
    mKeyboxManager->BeforeHideKey();
    // The box and the lock it flies to are in sight: the map may be centred
    // on the chapter after the gate.
    const auto* k = box.get() ? box->GetComponent<Keybox>() : nullptr;
    if (k && mKeyboxManager->mChapterMover) mKeyboxManager->mChapterMover->ShowChapter(k->ChapterNum);
  }
  co_await engine::WaitSeconds{0.5f};
  On(PlayEffect, true);
  auto* keyBox = ani_keyBox.get();
  auto* key = ani_getKey.get();
  if (auto* b = box.get()) {
    // Only the sprite is switched off for now, so the animated box can take its place on the same
    // spot; the box object itself goes off when the key has landed.
    if (auto* s = b->GetComponent<engine::Sprite>()) s->SetEnabled(false);
    if (keyBox) keyBox->SetPosition(b->position());
  }
  On(ani_keyBox, true);
  if (keyBox)
    if (auto* anim = keyBox->GetComponent<engine::Animator>()) anim->Play("Anim_keyBox");
  co_await engine::WaitSeconds{0.3f};

  // The light comes out of the opened box.
  if (auto* light = ani_keyBoxLighting0001_0.get(); light && keyBox) {
    const auto kb = keyBox->position();
    light->SetPosition({kb.x, kb.y, light->position().z});
  }
  On(ani_keyBoxLighting0001_0, true);
  On(ani_getKey, true);
  if (key && keyBox) {
    key->SetLocalScale({0.3f, 0.3f, 0.3f});
    const auto kb = keyBox->position();
    // The key starts 30 above the box and rises to 90 in 0.3 seconds. Its own z is kept, here and
    // in the moves below, so its depth does not change.
    key->SetPosition({kb.x, kb.y + 30, key->position().z});
    engine::Tween::MoveTo(key, {kb.x, kb.y + 90, key->position().z}, 0.3f);
  }
  co_await engine::WaitSeconds{1};
  if (key) {
    // A local move this time: the key goes to the middle of its parent and grows to full size,
    // wherever on the map the box stood.
    engine::Tween::MoveLocalTo(key, {0, 55, key->localPosition().z}, 0.5f);
    engine::Tween::ScaleTo(key, {1, 1, 1}, 0.5f);
  }
  co_await engine::WaitSeconds{0.5f};
  On(txt_youGotaKey, true);
  co_await engine::WaitSeconds{1};
  On(txt_youGotaKey, false);

  // BeforeHideKey changed the pictures but not the flags, so the flags still name the newest slot:
  // 1 and 2 set without 3 gives slot 2. A pattern with a gap gives 0, and the key then has no slot
  // to fly to.
  int slot = 0;
  if (const auto* l = mWX_LockedManager) {
    if (l->isShowKey_1 && !l->isShowKey_2 && !l->isShowKey_3) slot = 1;
    else if (l->isShowKey_1 && l->isShowKey_2 && !l->isShowKey_3) slot = 2;
    else if (l->isShowKey_1 && l->isShowKey_2 && l->isShowKey_3) slot = 3;
  }
  const engine::ObjectRef* targets[] = {&key_lock001, &key_lock002, &key_lock003};
  engine::GameObject* target = slot > 0 ? targets[slot - 1]->get() : nullptr;
  if (key && target) {
    const auto t = target->position();
    // The move takes the same 0.5 seconds as the wait below, so the unlock effect starts as the
    // key arrives.
    engine::Tween::MoveTo(key, {t.x, t.y, key->position().z}, 0.5f);
    engine::Tween::ScaleTo(key, {0.26f, 0.26f, 0.26f}, 0.5f);
  }
  WX_SoundManager::PlaySound_KeyWing();
  co_await engine::WaitSeconds{0.5f};

  On(ani_unlock, true);
  if (target) {
    if (auto* u = ani_unlock.get()) {
      const auto t = target->position();
      u->SetPosition({t.x + 13, t.y, u->position().z});
      if (auto* anim = u->GetComponent<engine::Animator>()) anim->Play("Anim_unlock");
    }
    // The flag was set already; this call brings the filled picture back after BeforeHideKey had
    // emptied the slot.
    if (mWX_LockedManager) mWX_LockedManager->SetKeyView(slot, true);
  }
  // From here on CheckView draws the slot as filled. Called any earlier, a load of the map during
  // the flight would show the key in its slot too soon.
  if (mKeyboxManager) mKeyboxManager->KeyLanded();
  On(ani_keyBox, false);
  On(ani_keyBoxLighting0001_0, false);
  On(box, false);
  On(ani_getKey, false);
  co_await engine::WaitSeconds{0.3f};
  On(ani_unlock, false);
  // Nothing of the flight stays over the panel's text.
  On(PlayEffect, false);
  On(Main, true);
  if (auto* m = Main.get()) engine::Tween::MoveLocalTo(m, {0, 0, 0}, StaticSet::PopUpOpenTime, engine::Ease::BackOut);
}

void WX_Popup_KeyReceived::Click_Check() { WX_ShareCheck::Toggle(check_1, btnOK_Text); }

void WX_Popup_KeyReceived::Click_Close() {
  isFacebookAPI = false;
  ClosePopup();
}

void WX_Popup_KeyReceived::Click_Continue() {
  // Set before ClosePopup, which runs the callback. A guest has nothing to share through, so the
  // choice is off for them; without a mode the earlier value stays.
  if (SyncManager::CurrentGameState == Mode::Guest) isFacebookAPI = false;
  if (SyncManager::CurrentGameState == Mode::Facebook) isFacebookAPI = true;
  ClosePopup();
  WX_EventLog::Click("Scene_WorldMap", "PopUp_KeyReceived", "Button_Share");
}

void WX_Popup_KeyReceived::ClosePopup() {
  WX_EventLog::PopUpClose("Scene_WorldMap", "PopUp_KeyReceived");
  CloseHeld(*this, Main);
  CloseTweenComplete();
}

// The effect is switched off here too, as the panel may be closed before the flight has reached
// its end. The callback comes last, when nothing of this popup shows any more and another can
// open.
void WX_Popup_KeyReceived::CloseTweenComplete() {
  On(Switch, false);
  On(PlayEffect, false);
  Run(mWX_CallBackDelegate);
}
