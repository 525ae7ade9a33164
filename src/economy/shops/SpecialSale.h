#pragma once
// The special sale: a map button shown while the game data's special offer
// is open and the player has reached level 25, and the popup it opens with
// the time left and the bundle to buy. The map's entry queue opens the
// popup too, after loading and after some stages. Outside the offer's
// window the popup neither opens nor sells.
#include <cstdint>
#include <string>

#include "economy/rewards/TimedEvents.h"
#include "services/IapManager.h"
#include "platform/toolkit/TextMesh.h"

class WX_UI_Coin;

class PopupSepcialSummerSale : public PopupEventBase, public UnibillPurchaseTarget {
 public:
  engine::ComponentRef<engine::TextMesh> TextReaminEventTime;
  engine::ComponentRef<WX_UI_Coin> UICoin;
  engine::ComponentRef<EventButtonBase> ButtonSepcialSaleScript;
  int purchaseItemId = 8;
  static constexpr int mGameFailCountForShowPopup = 3;
  static constexpr const char* mStartShowPopupLevel = "25";

  static bool IsExistEventElement();
  // The offer exists and the game clock is inside its window.
  static bool IsOfferOpen();
  static bool CheckConditionCommon();
  static bool CheckConditionAfterLoading() { return CheckConditionCommon(); }
  // Asked once per return from a stage: it counts the out-of-moves results.
  static bool CheckConditionAfterGame();

  using PopupEventBase::ShowPopup;
  void ShowPopup(WX_CallBackDelegate callback) override;
  void ClosePopup() override;
  void ClickButtonBuy();
  void BuyItem() override;
  void OnDestroy() override;

  static void Reset() { mGameFailCount = 0; }
  static constexpr const char* EndedText = "THIS SALE HAS ENDED";

 private:
  static int mGameFailCount;
};
