#pragma once
// The friend pickers: choose friends and send them all one request. One
// design, four pickers (ask for lives, keys, bonus moves; invite). Names are
// placed one per frame in pages under the loading cover; a poll places the
// next page once the list is scrolled to its end. A search box narrows the
// selected tab; the send button hands the ticked ids to the social client in
// batches of at most 50, each batch's answer bringing the next.
//
// The two-tab pickers list all friends and the friends who play, two names a
// row; the bonus-moves picker has one list of one-name rows.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "economy/popups/PopupMapLock.h"
#include "economy/popups/WX_CallBackDelegate.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Routine.h"
#include "platform/toolkit/Layout.h"
#include "platform/toolkit/ScrollArea.h"
#include "platform/toolkit/TextMesh.h"
#include "platform/toolkit/TouchKeyboard.h"
#include "social/FB_Friends.h"

class WX_FriendPicker : public engine::Component {
 public:
  enum class FListType { AllFriends = 0, WobblixFriends = 1 };
  static constexpr int BatchSize = 50;
  static constexpr const char* SearchPlaceholder = "Search Friends";

  // One tab's list and rows.
  struct Tab {
    engine::ComponentRef<engine::ScrollArea> Panel_Scroll;
    engine::ComponentRef<engine::ListLayout> Layout;
    engine::ObjectRef mContent;
    engine::ObjectRef Scroll_Tumb;
    engine::ObjectRef Select;
    int MaxFriendCount = 0;
    int ViewFriendCount = 0;
    std::string saveFData;
    FB_Friends srcJsonData;
    engine::ObjectRef GetFriendsResponse_Coroutine_ClonGO;
    int GetFriendsResponse_Coroutine_Type = 1;
    bool isFind = false;
    engine::RoutineHandle poll;
    bool polling = false;
  };

  engine::ObjectRef Switch;
  engine::ObjectRef Main;
  // Makes one row under the parent (a two-name or a one-name row).
  std::function<engine::GameObject*(engine::GameObject* parent)> Prefab_Friend_slot;
  float RowHeight = 70;
  Tab tabs[2];
  engine::ObjectRef CheckAll;
  engine::ObjectRef btn_play;
  engine::ObjectRef btn_play_dis;
  bool isAllCheck = true;
  std::deque<std::string> sendIdsList;
  engine::ComponentRef<engine::TextMesh> Input_FriendName;
  engine::ComponentRef<engine::TouchKeyboard> keyboard;
  std::string inputText;
  FListType currentFListType = FListType::AllFriends;
  WX_CallBackDelegate mWX_CallBackDelegate;
  PopupMapLock* mapLock = &NoMapLock::Instance();

  bool IsOpen() const;
  Tab& Current() { return tabs[static_cast<int>(currentFListType)]; }
  // The rows of a tab, in order.
  std::vector<engine::GameObject*> Rows(FListType tab) const;

  virtual void ShowPopup();
  void ShowPopup(WX_CallBackDelegate callback);
  virtual void SetFriendList();
  virtual void GetFriendsResponse(const std::string& data);
  void Click_AllFirendsTap();
  void Click_WobblixFirendsTap();
  void GetFriendsResponse_WobblixFriends();
  void Click_SearchText();
  void SetSearchList();
  virtual void Check_CheckAll_BTEnable();
  void ClickCheckAll();
  void ClickSendButton();
  void FacebookSendComplete_OneMore();
  void FacebookSendComplete();
  void ClosePopup();
  void CloseTweenComplete();
  void ClickAskFriend() {}

  void Update() override { CheckKeyboard(); }
  void CheckKeyboard();

  WX_MESSAGES(WX_FriendPicker, {"GetFriendsResponse", &WX_FriendPicker::OnFriendList},
              {"FacebookSendComplete", &WX_FriendPicker::FacebookSendComplete},
              {"FacebookSendComplete_OneMore", &WX_FriendPicker::FacebookSendComplete_OneMore},
              {"ClosePopup", &WX_FriendPicker::ClosePopup},
              {"BroadcastMessage_ChangeOrientation", &WX_FriendPicker::BroadcastMessage_ChangeOrientation})
  void BroadcastMessage_ChangeOrientation();

 protected:
  // What each picker does its own way.
  virtual const char* PopupName() const = 0;  // event-log name
  virtual bool TwoTabs() const { return true; }
  virtual int PageSize() const { return 26; }
  virtual bool CheckPermissionFirst() const { return true; }
  virtual void SendBatch(const std::vector<std::string>& ids, bool notYet) = 0;
  // Fills a new row (or the right half of the last one) for this picker.
  virtual void BindRow(engine::GameObject* row, bool rightHalf, const FB_Friends_Data& entry) = 0;
  template <class P>
  void LabelRow(P* picker, engine::GameObject* row, bool rightHalf, const FB_Friends_Data& entry);
  // The event-log scene of the show and close records.
  virtual std::string EventScene() const { return "Scene_WorldMap"; }
  virtual bool LogsClicks() const { return false; }
  virtual bool LogsCount() const { return true; }

  void ClickRecord(const char* button);
  void StartPage(FListType tab, const std::string& data, bool isFirst);
  void ClearRows(FListType tab);
  void SlideIn();
  void SetSendEnabled(bool on);
  void SendNextBatch();
  void Tick(bool check);

 private:
  void OnFriendList(const std::any& arg);
  engine::Routine PageRoutine(FListType tab, std::string data, bool isFirst);
  engine::Routine CheckListPoint(FListType tab);
  void StopPoll(FListType tab);
  void PlaceEntry(FListType tab, const FB_Friends_Data& entry);
  void SelectTab(FListType tab);
};

class WX_Popup_AskLives : public WX_FriendPicker {
 public:
  void BindRow(engine::GameObject* row, bool rightHalf, const FB_Friends_Data& entry) override;
  static constexpr const char* ObjectName = "Popup_AskLives";

 protected:
  const char* PopupName() const override { return "PopUp_AskLives"; }
  // Its openers check the permissions themselves.
  bool CheckPermissionFirst() const override { return false; }
  bool LogsClicks() const override { return true; }
  std::string EventScene() const override;
  void SendBatch(const std::vector<std::string>& ids, bool notYet) override;
};

class WX_Popup_AskKeys : public WX_FriendPicker {
 public:
  void BindRow(engine::GameObject* row, bool rightHalf, const FB_Friends_Data& entry) override;
  static constexpr const char* ObjectName = "Popup_AskKeys";

 protected:
  const char* PopupName() const override { return "PopUp_AskKeys"; }
  void SendBatch(const std::vector<std::string>& ids, bool notYet) override;
};

class WX_Popup_InviteFriends : public WX_FriendPicker {
 public:
  void BindRow(engine::GameObject* row, bool rightHalf, const FB_Friends_Data& entry) override;
  static constexpr const char* ObjectName = "Popup_InviteFriends";
  bool findFriend = false;

  void SetFriendList() override;
  // The tree's invite list takes the place of the social network's.
  void GetFriendsResponse(const std::string& data) override;

 protected:
  const char* PopupName() const override { return "PopUp_InviteFriends"; }
  void SendBatch(const std::vector<std::string>& ids, bool notYet) override;
};

class WX_Popup_AskBonusMoves : public WX_FriendPicker {
 public:
  void BindRow(engine::GameObject* row, bool rightHalf, const FB_Friends_Data& entry) override;
  static constexpr const char* ObjectName = "Popup_AskBonusMoves";

  void Check_CheckAll_BTEnable() override;

 protected:
  const char* PopupName() const override { return "PopUp_AskBonusMoves"; }
  bool TwoTabs() const override { return false; }
  int PageSize() const override { return 25; }
  bool LogsCount() const override { return false; }
  void SendBatch(const std::vector<std::string>& ids, bool notYet) override;
};
