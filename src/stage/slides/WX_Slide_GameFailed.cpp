/*
 * Ends the stage after a dead board. The plain ShowPopup chains the slide-in, a timed wait and
 * ClosePopup; the overload with a callback stays until something closes it. Both ways meet in
 * CloseTweenComplete, which hides the slide, runs the callback and reports the failure.
 */
#include "stage/slides/WX_Slide_GameFailed.h"

#include "app/ui/WX_SoundManager.h"

void WX_Slide_GameFailed::ShowPopup() {
  WX_SoundManager::PlaySound_MissionContinue();
  SetClearCondition();
  mWX_CallBackDelegate = nullptr;
  closeType = 0;
  // One end per dead board: a reopen restarts the wait instead of adding one.
  StopRoutine(closing_);
  if (auto* s = Switch.get()) s->SetActive(true);
  // The wait starts from the slide-in's completion, so the time of the slide-in is not taken from
  // the two seconds.
  SlidePanel::SlideIn(Main.get(), 900, [this] { ShowPopup_Complete(); });
  SlideHooks::LogSlide("SlideShow", "Slide_GameFailed");
}

void WX_Slide_GameFailed::ShowPopup(WX_CallBackDelegate callback) {
  WX_SoundManager::PlaySound_MissionContinue();
  mWX_CallBackDelegate = std::move(callback);
  closeType = 0;
  // A wait left from a timed opening would otherwise close this one, which is meant to stay.
  StopRoutine(closing_);
  if (auto* s = Switch.get()) s->SetActive(true);
  SlidePanel::SlideIn(Main.get(), 900);
  SlideHooks::LogSlide("SlideShow", "Slide_GameFailed");
}

void WX_Slide_GameFailed::ShowPopup_Complete() { closing_ = StartRoutine(ShowPopup_Complete_Coroutine()); }

engine::Routine WX_Slide_GameFailed::ShowPopup_Complete_Coroutine() {
  co_await engine::WaitSeconds{2.0f};
  ClosePopup();
}

void WX_Slide_GameFailed::SetClearCondition() {
  mRows.SetClearCondition(SlideHooks::Stage().Goals(), SlideHooks::Stage().CurrentScore(), 136.308f);
}

void WX_Slide_GameFailed::ClosePopup() {
  SlidePanel::PutAt(Main.get(), -900);
  CloseTweenComplete();
  SlideHooks::LogSlide("SlideClose", "Slide_GameFailed");
}

void WX_Slide_GameFailed::CloseTweenComplete() {
  if (auto* s = Switch.get()) s->SetActive(false);
  if (mWX_CallBackDelegate) {
    // The callback runs from a copy, so it may replace the member, and it finishes before the
    // stage is ended.
    auto cb = mWX_CallBackDelegate;
    cb();
  }
  SlideHooks::EndStageFailed(-2);
}

void WX_Slide_GameFailed::BroadcastMessage_ChangeOrientation() { gameObject()->SetLocalScale({1, 1, 1}); }
