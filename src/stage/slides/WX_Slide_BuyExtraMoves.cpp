/*
 * Shows the goals, the price and the jewel balance on a slide that offers extra moves during play.
 * Its buy button only passes the click on to the stage. ShowPopup refreshes everything before the
 * slide comes in, and closing moves it away at once and switches it off.
 */
#include "stage/slides/WX_Slide_BuyExtraMoves.h"

#include "app/ui/WX_SoundManager.h"
#include "stage/slides/Slide_NoMoreMoves.h"

void WX_Slide_BuyExtraMoves::ShowPopup() {
  WX_SoundManager::PlaySound_PopUpOpenClose();
  SetClearCondition();
  // Read again at each opening, since the balance may have changed since the last one.
  SlideExchange::ShowPrice(mPrice);
  SlideExchange::RefreshJewelLabel(mWX_UI_Ruby);
  if (auto* s = Switch.get()) s->SetActive(true);
  SlidePanel::SlideIn(Main.get(), -900);
  SlideHooks::LogSlide("SlideShow", "Slide_BuyExtraMoves");
}

void WX_Slide_BuyExtraMoves::SetClearCondition() {
  mRows.SetClearCondition(SlideHooks::Stage().Goals(), SlideHooks::Stage().CurrentScore(), std::nullopt);
}

void WX_Slide_BuyExtraMoves::Click_Buy() {
  WX_SoundManager::PlaySound_ButtonClick();
  // The slide stays open here; this handler neither waits for an answer nor closes it.
  SlideHooks::Stage().Click_5MovesItem();
  SlideHooks::LogClick("Slide_BuyExtraMoves", "Button_BuyItem");
}

void WX_Slide_BuyExtraMoves::Click_Close() {
  WX_SoundManager::PlaySound_ButtonClick();
  ClosePopup();
}

void WX_Slide_BuyExtraMoves::ClosePopup() {
  WX_SoundManager::PlaySound_PopUpOpenClose();
  SlidePanel::PutAt(Main.get(), 900);
  // No tween runs on the way out, so the completion step is called directly.
  CloseTweenComplete();
  SlideHooks::LogSlide("SlideClose", "Slide_BuyExtraMoves");
}

void WX_Slide_BuyExtraMoves::CloseTweenComplete() {
  if (auto* s = Switch.get()) s->SetActive(false);
}

void WX_Slide_BuyExtraMoves::BroadcastMessage_ChangeOrientation() { gameObject()->SetLocalScale({1, 1, 1}); }
