#pragma once
// The rows of the message center: one row per kind of message (or the
// standing send-to-all row), one per daily-bonus note, and the rating row.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/toolkit/TextMesh.h"
#include "social/WX_Popup_MessageCenter.h"

class MessageSlot : public engine::Component {
 public:
  using ItemType = WX_Popup_MessageCenter::ItemType;

  engine::ObjectRef Btn_Accept, Btn_AcceptSend, Btn_Send;
  engine::ObjectRef Frame_acceptCoin, Frame_acceptLife, Frame_friend, Frame_sendLife, Frame_Boost, FrameKey;
  engine::ObjectRef FriendImageList;
  // Makes one sender's picture under the list, for that message.
  std::function<engine::GameObject*(engine::GameObject* parent, const WX_MESSAGE& message)> FriendImageFrame;
  // The pictures' places, 80 apart, that the row has left of its button;
  // with more senders the last place reads "+N" for the ones not shown.
  static constexpr float PictureStep = 80;
  int FriendImageSlots = 3;
  engine::ComponentRef<engine::TextMesh> Label_More;
  engine::ComponentRef<engine::TextMesh> Label_Name;
  ItemType itemType = ItemType::GIVE_LIFE;
  MessageList fList;

  // The row's text for a kind: the count goes before it.
  static const char* Text(ItemType kind);

  void SetInit() {}
  void SetItem_SendHeartType(const MessageList& list) { Grouped(ItemType::RECV_LIFE, list); }
  void SetItem_SendCoinType(const MessageList& list) { Grouped(ItemType::SEND_COIN, list); }
  void SetItem_ReqHeartType(const MessageList& list) { Grouped(ItemType::REQ_LIFE, list); }
  void SetItem_ReqKeyType(const MessageList& list) { Grouped(ItemType::REQ_KEY, list); }
  void SetItem_ReqBoostType(const MessageList& list) { Grouped(ItemType::REQ_BOOST, list); }
  void SetItem_RecvHeartType(const MessageList& list) { Grouped(ItemType::ACCEPTRECV_LIFE, list); }
  void SetItem_RecvBoosterType(const MessageList& list) { Grouped(ItemType::ACCEPTRECV_BOOST, list); }
  void SetItem_SendThemSomeExtraLives();
  void SetSlotInfo(const std::string& messageText, const MessageList& list);
  void SetFriendImageList(const MessageList& list);
  void Click_Send();

  // The button shown now (tests, the bot).
  engine::GameObject* ShownButton() const;

 private:
  void Grouped(ItemType kind, const MessageList& list);
  void ShowOnly(const engine::ObjectRef& button);
};

class MessageSlot_Bonus : public engine::Component {
 public:
  engine::ComponentRef<engine::TextMesh> Label_Comments;
  engine::ObjectRef Prf_Coin, Prf_Hammer, Prf_Heart, Prf_Jewel, Prf_Swap, Prf_Wand;
  std::string typeName;
  void SetValues(const std::string& typeName, const std::string& getType, const std::string& comments);
  void Click_OK();
};

class MessageSlot_rating : public engine::Component {
 public:
  engine::ObjectRef Label_Txt_iOS, Label_Txt_Android, Label_Txt_Amazon;
  void Start() override;
  void Click_Button();
};
