#pragma once
// Five extra moves for jewels during play, opened from the move counter.
// Unlike the other slides it comes in from the left and leaves to the
// right. The purchase and its answer are the move counter's.
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "stage/slides/SlideBlocks.h"

class WX_Slide_BuyExtraMoves : public engine::Component {
 public:
  engine::ObjectRef Main, Switch;
  SlideGoalRows mRows;
  // The buy button's price and, beside it, the jewels the player has.
  SlidePrice mPrice;
  engine::ComponentRef<engine::TextMesh> mWX_UI_Ruby;

  void ShowPopup();
  void SetClearCondition();
  void Click_Buy();
  void Click_Close();
  void ClosePopup();
  void CloseTweenComplete();
  void BroadcastMessage_ChangeOrientation();

  bool IsOpen() const { return Switch && Switch->activeSelf(); }

  WX_MESSAGES(WX_Slide_BuyExtraMoves, {"ShowPopup", &WX_Slide_BuyExtraMoves::ShowPopup},
              {"ClosePopup", &WX_Slide_BuyExtraMoves::ClosePopup}, {"Click_Buy", &WX_Slide_BuyExtraMoves::Click_Buy},
              {"Click_Close", &WX_Slide_BuyExtraMoves::Click_Close},
              {"BroadcastMessage_ChangeOrientation", &WX_Slide_BuyExtraMoves::BroadcastMessage_ChangeOrientation})
};
