/*
 * Runs a friend picker from opening to sending. ShowPopup resets the state and asks for friends;
 * the answer arrives as a message, slides the popup in and starts PageRoutine, which places names
 * and leaves a poll waiting for the scroll to reach the end. Each Tab keeps the unfiltered list
 * text, the list in force and the count of placed names. Sending matches ticks to ids by position,
 * so rows must stay in list order. Closing goes through CloseTweenComplete, which drops rows,
 * polls and the touch lock before running the caller's callback.
 */
#include "social/WX_FriendPicker.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/WX_AppNeighbours.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/records/WOBBLIX.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "platform/core/time/Tween.h"
#include "social/FacebookManager.h"
#include "social/WX_FriendNameCheck_Item.h"

#include <type_traits>

using FListType = WX_FriendPicker::FListType;

namespace {
// Used as indexes into tabs, so they must equal the values of FListType.
constexpr int kAll = 0, kPlay = 1;

void Cover() {
  if (auto* m = WX_SceneManager::FindInstance()) m->ShowLoading(false);
}
void Uncover() {
  if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading_Force();
}
void SetOn(const engine::ObjectRef& ref, bool on) {
  if (auto* go = ref.get()) go->SetActive(on);
}

// Every filled half of a row, in order: its tick and how to set it.
struct Half {
  // A copy taken when the row is read; calling force changes the row but not this value.
  bool checked;
  std::string uid;
  std::function<void(bool)> force;
};
// The closures hold raw pointers to the row's component, so use the result before the rows are
// cleared. A row with neither component gives no halves.
std::vector<Half> Halves(engine::GameObject* row) {
  std::vector<Half> out;
  if (auto* b = row->GetComponent<WX_FriendNameCheck_Item_B>()) {
    if (b->ShownA()) out.push_back({b->isCheck_A, b->uid_A, [b](bool c) { b->ForceChecked_A(c); }});
    if (b->ShownB()) out.push_back({b->isCheck_B, b->uid_B, [b](bool c) { b->ForceChecked_B(c); }});
  } else if (auto* one = row->GetComponent<WX_FriendNameCheck_Item>()) {
    out.push_back({one->isCheck, one->uid, [one](bool c) { one->ForceChecked(c); }});
  }
  return out;
}
}  // namespace

bool WX_FriendPicker::IsOpen() const {
  auto* sw = Switch.get();
  return sw && sw->activeSelf();
}

std::vector<engine::GameObject*> WX_FriendPicker::Rows(FListType tab) const {
  std::vector<engine::GameObject*> rows;
  const auto* layout = tabs[static_cast<int>(tab)].Layout.get();
  if (!layout) return rows;
  for (int i = 0; i < layout->Count(); ++i)
    if (auto* r = layout->ItemAt(i)) rows.push_back(r);
  return rows;
}

void WX_FriendPicker::ClickRecord(const char* button) {
  if (LogsClicks()) WX_AppJoin::Analytics().ButtonClick("Scene_GamePlay", PopupName(), button);
}

// An empty result means the picker was opened from some other scene, and the show and close events
// are then skipped.
std::string WX_Popup_AskLives::EventScene() const {
  if (WX_SceneManager::CurrentSceneName == "WorldMap") return "Scene_WorldMap";
  if (WX_SceneManager::CurrentSceneName == "GamePlay") return "Scene_GamePlay";
  return "";
}

// When the permission popup takes over, this returns before the touch lock, the reset and the
// fetch, so there is nothing to undo here.
void WX_FriendPicker::ShowPopup(WX_CallBackDelegate callback) {
  auto stored = std::move(callback);
  // The permission popup takes the closed callback over: a queue that
  // opened this picker goes on when that popup closes.
  if (auto* fb = FacebookManager::Find(); CheckPermissionFirst() && fb && fb->ShowPermissionCheckPopup(stored)) return;
  WX_SoundManager::PlaySound_PopUpOpenClose();
  mapLock->AddTouch(gameObject()->name());
  mWX_CallBackDelegate = std::move(stored);
  SetOn(CheckAll, true);
  // LabelRow gives this flag to each new row, so the list opens fully ticked. ClickSendButton also
  // reads it to decide about names that have no row yet.
  isAllCheck = true;
  SetSendEnabled(true);
  inputText.clear();
  if (auto* l = Input_FriendName.get()) l->SetText(SearchPlaceholder);
  // Must come before the tab is selected: with isFind still set, Click_AllFirendsTap would build
  // rows from the text saved at the last opening.
  tabs[kAll].isFind = tabs[kPlay].isFind = false;
  Cover();
  if (TwoTabs()) Click_AllFirendsTap();
  SetFriendList();
  if (const std::string scene = EventScene(); !scene.empty())
    WX_AppJoin::Analytics().PopupEvent("PopUpShow", scene, PopupName());
}

void WX_FriendPicker::ShowPopup() { ShowPopup(WX_CallBackDelegate{}); }

void WX_FriendPicker::SetFriendList() {
  auto* fb = FacebookManager::Find();
  if (!fb || !fb->isLogin) {
    // A guest has no friend list to wait for: the client says so, and the
    // picker lets go at once.
    if (fb) fb->GetFriends(WX_GamePlayDatas::MyFBID, gameObject()->name(), "GetFriendsResponse");
    Uncover();
    CloseTweenComplete();
    return;
  }
  fb->GetFriends(WX_GamePlayDatas::MyFBID, gameObject()->name(), "GetFriendsResponse");
}

// A message whose argument is not a std::string is treated as an empty answer, so the picker still
// slides in.
void WX_FriendPicker::OnFriendList(const std::any& arg) {
  if (const auto* text = std::any_cast<std::string>(&arg)) GetFriendsResponse(*text);
  else GetFriendsResponse("");
}

void WX_FriendPicker::SlideIn() {
  auto* main = Main.get();
  if (!main) return;
  main->SetLocalPosition({-900, 0, 0});
  SetOn(Switch, true);
  // A tween left from an earlier opening would go on moving the popup against the new one.
  engine::Tween::StopAll(main);
  engine::Tween::MoveLocalTo(main, {0, 0, 0}, StaticSet::PopUpOpenTime, engine::Ease::BackOut);
}

void WX_FriendPicker::GetFriendsResponse(const std::string& data) {
  tabs[kAll].GetFriendsResponse_Coroutine_Type = 1;
  SlideIn();
  StartPage(FListType::AllFriends, data, true);
}

// The check-all count reads the rows of currentFListType, so the tab is set first and the count is
// taken last. With no rows yet, the count leaves check-all and send on.
void WX_FriendPicker::SelectTab(FListType tab) {
  currentFListType = tab;
  for (int t : {kAll, kPlay}) {
    const bool on = t == static_cast<int>(tab);
    SetOn(tabs[t].Scroll_Tumb, on);
    if (auto* area = tabs[t].Panel_Scroll.get()) area->gameObject()->SetActive(on);
    SetOn(tabs[t].Select, on);
  }
  Check_CheckAll_BTEnable();
}

void WX_FriendPicker::Click_AllFirendsTap() {
  SelectTab(FListType::AllFriends);
  Tab& all = tabs[kAll];
  // The rows are rebuilt just when a search has replaced them; otherwise the tab keeps its rows,
  // their ticks and the pages loaded so far. The rebuild needs no new request, as saveFData still
  // holds the unfiltered list.
  if (!all.isFind) return;
  all.isFind = false;
  inputText.clear();
  if (auto* l = Input_FriendName.get()) l->SetText(SearchPlaceholder);
  ClearRows(FListType::AllFriends);
  StartPage(FListType::AllFriends, all.saveFData, true);
}

void WX_FriendPicker::Click_WobblixFirendsTap() {
  currentFListType = FListType::WobblixFriends;
  inputText.clear();
  SelectTab(FListType::WobblixFriends);
  // isFind stays set here on purpose of the next call: GetFriendsResponse_WobblixFriends reads it
  // to know that the list must be built again, and clears it.
  if (tabs[kPlay].isFind) {
    if (auto* l = Input_FriendName.get()) l->SetText(SearchPlaceholder);
    ClearRows(FListType::WobblixFriends);
  }
  GetFriendsResponse_WobblixFriends();
}

void WX_FriendPicker::GetFriendsResponse_WobblixFriends() {
  Tab& play = tabs[kPlay];
  // Existing rows are kept on a return to this tab, so its ticks survive the switch. An empty tab
  // is filled from the game's own data rather than by a request.
  if (!Rows(FListType::WobblixFriends).empty() && !play.isFind) return;
  play.isFind = false;
  FB_Friends list;
  if (const WOBBLIX* tree = GamePlayDatasLink::Tree(); tree && tree->FRIENDSINFO && tree->FRIENDSINFO->FRIENDSs)
    for (const auto& f : *tree->FRIENDSINFO->FRIENDSs)
      // The player stands among the friends for the board, not here.
      if (f.uid != WX_GamePlayDatas::MyFBID) list.data.push_back({f.fb_name.value_or(""), f.uid.value_or("")});
  play.GetFriendsResponse_Coroutine_Type = 1;
  StartPage(FListType::WobblixFriends, list.ToJson(), true);
}

void WX_FriendPicker::StartPage(FListType tab, const std::string& data, bool isFirst) {
  StartRoutine(PageRoutine(tab, data, isFirst));
}

// The routine outlives the call that starts it, so data is taken by value; callers pass saveFData
// itself, which the first page then writes. Later pages ignore data and parse the saved text
// again.
engine::Routine WX_FriendPicker::PageRoutine(FListType which, std::string data, bool isFirst) {
  Tab& tab = tabs[static_cast<int>(which)];
  Cover();
  FB_Friends working;
  if (isFirst) {
    tab.saveFData = data;
    working = FB_Friends::Parse(data);
    tab.srcJsonData = working;
    tab.MaxFriendCount = static_cast<int>(working.data.size());
    tab.ViewFriendCount = 0;
    tab.GetFriendsResponse_Coroutine_Type = 1;
  } else {
    working = FB_Friends::Parse(tab.saveFData);
  }
  // The saved text is unfiltered, so the search is applied again on each page. srcJsonData and the
  // maximum must follow the filtered list, since sending and the poll work from them.
  if (!inputText.empty()) {
    tab.GetFriendsResponse_Coroutine_Type = 1;
    working = working.Matching(inputText);
    tab.srcJsonData = working;
    tab.MaxFriendCount = static_cast<int>(working.data.size());
  }
  for (int i = tab.ViewFriendCount; i < static_cast<int>(working.data.size()); ++i) {
    PlaceEntry(which, working.data[i]);
    // The count has already gone up when it is tested. With a page of 26, indexes 0 to 25 are
    // placed, the count of 26 ends the loop, and the next page starts at index 26. If the first
    // name could not be placed, the count stays 0 and the loop ends too.
    if (tab.ViewFriendCount % PageSize() == 0) break;
    co_await engine::WaitFrame{};
  }
  Uncover();
  // The old poll has used up its one request, so it is stopped and replaced. Once all names are
  // placed no poll runs.
  StopPoll(which);
  if (tab.ViewFriendCount < tab.MaxFriendCount) {
    tab.polling = true;
    tab.poll = StartRoutine(CheckListPoint(which));
  }
}

void WX_FriendPicker::PlaceEntry(FListType which, const FB_Friends_Data& entry) {
  Tab& tab = tabs[static_cast<int>(which)];
  auto* layout = tab.Layout.get();
  if (!layout || !Prefab_Friend_slot) return;
  // Type 1 makes a row and fills its left half; type 2 fills the right half of the row made last.
  // Five names in a two-tab picker go 1, 2, 1, 2, 1 and give three rows, the last half filled. A
  // one-list picker makes a row for each name.
  if (!TwoTabs() || tab.GetFriendsResponse_Coroutine_Type == 1) {
    auto* row = Prefab_Friend_slot(layout->gameObject());
    layout->Add(row, RowHeight);
    auto p = row->localPosition();
    row->SetLocalPosition({p.x, p.y, -1});
    row->SetLocalScale({1, 1, 1});
    tab.GetFriendsResponse_Coroutine_ClonGO = row;
    BindRow(row, false, entry);
  } else if (auto* row = tab.GetFriendsResponse_Coroutine_ClonGO.get()) {
    BindRow(row, true, entry);
    row->SetLocalScale({1, 1, 1});
  }
  if (TwoTabs()) tab.GetFriendsResponse_Coroutine_Type = tab.GetFriendsResponse_Coroutine_Type == 1 ? 2 : 1;
  ++tab.ViewFriendCount;
}

engine::Routine WX_FriendPicker::CheckListPoint(FListType which) {
  Tab& tab = tabs[static_cast<int>(which)];
  auto* area = tab.Panel_Scroll.get();
  // Measured once, so it fits the rows present when the poll starts; the poll begun after the next
  // page measures again. A list shorter than its view gives a negative end, such as 500 - 700 =
  // -200, which a position of 0 already passes, so the next page is asked for at once.
  const float end = area ? area->contentLength() - area->ViewLength() : 0;
  // Placing a page takes many frames while this loop keeps running, so without the flag the same
  // page would be started again every 0.1 seconds.
  bool asked = false;
  for (;;) {
    area = tab.Panel_Scroll.get();
    if (!asked && area && area->position() >= end) {
      asked = true;
      if (tab.ViewFriendCount < tab.MaxFriendCount) StartPage(which, "", false);
    }
    co_await engine::WaitSeconds{0.1f};
  }
}

void WX_FriendPicker::StopPoll(FListType which) {
  Tab& tab = tabs[static_cast<int>(which)];
  if (!tab.polling) return;
  tab.polling = false;
  StopRoutine(tab.poll);
}

void WX_FriendPicker::ClearRows(FListType which) {
  if (auto* layout = tabs[static_cast<int>(which)].Layout.get()) layout->Clear(true);
  // The last row is forgotten along with the rest, so no later name is put into the right half of
  // a row that has been cleared.
  tabs[static_cast<int>(which)].GetFriendsResponse_Coroutine_ClonGO = engine::ObjectRef{};
}

void WX_FriendPicker::Click_SearchText() {
  if (auto* l = Input_FriendName.get()) l->SetText("");
  if (auto* old = keyboard.get()) old->Close();
  keyboard = engine::TouchKeyboard::Open(gameObject(), "");
  ClickRecord("Button_SearchText");
}

// Runs each frame from Update and does nothing until the keyboard reports that it is done. The
// text is read before the keyboard is closed and let go, so one entry is handled once.
void WX_FriendPicker::CheckKeyboard() {
  auto* kb = keyboard.get();
  if (!kb || !kb->done()) return;
  std::string text = kb->text();
  kb->Close();
  keyboard = nullptr;
  auto* invite = dynamic_cast<WX_Popup_InviteFriends*>(this);
  if (text.empty()) {
    inputText = SearchPlaceholder;
    if (auto* l = Input_FriendName.get()) l->SetText(SearchPlaceholder);
    if (invite) {
      // The invite list comes back only when a search was in force.
      if (!invite->findFriend) return;
      invite->findFriend = false;
    }
    SetSearchList();
    return;
  }
  inputText = text;
  if (auto* l = Input_FriendName.get()) l->SetText(text);
  SetSearchList();
  if (invite) invite->findFriend = true;
}

void WX_FriendPicker::SetSearchList() {
  // The placeholder stands for no search. Left in place it would be used as a filter by
  // PageRoutine.
  if (inputText == SearchPlaceholder) inputText.clear();
  const FListType which = currentFListType;
  Tab& tab = tabs[static_cast<int>(which)];
  tab.isFind = true;
  ClearRows(which);
  StartPage(which, tab.saveFData, true);
}

void WX_FriendPicker::SetSendEnabled(bool on) {
  SetOn(btn_play, on);
  SetOn(btn_play_dis, !on);
}

void WX_FriendPicker::Check_CheckAll_BTEnable() {
  int total = 0, ticked = 0;
  const auto rows = Rows(currentFListType);
  for (auto* row : rows)
    for (const auto& h : Halves(row)) {
      ++total;
      if (h.checked) ++ticked;
    }
  // With no rows both counts are 0, so check-all and send stay on while a list is still loading.
  // With rows, 3 ticks of 5 turn check-all off but leave send on, and 0 of 5 turns both off.
  if (rows.empty() || ticked > 0) {
    isAllCheck = ticked == total;
    SetOn(CheckAll, isAllCheck);
    SetSendEnabled(true);
  } else {
    isAllCheck = false;
    SetOn(CheckAll, false);
    SetSendEnabled(false);
  }
  ClickRecord("Button_CheckAll");
}

// Unlike the base version, an empty list turns both check-all and send off, because at least one
// tick is required.
void WX_Popup_AskBonusMoves::Check_CheckAll_BTEnable() {
  int total = 0, ticked = 0;
  for (auto* row : Rows(FListType::AllFriends))
    for (const auto& h : Halves(row)) {
      ++total;
      if (h.checked) ++ticked;
    }
  isAllCheck = ticked > 0 && ticked == total;
  SetOn(CheckAll, isAllCheck);
  SetSendEnabled(ticked > 0);
}

// Both tabs are ticked, not just the one in view. The rows are set without notifying the picker,
// so the flag and the buttons are set here directly.
void WX_FriendPicker::Tick(bool check) {
  isAllCheck = check;
  SetOn(CheckAll, check);
  SetSendEnabled(check);
  for (FListType t : {FListType::AllFriends, FListType::WobblixFriends})
    for (auto* row : Rows(t))
      for (auto& h : Halves(row)) h.force(check);
}

void WX_FriendPicker::ClickCheckAll() {
  WX_SoundManager::PlaySound_ButtonClick();
  Tick(!isAllCheck);
}

void WX_FriendPicker::ClickSendButton() {
  WX_SoundManager::PlaySound_ButtonClick();
  Cover();
  sendIdsList.clear();
  const FListType which = TwoTabs() ? currentFListType : FListType::AllFriends;
  const Tab& tab = tabs[static_cast<int>(which)];
  // Counts filled halves in step with srcJsonData, which works because names are placed in list
  // order. It goes up for unticked halves too, or later ticks would pick the wrong ids.
  std::size_t i = 0;
  for (auto* row : Rows(which))
    for (const auto& h : Halves(row)) {
      if (h.checked && i < tab.srcJsonData.data.size()) sendIdsList.push_back(tab.srcJsonData.data[i].id);
      ++i;
    }
  // Names not scrolled to yet have no row but still count under check-all. With 60 friends and 26
  // placed, all ticked, the rows give 26 ids and this loop adds the other 34.
  if (isAllCheck)
    for (; i < tab.srcJsonData.data.size(); ++i) sendIdsList.push_back(tab.srcJsonData.data[i].id);
  if (LogsCount()) spdlog::info("{}: {} friends to ask", PopupName(), sendIdsList.size());
  if (sendIdsList.empty()) Uncover();
  else SendNextBatch();
  ClickRecord("Button_Send");
}

void WX_FriendPicker::SendNextBatch() {
  if (sendIdsList.empty()) return;
  // Tested before ids are taken out, so it tells whether some will be left. 120 ids go out as 50,
  // 50 and 20 with notYet true, true and false; exactly 50 go out as one last batch.
  const bool notYet = sendIdsList.size() > static_cast<std::size_t>(BatchSize);
  std::vector<std::string> batch;
  while (!sendIdsList.empty() && batch.size() < static_cast<std::size_t>(BatchSize)) {
    batch.push_back(std::move(sendIdsList.front()));
    sendIdsList.pop_front();
  }
  SendBatch(batch, notYet);
}

void WX_FriendPicker::FacebookSendComplete_OneMore() { SendNextBatch(); }

void WX_FriendPicker::FacebookSendComplete() { ClosePopup(); }

void WX_FriendPicker::ClosePopup() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  if (auto* main = Main.get()) {
    engine::Tween::StopAll(main);
    main->SetLocalPosition({900, 0, 0});
  }
  CloseTweenComplete();
  if (const std::string scene = EventScene(); !scene.empty())
    WX_AppJoin::Analytics().PopupEvent("PopUpClose", scene, PopupName());
}

// Also called directly when a picker has no list to show, so it must work without the sounds and
// the close event of ClosePopup.
void WX_FriendPicker::CloseTweenComplete() {
  SetOn(Switch, false);
  mapLock->RemoveTouch(gameObject()->name());
  for (FListType t : {FListType::AllFriends, FListType::WobblixFriends}) {
    ClearRows(t);
    StopPoll(t);
  }
  if (auto* kb = keyboard.get()) kb->Close();
  keyboard = nullptr;
  if (mWX_CallBackDelegate) {
    // The callback may open this picker again and replace the member while it runs, so a copy is
    // called. It comes last, or the clean-up above would undo that new opening.
    auto cb = mWX_CallBackDelegate;
    cb();
  }
}

void WX_FriendPicker::BroadcastMessage_ChangeOrientation() { gameObject()->SetLocalScale({1, 1, 1}); }

// ---- the four pickers

template <class P>
void WX_FriendPicker::LabelRow(P* picker, engine::GameObject* row, bool rightHalf, const FB_Friends_Data& entry) {
  // The picker comes in as its own type so that the matching Bind overload is chosen. Each new
  // half takes the check-all state in force when it is placed.
  if (auto* b = row->GetComponent<WX_FriendNameCheck_Item_B>()) {
    if (rightHalf) {
      b->SetLabel_B(entry.name, entry.id, picker);
      b->ForceChecked_B(isAllCheck);
    } else {
      b->SetLabel_A(entry.name, entry.id, picker);
      b->ForceChecked_A(isAllCheck);
    }
  } else if (auto* one = row->GetComponent<WX_FriendNameCheck_Item>()) {
    // SetLabel of the one-name row accepts just this picker type, so the test must be made at
    // compile time or the other pickers would not build.
    if constexpr (std::is_same_v<P, WX_Popup_AskBonusMoves>) one->SetLabel(entry.name, entry.id, picker);
    one->ForceChecked(isAllCheck);
  }
}

void WX_Popup_AskLives::BindRow(engine::GameObject* row, bool right, const FB_Friends_Data& e) { LabelRow(this, row, right, e); }
void WX_Popup_AskKeys::BindRow(engine::GameObject* row, bool right, const FB_Friends_Data& e) { LabelRow(this, row, right, e); }
void WX_Popup_InviteFriends::BindRow(engine::GameObject* row, bool right, const FB_Friends_Data& e) {
  LabelRow(this, row, right, e);
}
void WX_Popup_AskBonusMoves::BindRow(engine::GameObject* row, bool right, const FB_Friends_Data& e) {
  LabelRow(this, row, right, e);
}

void WX_Popup_AskLives::SendBatch(const std::vector<std::string>& ids, bool notYet) {
  if (auto* fb = FacebookManager::Find()) fb->RequestHeartAppRequest_Popup_AskLives(ids, notYet);
}

void WX_Popup_AskKeys::SendBatch(const std::vector<std::string>& ids, bool notYet) {
  if (auto* fb = FacebookManager::Find()) fb->AppRequest_Popup_AskKeys(ids, notYet);
}

void WX_Popup_InviteFriends::SetFriendList() { GetFriendsResponse(""); }

// The argument is ignored, and without an invite list the picker closes at once, callback
// included. Otherwise the invites are turned into the same JSON text as a friend list, so paging
// and search work on them unchanged.
void WX_Popup_InviteFriends::GetFriendsResponse(const std::string&) {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree || !tree->INVITEINFO || !tree->INVITEINFO->INVITEs) {
    Uncover();
    CloseTweenComplete();
    return;
  }
  FB_Friends list;
  for (const auto& inv : *tree->INVITEINFO->INVITEs)
    list.data.push_back({inv.first_name.value_or(""), inv.uid.value_or("")});
  tabs[0].GetFriendsResponse_Coroutine_Type = 1;
  SlideIn();
  StartPage(FListType::AllFriends, list.ToJson(), true);
}

void WX_Popup_InviteFriends::SendBatch(const std::vector<std::string>& ids, bool notYet) {
  if (auto* fb = FacebookManager::Find()) fb->ShowAppRequest_InviteFriends(ids, notYet);
}

void WX_Popup_AskBonusMoves::SendBatch(const std::vector<std::string>& ids, bool notYet) {
  if (auto* fb = FacebookManager::Find()) fb->AskAddMove_AppRequest(ids, notYet);
}
