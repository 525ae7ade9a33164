/*
 * Builds the message list from the messages in the game tree and carries each row's action through
 * to its end. A click raises the loading cover and sends a request; the answer comes back by
 * message name to a completion method. That method credits the player, drops the handled messages
 * from the tree and calls Finish, which builds the rows anew. The tree is the one source for the
 * message rows, so a message must leave it before the rows are rebuilt, or its row shows up again.
 */
#include "social/WX_Popup_MessageCenter.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "app/WX_AppNeighbours.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "board/WX_GamePlayDatas.h"
#include "economy/rewards/DailyBonus.h"
#include "economy/lives/HeartManager.h"
#include "economy/shops/WalletShops.h"
#include "platform/base/Log.h"
#include "protocol/SocialRequests.h"
#include "social/FacebookManager.h"
#include "social/MessageSlot.h"

namespace {
constexpr const char* kScene = "Scene_WorldMap";
constexpr const char* kPopup = "PopUp_MessageCenter";

// Points into the live tree, so the pointer must not be kept across Drop, which replaces or resets
// that list. Null means there is no list at all.
MessageList* TreeMessages() {
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree || !tree->MESSAGEINFO || !tree->MESSAGEINFO->MESSAGEs) return nullptr;
  return &*tree->MESSAGEINFO->MESSAGEs;
}

// Returns copies in tree order, so a caller can go on using them after Drop has changed the tree.
// A message without a type matches nothing.
MessageList OfType(const std::string& type) {
  MessageList out;
  if (const auto* all = TreeMessages())
    for (const auto& m : *all)
      if (m.type == type) out.push_back(m);
  return out;
}

void Cover() {
  if (auto* m = WX_SceneManager::FindInstance()) m->ShowLoading(false);
}
void UncoverNow() {
  if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading_Force();
}
}  // namespace

// Rebuilt from the layout on each call; empty slots are skipped, and without a layout the result
// is empty.
std::vector<engine::GameObject*> WX_Popup_MessageCenter::RowObjects() const {
  std::vector<engine::GameObject*> rows;
  if (auto* layout = Layout.get())
    for (int i = 0; i < layout->Count(); ++i)
      if (auto* r = layout->ItemAt(i)) rows.push_back(r);
  return rows;
}

void WX_Popup_MessageCenter::ShowPopup_Force() {
  WX_SoundManager::PlaySound_ButtonClick();
  ShowPopup();
  WX_AppJoin::Analytics().ButtonClick(kScene, "", "Button_MessageCenter");
}

void WX_Popup_MessageCenter::ShowPopup() { Open(WX_CallBackDelegate{}); }
void WX_Popup_MessageCenter::ShowPopup(WX_CallBackDelegate callback) { Open(std::move(callback)); }

// Old rows go before the popup shows and new ones are built after the base class has opened it, so
// each opening reflects the tree as it is now.
void WX_Popup_MessageCenter::Open(WX_CallBackDelegate callback) {
  WX_AppJoin::Analytics().PopupEvent("PopUpShow", kScene, kPopup);
  ClearAllList();
  PopupBase::ShowPopup(std::move(callback));
  SetListItem();
}

void WX_Popup_MessageCenter::ClosePopup() {
  WX_AppJoin::Analytics().PopupEvent("PopUpClose", kScene, kPopup);
  WX_SoundManager::PlaySound_ButtonClick();
  PopupBase::ClosePopup();
}

// The rows are cleared here and not in ClosePopup, so they stay in view while the closing
// animation runs.
void WX_Popup_MessageCenter::CloseTweenComplete() {
  ClearAllList();
  PopupBase::CloseTweenComplete();
}

void WX_Popup_MessageCenter::ClearAllList() {
  if (auto* layout = Layout.get()) layout->Clear(true);
}

// Makes one row from a template and hands it to the layout. Returns null when the layout or the
// template is not set, and callers check for that; a template that is set must return an object.
engine::GameObject* WX_Popup_MessageCenter::Place(const std::function<engine::GameObject*(engine::GameObject*)>& make) {
  auto* layout = Layout.get();
  if (!layout || !make) return nullptr;
  auto* row = make(layout->gameObject());
  row->SetLocalPosition({0, 0, 0});
  layout->Add(row, RowHeight);
  // The layout has chosen x and y by now, so only z is changed, to -1. Setting it before Add would
  // not keep it apart from the layout's own placing.
  auto p = row->localPosition();
  row->SetLocalPosition({p.x, p.y, -1});
  row->SetLocalScale({1, 1, 1});
  return row;
}

// The order of these calls is the order of the rows on screen. SetRatingSize comes last because it
// moves rows that must already be placed.
void WX_Popup_MessageCenter::SetListItem() {
  SetRating();
  SetGrouped("normal", ItemType::RECV_LIFE);
  SetGrouped("coin", ItemType::SEND_COIN);
  SetGrouped("request", ItemType::REQ_LIFE);
  SetGrouped("key_request", ItemType::REQ_KEY);
  SetGrouped("booster_request", ItemType::REQ_BOOST);
  SetGrouped("response", ItemType::ACCEPTRECV_LIFE);
  SetGrouped("booster_respond", ItemType::ACCEPTRECV_BOOST);
  SetDailyBonus();
  SetNormalSendMessage();
  SetRatingSize();
}

// The flag is cleared first because the list is rebuilt many times, and SetRatingSize must not
// make room for a prompt that has gone. Several "Rate" messages still give one row.
void WX_Popup_MessageCenter::SetRating() {
  isRating = false;
  if (OfType("Rate").empty()) return;
  isRating = true;
  Place(MessageSlot_rating);
}

// One row stands for all messages of the type; the slot gets the whole list, and its button later
// hands a list back to the Click methods. No messages means no row.
void WX_Popup_MessageCenter::SetGrouped(const char* type, ItemType kind) {
  const MessageList list = OfType(type);
  if (list.empty()) return;
  auto* row = Place(MessageSlot_Prefab);
  auto* slot = row ? row->GetComponent<::MessageSlot>() : nullptr;
  if (!slot) return;
  switch (kind) {
    case ItemType::RECV_LIFE: slot->SetItem_SendHeartType(list); break;
    case ItemType::SEND_COIN: slot->SetItem_SendCoinType(list); break;
    case ItemType::REQ_LIFE: slot->SetItem_ReqHeartType(list); break;
    case ItemType::REQ_KEY: slot->SetItem_ReqKeyType(list); break;
    case ItemType::REQ_BOOST: slot->SetItem_ReqBoostType(list); break;
    case ItemType::ACCEPTRECV_LIFE: slot->SetItem_RecvHeartType(list); break;
    case ItemType::ACCEPTRECV_BOOST: slot->SetItem_RecvBoosterType(list); break;
    // SetListItem builds no row of this kind.
    case ItemType::GIVE_LIFE: break;
  }
}

// Unlike the grouped kinds, each note gets its own row. The type only has to contain "DailyBonus",
// and the full type goes to the row, since Refresh_DailyBonusList looks for the note by its exact
// type.
void WX_Popup_MessageCenter::SetDailyBonus() {
  const auto* all = TreeMessages();
  if (!all) return;
  for (const auto& m : *all) {
    if (!m.type || m.type->find("DailyBonus") == std::string::npos) continue;
    auto* row = Place(MessageSlot_Bonus);
    if (auto* bonus = row ? row->GetComponent<::MessageSlot_Bonus>() : nullptr)
      bonus->SetValues(*m.type, m.fb_fname.value_or(""), m.fb_name.value_or(""));
  }
}

// This row does not come from a message. It stays until FacebookSendComplete turns the flag off.
void WX_Popup_MessageCenter::SetNormalSendMessage() {
  if (!StaticSet::IsMessageCenterNormalMessge) return;
  auto* row = Place(MessageSlot_Prefab);
  if (auto* slot = row ? row->GetComponent<::MessageSlot>() : nullptr) slot->SetItem_SendThemSomeExtraLives();
}

// The layout gives the rating row the same RowHeight as the others, so the rest are pushed down by
// hand: a row at y -140 goes to -418. The scroll content grows by the same 278, or the last rows
// could not be scrolled into view.
void WX_Popup_MessageCenter::SetRatingSize() {
  if (!isRating) return;
  for (auto* row : RowObjects()) {
    if (row->name().find("MessageSlot_rating") != std::string::npos) continue;
    auto p = row->localPosition();
    row->SetLocalPosition({p.x, p.y - RatingShift, p.z});
  }
  if (auto* area = Panel_Scroll.get()) area->SetContentLength(area->contentLength() + RatingShift);
}

// Splits the list in one pass and keeps the order of what stays. With three "normal" messages and
// most = 2, the first two go, the third is kept and 2 is returned.
int WX_Popup_MessageCenter::Drop(const std::vector<std::string>& types, int most) {
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree || !tree->MESSAGEINFO || !tree->MESSAGEINFO->MESSAGEs) return 0;
  MessageList kept;
  int dropped = 0;
  for (auto& m : *tree->MESSAGEINFO->MESSAGEs) {
    const bool go = dropped < most && m.type && std::find(types.begin(), types.end(), *m.type) != types.end();
    if (go) ++dropped;
    else kept.push_back(std::move(m));
  }
  // An emptied list is reset, not left as an empty vector, so TreeMessages then returns null.
  if (kept.empty()) tree->MESSAGEINFO->MESSAGEs.reset();
  else tree->MESSAGEINFO->MESSAGEs = std::move(kept);
  return dropped;
}

void WX_Popup_MessageCenter::RefreshBadge() {
  if (mWX_BT_Message_Count) mWX_BT_Message_Count->SetTextLabel();
}

// Must run after the completion has credited and dropped, because both the rows and the save take
// the state as it is now.
void WX_Popup_MessageCenter::Finish() {
  ClearAllList();
  SetListItem();
  RefreshBadge();
  // What was accepted or answered is kept before anything else happens.
  UserDataManager::Instance().Save();
  if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading();
  // The standing send-lives row counts as a row too, so the popup stays open while that one is
  // shown. IsOn keeps a popup that is already closed from being closed again.
  if (RowObjects().empty() && IsOn()) ClosePopup();
}

void WX_Popup_MessageCenter::Refresh_DailyBonusList(const std::string& typeName) {
  // A calendar note's reward is the player's once it is confirmed, and only
  // while the note is there: confirming it again gives nothing.
  const bool credited = typeName.find("DailyBonus") != std::string::npos && !OfType(typeName).empty() &&
                        DailyBonusManager::CreditMessage(typeName);
  // Dropped only after the credit above, which needs the note to be in the tree still. Drop takes
  // all messages of this exact type.
  Drop({typeName});
  ClearAllList();
  SetListItem();
  RefreshBadge();
  if (credited && mWX_UI_Coin) mWX_UI_Coin->ResetCount();
  // The reward and the note's going in one flush.
  UserDataManager::Instance().Save();
}

// "Rate" does not contain "DailyBonus", so this path credits nothing and only removes the prompt.
void WX_Popup_MessageCenter::Refresh_Rating() { Refresh_DailyBonusList("Rate"); }

// Messages without a sender are left out, and a friend who sent two messages is listed twice.
std::vector<std::string> WX_Popup_MessageCenter::Senders(const MessageList& list) {
  std::vector<std::string> ids;
  for (const auto& m : list)
    if (m.senduid) ids.push_back(*m.senduid);
  return ids;
}

// ---- send lives to all friends

void WX_Popup_MessageCenter::Click_SendAll() {
  // The friend list arrives later through the message named here, which leads to OnFriendList.
  // Without a FacebookManager no answer would come, so the cover is lifted at once.
  Cover();
  if (auto* fb = FacebookManager::Find()) fb->GetFriends(WX_GamePlayDatas::MyFBID, ObjectName, "GetFriendsResponse");
  else UncoverNow();
}

void WX_Popup_MessageCenter::OnFriendList(const std::any& arg) {
  const auto* text = std::any_cast<std::string>(&arg);
  GetFriendsResponse(text ? *text : "");
}

// Restarts the batches from the first friend; fbCount is the index of the next friend to be asked.
void WX_Popup_MessageCenter::GetFriendsResponse(const std::string& data) {
  srcJsonData = FB_Friends::Parse(data);
  fbCount = 0;
  SendAllBatch();
}

// Sends up to 50 friends per request and moves fbCount past them. With 120 friends the batches are
// 50, 50 and 20, and the second argument is true, true and false: it tells whether more friends
// remain. An empty friend list just lifts the cover.
void WX_Popup_MessageCenter::SendAllBatch() {
  std::vector<std::string> ids;
  const int total = static_cast<int>(srcJsonData.data.size());
  while (fbCount < total && ids.size() < 50) ids.push_back(srcJsonData.data[fbCount++].id);
  if (ids.empty()) {
    UncoverNow();
    return;
  }
  if (auto* fb = FacebookManager::Find()) fb->ShowAppRequest_SendAll(ids, fbCount < total);
}

// Continues from where fbCount stands, so the count must survive between two requests.
void WX_Popup_MessageCenter::FacebookSendComplete_OneMore() {
  spdlog::info("FacebookSendComplete_OneMore() / fbCount / {}", fbCount);
  SendAllBatch();
}

void WX_Popup_MessageCenter::FacebookSendComplete() {
  StaticSet::IsMessageCenterNormalMessge = false;
  Finish();
}

// ---- lives received

void WX_Popup_MessageCenter::Click_RecvLife_AcceptSend(const MessageList& list) {
  // Nothing is credited yet; the lives are taken in FacebookSendComplete_RecvLife_AcceptSend.
  Cover();
  if (auto* fb = FacebookManager::Find()) fb->ShowAppRequest_SendSpecipic(Senders(list));
  else UncoverNow();
}

// Lives from friends fill up to the maximum and no further; the gifts that
// find no room stay in the list for later.
void WX_Popup_MessageCenter::TakeLives(const std::string& type) {
  const int n = static_cast<int>(OfType(type).size());
  auto* hearts = HeartManager::Find();
  if (!hearts) {
    spdlog::warn("message center: no HeartManager for {} lives; the gifts stay", n);
    return;
  }
  // The number really added decides how many messages go. With 5 gifts and room for 2, two
  // messages are dropped and three stay for another time.
  const int taken = hearts->AddHeartsUpToMax(n);
  Drop({type}, taken);
  if (taken < n) spdlog::info("message center: lives full, {} of {} taken, the rest kept", taken, n);
  hearts->ViewHeartCount();
}

void WX_Popup_MessageCenter::FacebookSendComplete_RecvLife_AcceptSend() {
  TakeLives("normal");
  Finish();
}

// Takes the "response" messages, lives sent as an answer to the player's own request, where the
// method above takes the "normal" ones.
void WX_Popup_MessageCenter::FacebookSendComplete_RecvLife() {
  TakeLives("response");
  Finish();
}

// ---- coins received

void WX_Popup_MessageCenter::Click_SendCoin_Accept(const MessageList& list) {
  Cover();
  std::string uids;
  // Joins the senders with commas and no trailing one, so "a" and "b" become "a,b".
  for (const auto& id : Senders(list)) uids += (uids.empty() ? "" : ",") + id;
  Protocol_Accept_Gift::Request("coin", uids);
}

// An answer of another type changes no balance and drops no message; it only lifts the cover.
void WX_Popup_MessageCenter::OnCoinAccept(const std::any& arg) {
  if (const auto* answer = std::any_cast<QUENLOR_Accept_Gift>(&arg)) FacebookSendComplete_SendCoin_Accept(*answer);
  else UncoverNow();
}

void WX_Popup_MessageCenter::FacebookSendComplete_SendCoin_Accept(const QUENLOR_Accept_Gift& answer) {
  Drop({"coin"});
  // The gifts are added to what the player has now, never put in its place.
  auto& user = UserDataManager::Instance();
  int added = 0;
  // The amount to add is preferred. Failing that, it is worked out from the total: with 500 coins
  // now and a total of 530, 30 are added. A total of 480 gives 0, so the balance never shrinks
  // here.
  if (auto add = RecordValue::ParseNumber<int>(answer.add_coin.value_or(""))) {
    added = std::max(0, *add);
  } else if (auto total = RecordValue::ParseNumber<int>(answer.coin.value_or(""))) {
    added = std::max(0, *total - user.Coin());
  }
  user.SetCoin(user.Coin() + added);
  if (mWX_UI_Coin) mWX_UI_Coin->ResetCount();
  Finish();
}

// ---- what friends asked for

void WX_Popup_MessageCenter::Click_ReqLife_Send(const MessageList& list) {
  Cover();
  if (auto* fb = FacebookManager::Find()) fb->ShowAppRequest_SendHeartForRequest(Senders(list));
  else UncoverNow();
}

// The requests leave the list only now that they have been answered; until then the row is still
// there to be tried again.
void WX_Popup_MessageCenter::FacebookSendComplete_ReqLife_Send() {
  Drop({"request"});
  Finish();
}

void WX_Popup_MessageCenter::Click_ReqKey_Send(const MessageList& list) {
  Cover();
  if (auto* fb = FacebookManager::Find()) fb->ShowAppRequest_SendKeyForRequest(Senders(list));
  else UncoverNow();
}

void WX_Popup_MessageCenter::FacebookSendComplete_ReqKey_Send() {
  Drop({"key_request"});
  Finish();
}

void WX_Popup_MessageCenter::Click_ReqBoost_Send(const MessageList& list) {
  Cover();
  if (auto* fb = FacebookManager::Find()) fb->ShowAppRequest_SendBoostForRequest(Senders(list));
  else UncoverNow();
}

void WX_Popup_MessageCenter::FacebookSendComplete_ReqBoost_Send() {
  Drop({"booster_request"});
  Finish();
}

// Starts the request in spite of its name; the bonus moves are credited in
// FacebookSendComplete_RecvBoost_Send.
void WX_Popup_MessageCenter::FacebookSendComplete_RecvBoost(const MessageList& list) {
  Cover();
  if (auto* fb = FacebookManager::Find()) fb->ShowAppRequest_SendBoostForRecv(Senders(list));
  else UncoverNow();
}

void WX_Popup_MessageCenter::FacebookSendComplete_RecvBoost_Send() {
  // Drop's return value is the number of gifts, so a second completion finds no messages left and
  // credits nothing.
  CreditBonusMoves(Drop({"booster_respond"}));
  Finish();
}

// Each friend who gave bonus moves gives the bonus-moves boost one more use,
// kept with the balances (Finish saves them) and shown by the boost panel.
void WX_Popup_MessageCenter::CreditBonusMoves(int gifts) {
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (gifts <= 0 || !tree || !tree->ITEMINFO || !tree->ITEMINFO->ITEMs) return;
  for (auto& item : *tree->ITEMINFO->ITEMs) {
    if (item.iid != "4") continue;
    auto& user = UserDataManager::Instance();
    // The balance is written first and the item's leftCount is then filled from it, so the saved
    // value and the shown one agree. Only the first item with iid "4" is changed.
    user.SetBonusMoves(user.BonusMoves(ParseLenient(item.leftCount)) + gifts);
    item.leftCount = std::to_string(user.BonusMoves(0));
    spdlog::info("message center: {} bonus moves from friends, {} now", gifts, *item.leftCount);
    return;
  }
}
