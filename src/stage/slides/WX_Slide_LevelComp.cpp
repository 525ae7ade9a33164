/*
 * Runs the popup as a chain of callbacks and routines. Open sets the stars, stores the callback
 * and slides the panel in; the end of the slide calls TweenComplete, which starts the count-up,
 * and the count-up starts the fireworks beside it. ClosePopup moves the panel away, switches it
 * off and only then calls the stored callback.
 */
#include "stage/slides/WX_Slide_LevelComp.h"

#include <cmath>

#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "stage/slides/SlideBlocks.h"

void WX_Slide_LevelComp::Managed_Start() { SetText(""); }

void WX_Slide_LevelComp::SetText(const std::string& s) {
  if (auto* l = Label_Score.get()) l->SetText(s);
}

std::string WX_Slide_LevelComp::CountUpText(long long score, int step) {
  // The 40.0 must equal CountSteps. Score 1234 gives 30.85 at step 0, shown as 30, and reaches
  // 1234 at step 39.
  const double share = static_cast<double>(static_cast<float>(score)) / 40.0 * (step + 1);
  return WX_Utils::AddComma(std::to_string(static_cast<long long>(std::trunc(share))));
}

void WX_Slide_LevelComp::ShowPopup(WX_CallBackDelegate callback) { Open(std::move(callback), true); }
void WX_Slide_LevelComp::ShowPopup() { Open({}, false); }

void WX_Slide_LevelComp::Open(WX_CallBackDelegate callback, bool withSound) {
  for (auto& f : Ani_fireWork)
    if (auto* o = f.get()) o->SetActive(false);
  if (withSound) WX_SoundManager::PlaySound_GameSuccess();
  const int stars = SlideHooks::Stage().GetFlowrCountOfScore();
  // A count outside 0 to 3 leaves the stars as they were. With 2, the first two full stars go on
  // and the third off.
  if (stars >= 0 && stars <= 3) {
    engine::ObjectRef* full[3] = {&Img_star01_full, &Img_star02_full, &Img_star03_full};
    engine::ObjectRef* empty[3] = {&Img_star01_empty, &Img_star02_empty, &Img_star03_empty};
    for (int k = 0; k < 3; ++k) {
      if (auto* o = full[k]->get()) o->SetActive(k + 1 <= stars);
      if (auto* o = empty[k]->get()) o->SetActive(true);
    }
  }
  mWX_CallBackDelegate = std::move(callback);
  // Routines of an earlier opening would otherwise go on writing to the same label and fireworks.
  StopRoutine(counting_);
  StopRoutine(fireworks_);
  if (auto* s = Switch.get()) s->SetActive(true);
  SlidePanel::SlideIn(Main.get(), 900, [this] { TweenComplete(); });
  SlideHooks::LogSlide("SlideShow", "Slide_LevelComplete");
}

void WX_Slide_LevelComp::TweenComplete() { counting_ = StartRoutine(TweenComplete_Coroutine()); }

engine::Routine WX_Slide_LevelComp::TweenComplete_Coroutine() {
  fireworks_ = StartRoutine(StartFireWorks());
  SetText("0");
  if (auto* a = LevelCompleteScoreAnim.get()) a->Play("Anim_LevelCompleteScore");
  // The score is read once: it does not change after the stage is cleared.
  const long long score = SlideHooks::Stage().CurrentScore();
  for (int i = 0; i < CountSteps; ++i) {
    co_await engine::WaitSeconds{StepSeconds};
    SetText(CountUpText(score, i));
  }
  // The steps pass through float, which can round scores above 16,777,216, so the exact integer is
  // written last.
  SetText(WX_Utils::AddComma(std::to_string(score)));
  if (auto* a = LevelCompleteScoreAnim.get()) a->Play("Anim_LevelCompleteIdle");
}

engine::Routine WX_Slide_LevelComp::StartFireWorks() {
  for (int k = 0; k < 5; ++k) {
    // The first goes off at once and the fifth 2 s later, about when the count ends.
    if (k > 0) co_await engine::WaitSeconds{0.5f};
    if (auto* o = Ani_fireWork[k].get()) {
      o->SetActive(true);
      if (auto* a = o->GetComponent<engine::Animator>()) a->Play("ani_fireWork");
    }
  }
}

void WX_Slide_LevelComp::ClosePopup() {
  SlidePanel::PutAt(Main.get(), -900);
  CloseTweenComplete();
  SlideHooks::LogSlide("SlideClose", "Slide_LevelComplete");
}

void WX_Slide_LevelComp::CloseTweenComplete() {
  if (auto* s = Switch.get()) s->SetActive(false);
  if (mWX_CallBackDelegate) {
    // The copy keeps the running callback alive if it opens the popup again and so replaces the
    // member.
    auto cb = mWX_CallBackDelegate;
    cb();
  }
}

void WX_Slide_LevelComp::BroadcastMessage_ChangeOrientation() { gameObject()->SetLocalScale({1, 1, 1}); }
