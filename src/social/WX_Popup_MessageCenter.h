#pragma once
// The map's message center: friends' gifts and asks from the game data, the
// game's own daily-bonus notes and rating prompt, and a standing row that
// sends lives to every friend, each kind grouped into one row in a fixed
// order. A row's button accepts or answers; each flow ends in a completion
// that credits, drops the handled messages, rebuilds the rows and refreshes
// the map's badge.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/WX_MessageBadge.h"
#include "app/records/SocialRecords.h"
#include "board/WX_DefType.h"
#include "economy/popups/PopupBase.h"
#include "platform/toolkit/Layout.h"
#include "platform/toolkit/ScrollArea.h"
#include "social/FB_Friends.h"

class WX_UI_Coin;
struct QUENLOR_Accept_Gift;

using MessageList = std::vector<WX_MESSAGE>;

class WX_Popup_MessageCenter : public PopupBase {
 public:
  static constexpr const char* ObjectName = "WX_Popup_MessageCenter";
  static constexpr float RatingShift = 278;
  static constexpr float RowHeight = 140;
  using ItemType = WX_DefType::MESSAGECENTER_ITEM_TYPE;

  // Row templates, made by the scene.
  std::function<engine::GameObject*(engine::GameObject* parent)> MessageSlot_rating;
  std::function<engine::GameObject*(engine::GameObject* parent)> MessageSlot_Bonus;
  std::function<engine::GameObject*(engine::GameObject* parent)> MessageSlot_Prefab;
  engine::ComponentRef<engine::ScrollArea> Panel_Scroll;
  engine::ComponentRef<engine::ListLayout> Layout;
  engine::ObjectRef mContent;
  WX_UI_Coin* mWX_UI_Coin = nullptr;
  WX_MessageBadge* mWX_BT_Message_Count = nullptr;
  FB_Friends srcJsonData;
  int fbCount = 0;
  bool isRating = false;

  // The rows shown, in order (tests, the bot).
  std::vector<engine::GameObject*> RowObjects() const;

  void ShowPopup_Force();
  void ShowPopup() override;
  void ShowPopup(WX_CallBackDelegate callback) override;
  void ClosePopup() override;
  void CloseTweenComplete() override;

  void SetListItem();
  void ClearAllList();
  void Refresh_DailyBonusList(const std::string& typeName);
  void Refresh_Rating();
  void RefreshBadge();

  void Click_SendAll();
  void GetFriendsResponse(const std::string& data);
  void FacebookSendComplete_OneMore();
  void FacebookSendComplete();
  void Click_RecvLife_AcceptSend(const MessageList& list);
  void FacebookSendComplete_RecvLife_AcceptSend();
  void FacebookSendComplete_RecvLife();
  void Click_SendCoin_Accept(const MessageList& list);
  void FacebookSendComplete_SendCoin_Accept(const QUENLOR_Accept_Gift& answer);
  void Click_ReqLife_Send(const MessageList& list);
  void FacebookSendComplete_ReqLife_Send();
  void Click_ReqKey_Send(const MessageList& list);
  void FacebookSendComplete_ReqKey_Send();
  void Click_ReqBoost_Send(const MessageList& list);
  void FacebookSendComplete_ReqBoost_Send();
  void FacebookSendComplete_RecvBoost(const MessageList& list);
  void FacebookSendComplete_RecvBoost_Send();

  WX_MESSAGES_DERIVED(WX_Popup_MessageCenter, PopupBase,
                      {"GetFriendsResponse", &WX_Popup_MessageCenter::OnFriendList},
                      {"FacebookSendComplete", &WX_Popup_MessageCenter::FacebookSendComplete},
                      {"FacebookSendComplete_OneMore", &WX_Popup_MessageCenter::FacebookSendComplete_OneMore},
                      {"FacebookSendComplete_RecvLife_AcceptSend",
                       &WX_Popup_MessageCenter::FacebookSendComplete_RecvLife_AcceptSend},
                      {"FacebookSendComplete_ReqLife_Send", &WX_Popup_MessageCenter::FacebookSendComplete_ReqLife_Send},
                      {"FacebookSendComplete_ReqBoost_Send",
                       &WX_Popup_MessageCenter::FacebookSendComplete_ReqBoost_Send},
                      {"FacebookSendComplete_ReqKey_Send", &WX_Popup_MessageCenter::FacebookSendComplete_ReqKey_Send},
                      {"FacebookSendComplete_RecvBoost_Send",
                       &WX_Popup_MessageCenter::FacebookSendComplete_RecvBoost_Send},
                      {"FacebookSendComplete_SendCoin_Accept", &WX_Popup_MessageCenter::OnCoinAccept},
                      {"RefreshBadge", &WX_Popup_MessageCenter::RefreshBadge})

 private:
  void OnFriendList(const std::any& arg);
  void OnCoinAccept(const std::any& arg);
  void Open(WX_CallBackDelegate callback);
  engine::GameObject* Place(const std::function<engine::GameObject*(engine::GameObject*)>& make);
  void SetGrouped(const char* type, ItemType kind);
  void SetRating();
  void SetDailyBonus();
  void SetNormalSendMessage();
  void SetRatingSize();
  // Keeps the messages not of these types, and those beyond the first `most`
  // of them; returns how many went.
  int Drop(const std::vector<std::string>& types, int most = INT_MAX);
  void CreditBonusMoves(int gifts);
  // Takes the lives of the messages of this type that fit under the maximum.
  void TakeLives(const std::string& type);
  // The common end: rows rebuilt, badge, cover down, closed when empty.
  void Finish();
  void SendAllBatch();
  static std::vector<std::string> Senders(const MessageList& list);
};
