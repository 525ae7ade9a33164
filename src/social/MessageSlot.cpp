/*
 * Fills the rows of the message center and turns a tap on one into a call on
 * WX_Popup_MessageCenter. A grouped row stores its kind and message list, picks a button and a
 * frame for the kind, then writes the count and lays out the senders' pictures. The stored kind,
 * not the button tapped, decides which call Click_Send makes, so both must be set together. Bonus
 * rows keep a type name for their tap in the same way, and the rating row picks its text by
 * platform.
 */
#include "social/MessageSlot.h"

#include <algorithm>

#include "app/StaticSet.h"
#include "app/ui/WX_SoundManager.h"
#include "platform/base/Log.h"

namespace {
// Looked up by name at each call and not kept, so a row holds no pointer to the popup. Null when
// the object or its component is absent.
WX_Popup_MessageCenter* Center() {
  auto* go = engine::GameObject::Find(WX_Popup_MessageCenter::ObjectName);
  return go ? go->GetComponent<WX_Popup_MessageCenter>() : nullptr;
}
void SetOn(const engine::ObjectRef& ref, bool on) {
  if (auto* go = ref.get()) go->SetActive(on);
}
}  // namespace

// The leading space parts the count from the words: 3 messages of SEND_COIN start with "3 friends
// gave". GIVE_LIFE has no such space because its row shows no count.
const char* MessageSlot::Text(ItemType kind) {
  switch (kind) {
    case ItemType::GIVE_LIFE: return "Send them some\nextra lives";
    case ItemType::RECV_LIFE:
    case ItemType::ACCEPTRECV_LIFE: return " friends gave\nyou a life.";
    case ItemType::ACCEPTRECV_BOOST: return " friends gave\nyou bonus moves.";
    case ItemType::SEND_COIN: return " friends gave\nyou coins.";
    case ItemType::REQ_LIFE: return " friends have\nrequested you a life.";
    case ItemType::REQ_KEY: return " friends have\nrequested a key.";
    case ItemType::REQ_BOOST: return " friends have\nrequested a booster.";
  }
  return "";
}

// Compares addresses, not targets: pass one of the three members itself, since a copy would match
// none of them and hide every button.
void MessageSlot::ShowOnly(const engine::ObjectRef& button) {
  for (const auto* b : {&Btn_Accept, &Btn_AcceptSend, &Btn_Send}) SetOn(*b, b == &button);
}

engine::GameObject* MessageSlot::ShownButton() const {
  for (const auto* b : {&Btn_Accept, &Btn_AcceptSend, &Btn_Send})
    if (auto* go = b->get(); go && go->activeSelf()) return go;
  return nullptr;
}

void MessageSlot::Grouped(ItemType kind, const MessageList& list) {
  itemType = kind;
  fList = list;
  switch (kind) {
    case ItemType::RECV_LIFE:
    case ItemType::ACCEPTRECV_BOOST: ShowOnly(Btn_AcceptSend); break;
    case ItemType::ACCEPTRECV_LIFE:
    case ItemType::SEND_COIN: ShowOnly(Btn_Accept); break;
    default: ShowOnly(Btn_Send); break;
  }
  if (kind == ItemType::REQ_KEY) SetOn(Frame_friend, false);
  // Has to run before the switch below: it hides the coin, life and boost frames, so one shown
  // earlier would vanish again.
  SetSlotInfo(Text(kind), list);
  switch (kind) {
    case ItemType::SEND_COIN: SetOn(Frame_acceptCoin, true); break;
    case ItemType::REQ_KEY: SetOn(FrameKey, true); break;
    case ItemType::ACCEPTRECV_BOOST:
    case ItemType::REQ_BOOST: SetOn(Frame_Boost, true); break;
    default: SetOn(Frame_acceptLife, true); break;
  }
}

void MessageSlot::SetItem_SendThemSomeExtraLives() {
  itemType = ItemType::GIVE_LIFE;
  ShowOnly(Btn_Send);
  for (const auto* f : {&Frame_acceptCoin, &Frame_acceptLife, &Frame_friend}) SetOn(*f, false);
  if (auto* l = Label_Name.get()) l->SetText(Text(ItemType::GIVE_LIFE));
  SetOn(Frame_sendLife, true);
}

void MessageSlot::SetSlotInfo(const std::string& messageText, const MessageList& list) {
  for (const auto* f : {&Frame_acceptCoin, &Frame_acceptLife, &Frame_friend, &Frame_sendLife, &Frame_Boost})
    SetOn(*f, false);
  if (auto* l = Label_Name.get()) l->SetText(std::to_string(list.size()) + messageText);
  SetFriendImageList(list);
}

void MessageSlot::SetFriendImageList(const MessageList& list) {
  auto* parent = FriendImageList.get();
  if (!parent || !FriendImageFrame) return;
  // Pictures past the row's room would run over its button.
  const std::size_t slots = static_cast<std::size_t>(std::max(1, FriendImageSlots));
  // With 3 places, 3 senders give 3 pictures, but 5 give 2, and the third place reads "+3" at x
  // 160. With 1 place and 2 senders there is no picture, just "+2" at x 0. The lower bound of 1
  // above keeps slots - 1 from wrapping to a huge number.
  const std::size_t shown = list.size() <= slots ? list.size() : slots - 1;
  for (std::size_t i = 0; i < shown; ++i) {
    auto* pic = FriendImageFrame(parent, list[i]);
    pic->SetLocalPosition({PictureStep * static_cast<float>(i), 0, 0});
    pic->SetLocalScale({1, 1, 1});
    pic->SetActive(true);
  }
  if (auto* more = Label_More.get()) {
    // Also hides a count left by an earlier, longer list; an empty list shows neither pictures nor
    // count.
    more->gameObject()->SetActive(shown < list.size());
    if (shown < list.size()) {
      more->SetText("+" + std::to_string(list.size() - shown));
      more->gameObject()->SetLocalPosition({PictureStep * static_cast<float>(shown), 0, -0.1f});
    }
  }
}

void MessageSlot::Click_Send() {
  WX_SoundManager::PlaySound_ButtonClick();
  auto* center = Center();
  if (!center) {
    spdlog::warn("MessageSlot: no message center");
    return;
  }
  // GIVE_LIFE and ACCEPTRECV_LIFE pass no list; the other kinds hand over the messages stored by
  // Grouped.
  switch (itemType) {
    case ItemType::GIVE_LIFE: center->Click_SendAll(); break;
    case ItemType::RECV_LIFE: center->Click_RecvLife_AcceptSend(fList); break;
    case ItemType::ACCEPTRECV_LIFE: center->FacebookSendComplete_RecvLife(); break;
    case ItemType::ACCEPTRECV_BOOST: center->FacebookSendComplete_RecvBoost(fList); break;
    case ItemType::SEND_COIN: center->Click_SendCoin_Accept(fList); break;
    case ItemType::REQ_LIFE: center->Click_ReqLife_Send(fList); break;
    case ItemType::REQ_KEY: center->Click_ReqKey_Send(fList); break;
    case ItemType::REQ_BOOST: center->Click_ReqBoost_Send(fList); break;
  }
}

void MessageSlot_Bonus::SetValues(const std::string& type, const std::string& getType, const std::string& comments) {
  const std::pair<const char*, engine::ObjectRef*> pictures[] = {{"coin", &Prf_Coin},   {"jewel", &Prf_Jewel},
                                                                 {"life", &Prf_Heart},  {"hammer", &Prf_Hammer},
                                                                 {"wand", &Prf_Wand},   {"swap", &Prf_Swap}};
  for (const auto& [kind, ref] : pictures) SetOn(*ref, false);
  typeName = type;
  // The match is exact and case-sensitive; a getType outside the table leaves the six pictures
  // hidden.
  for (const auto& [kind, ref] : pictures)
    if (getType == kind) SetOn(*ref, true);
  if (auto* l = Label_Comments.get()) l->SetText(comments);
}

void MessageSlot_Bonus::Click_OK() {
  if (auto* center = Center()) center->Refresh_DailyBonusList(typeName);
}

void MessageSlot_rating::Start() {
  // The three tests exclude each other, so at most one text is shown, and none on a further
  // platform.
  SetOn(Label_Txt_Android, StaticSet::GamePlatformType == StaticSet::WX_PlatformType::Android);
  SetOn(Label_Txt_Amazon, StaticSet::GamePlatformType == StaticSet::WX_PlatformType::Amazon);
  SetOn(Label_Txt_iOS, StaticSet::GamePlatformType == StaticSet::WX_PlatformType::iOS);
}

void MessageSlot_rating::Click_Button() {
  if (auto* center = Center()) center->Refresh_Rating();
  engine::SendMessage(engine::GameObject::Find("RatingManager"), "Click_Rating");
}
