#pragma once
// The map's stage popup on "Popup_RankAndStage": the start view (stage, its
// stars and goals, the pre-stage boosts, Play), the success view and the
// fail view that the entry queue shows after a stage; all three show the
// stage's ranking. Play hands the stage to the
// game start.
#include <functional>
#include <string>

#include "economy/popups/WX_CallBackDelegate.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/TextMesh.h"

class WX_GameStartManager;
class WX_Bottom_Friend;

// What the stage popup needs of the pre-stage boost panel, which sits in the
// popup's "BoostPanel" place. Boosts 1 to 3 are bought with coins when
// ticked and refunded when the popup closes; 4 is the counted bonus move.
class WX_StagePopupBoosts {
 public:
  virtual ~WX_StagePopupBoosts() = default;
  virtual void Managed_Start() = 0;
  // Bought marks, prices, locks by level and the bonus-move count.
  virtual void SetItemView() = 0;
  // A remembered pick bought again without sound or coin popup when the
  // coins suffice.
  virtual void BuyRememberedSilently(int boost) = 0;
  virtual bool IsBought(int boost) const = 0;
  virtual void RefundItem_ForClosePopup() = 0;
  // Boost 1 to 3 below its unlock level: shown locked and not for sale.
  virtual void SetLocked(int boost, bool locked) = 0;
};

// Until the boost panel is joined to the popup: no boost can be picked.
class WX_NoStagePopupBoosts : public WX_StagePopupBoosts {
 public:
  void Managed_Start() override;
  void SetItemView() override;
  void BuyRememberedSilently(int boost) override;
  bool IsBought(int) const override { return false; }
  void RefundItem_ForClosePopup() override;
  void SetLocked(int boost, bool locked) override;
};

// The block puzzle's credit exchange, which the popup's four block item
// handlers send (the block puzzle sits above the map; the game hands it
// over).
class WX_BlockCreditExchange {
 public:
  virtual ~WX_BlockCreditExchange() = default;
  virtual void Request(const std::string& target_item, const std::string& target_id, const std::string& tag) = 0;
};

class WX_Popup_RankAndStage : public engine::Component {
 public:
  static constexpr const char* ObjectName = "Popup_RankAndStage";

  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef Fail_Panel, Normal_Panel, Success_Panel;
  engine::ObjectRef Main, UI_Bottom, Switch;
  int CurrentStageNum = 0;
  engine::ComponentRef<WX_GameStartManager> mGameStartManager;
  engine::ComponentRef<WX_Bottom_Friend> mWX_Bottom_Friend;
  engine::ObjectRef Img_star_full[3];
  engine::ComponentRef<engine::TextMesh> Label_StageNum;
  engine::ObjectRef Condition_1;
  engine::ComponentRef<engine::TextMesh> Label_ConditionInfo_1_2;
  engine::ObjectRef Img_clearCondition_candy_2, Img_clearCondition_choco_2, Img_clearCondition_ice_2;
  engine::ComponentRef<engine::TextMesh> Label_ConditionInfo_2_1;
  engine::ObjectRef GameClear_check_1;
  engine::ComponentRef<engine::TextMesh> GameClear_RewardCoinText, GameClear_ScoreText;
  engine::ObjectRef GameClear_Img_star_full[3];
  engine::ObjectRef Fail_checkBox_1, Fail_checkBox_2;
  engine::ObjectRef Fail_check_1, Fail_check_2, Fail_x_1, Fail_x_2;
  engine::ComponentRef<engine::TextMesh> Fail_Label_ConditionInfo_2;
  engine::ObjectRef Fail_Img_clearCondition_candy_2, Fail_Img_clearCondition_choco_2, Fail_Img_clearCondition_ice_2;
  engine::ComponentRef<engine::TextMesh> Fail_Label_Failed;
  engine::ObjectRef MyItem;
  engine::ComponentRef<engine::TextMesh> ContinueText;
  bool isTween = false;

  // The boost panel; the scene hands it over (see WX_StagePopupBoosts).
  void SetBoosts(WX_StagePopupBoosts* boosts) { mBoosts = boosts; }
  WX_StagePopupBoosts& Boosts() const { return *mBoosts; }

  void ShowPopup(int stageNum, int starCount);
  // Opening the popup at a pre-game boost stage finishes that stage's lesson.
  void FinishBoostLesson();
  void ShowSuccessPopUp(int stageNum, WX_CallBackDelegate callback);
  void ShowFailPopUp(int stageNum, WX_CallBackDelegate callback);
  // The start view again for the last played stage, keeping a closed callback.
  void ReplayShowPopUp(WX_CallBackDelegate callback = nullptr);
  void PlayGame();
  void ReturnWorldMap();
  void CloseTweenComplete();
  void Click_Continue_LevelComplete();
  void Click_Close_LevelComplete();
  void Click_CheckBox_LevelComplete_ShareCoin();
  void Click_Continue_LevelFailed();
  void Managed_Start();

  bool IsOpen() const { return Switch && Switch->activeSelf(); }

  // The goal lines of a stage record's start view, for the texts above.
  static std::string ScoreGoalText(const std::string& starPoint1);

  // The block puzzle's items, bought through its credit exchange with the
  // caller tag "Popup_RankAndStage"; reached by name, no button of this
  // popup sends them.
  void SetBlockCredit(WX_BlockCreditExchange* exchange) { mBlockCredit = exchange; }
  void BuyItem_Laddle() { BuyBlockItem("1"); }
  void BuyItem_Champagne() { BuyBlockItem("2"); }
  void BuyItem_ColorPot() { BuyBlockItem("4"); }
  void BuyItem_Whisk() { BuyBlockItem("5"); }

  WX_MESSAGES(WX_Popup_RankAndStage, {"BuyItem_Laddle", &WX_Popup_RankAndStage::BuyItem_Laddle},
              {"BuyItem_Champagne", &WX_Popup_RankAndStage::BuyItem_Champagne},
              {"BuyItem_ColorPot", &WX_Popup_RankAndStage::BuyItem_ColorPot},
              {"BuyItem_Whisk", &WX_Popup_RankAndStage::BuyItem_Whisk})

 private:
  void SlideIn();
  void OpenResultView(const engine::ObjectRef& view, int stageNum, WX_CallBackDelegate callback);
  void SetSelectBoosts();
  void SetStarCount(int count);
  void SetClearConditions(int stageNum);
  void SetSaveData_ItemCheck();
  void SetFailPopupView();
  void FillRanking(int stageNum);
  void ClearRanking();

  void BuyBlockItem(const char* targetId);

  WX_StagePopupBoosts* mBoosts = nullptr;
  WX_BlockCreditExchange* mBlockCredit = nullptr;
};
