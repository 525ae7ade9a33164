#pragma once
// The special sale: a map button shown while the game data's special offer
// is open and the player has reached level 25, and the popup it opens with
// the time left and the bundle to buy. The map's entry queue opens the
// popup too, after loading and after some stages.
#include <cstdint>
#include <string>

#include "economy/PopupBase.h"
#include "services/IapManager.h"
#include "platform/core/Routine.h"
#include "platform/toolkit/TextMesh.h"

class PopupEventBase;
class WX_UI_Coin;

class EventButtonBase : public engine::Component {
 public:
  std::string startDate, endDate, remainTime;
  engine::ComponentRef<PopupEventBase> PopupEventBaseScript;
  std::string mStartShowPopupLevel = "25";

  void Awake() override { SetButtonState(); }
  // Shown or hidden by the offer's window and the player's level.
  virtual void SetButtonState();
  bool CheckShowButton();
  void ClickButton();

 private:
  // Only hides: once the window closes, within a second.
  engine::Routine CheckEventTime_Coroutine();
  engine::RoutineHandle mCheck{};
};

class ButtonSpecialSale : public EventButtonBase {};

class PopupEventBase : public PopupBase {
 public:
  std::string StartDate, EndDate, RemainTime;

  using PopupBase::ShowPopup;
  void ShowPopup(WX_CallBackDelegate callback) override { PopupBase::ShowPopup(std::move(callback)); }
  static bool IsEventTime() { return true; }
};

class PopupSepcialSummerSale : public PopupEventBase, public UnibillPurchaseTarget {
 public:
  engine::ComponentRef<engine::TextMesh> TextReaminEventTime;
  engine::ComponentRef<WX_UI_Coin> UICoin;
  engine::ComponentRef<EventButtonBase> ButtonSepcialSaleScript;
  int purchaseItemId = 8;
  static constexpr int mGameFailCountForShowPopup = 3;
  static constexpr const char* mStartShowPopupLevel = "25";

  static bool IsExistEventElement();
  static bool CheckConditionCommon();
  static bool CheckConditionAfterLoading() { return CheckConditionCommon(); }
  // Asked once per return from a stage: it counts the out-of-moves results.
  static bool CheckConditionAfterGame();
  // "02 DAYS 05 : 07"; a negative span reads as zero.
  static std::string RemainText(std::int64_t ticks);

  using PopupEventBase::ShowPopup;
  void ShowPopup(WX_CallBackDelegate callback) override;
  void ClosePopup() override;
  void ClickButtonBuy();
  void BuyItem() override;
  void OnDestroy() override;

  static void Reset() { mGameFailCount = 0; }

 private:
  static int mGameFailCount;
};
