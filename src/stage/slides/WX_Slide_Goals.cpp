/*
 * Presents the stage's goals as a timed sequence: fill and park the slide, bring it in, run the
 * caller's steps, take it away. PlayGoalsView sets the pace and calls the other methods in that
 * order. ShowPopup must come before ShowPopup_Tween, as it fills the texts, parks the panel and
 * switches it on.
 */
#include "stage/slides/WX_Slide_Goals.h"

#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "stage/slides/SlideBlocks.h"

void WX_Slide_Goals::ShowPopup() {
  SetGoalsView();
  SlidePanel::PutAt(Main.get(), 900);
  if (auto* s = Switch.get()) s->SetActive(true);
  SlideHooks::LogSlide("SlideShow", "Slide_Goals");
}

void WX_Slide_Goals::ShowPopup_Tween() {
  WX_SoundManager::PlaySound_StartSlide();
  if (auto* m = Main.get()) {
    // From wherever ShowPopup parked it.
    const float from = m->localPosition().x;
    SlidePanel::SlideIn(m, from);
  }
}

void WX_Slide_Goals::ClosePopup() {
  SlidePanel::PutAt(Main.get(), -900);
  CloseTweenComplete();
  SlideHooks::LogSlide("SlideClose", "Slide_Goals");
}

void WX_Slide_Goals::CloseTweenComplete() {
  if (auto* s = Switch.get()) s->SetActive(false);
}

void WX_Slide_Goals::SetGoalsView() {
  const SlideGoals g = SlideHooks::Stage().Goals();
  // Starts from the layout with two rows; it is undone below if there is no collection goal, so a
  // reused slide does not keep the former stage's layout.
  if (auto* c = Condition_1.get()) c->SetLocalPosition({49.14349f, -72.9491f, -1});
  if (auto* c = Condition_2.get()) c->SetActive(true);
  if (auto* l = Label_ConditionInfo_1_2.get()) l->SetText("SCORE " + SlideNumberText(g.ClearScore) + " POINTS!");

  const char* text = nullptr;
  engine::ObjectRef* icon = nullptr;
  double count = 0;
  // The first goal set wins, in the order break, bring, quota: a stage with both bring and quota
  // shows only the ice creams.
  if (g.ClearTargetBreak) {
    text = "COLLECT ALL CANDIES!";
    icon = &Img_clearCondition_candy_2;
    count = g.ClearTargetBreakCount;
  } else if (g.ClearTargetBring) {
    text = "BRING DOWN ICE CREAMS!";
    icon = &Img_clearCondition_ice_2;
    count = g.ClearTargetBringCount;
  } else if (g.ClearQuota) {
    text = "COLLECT ALL THE CHOCOLATES!";
    icon = &Img_clearCondition_choco_2;
    count = g.ClearQuotaCount;
  }
  if (!text) {
    if (auto* c = Condition_2.get()) c->SetActive(false);
    // With the second row hidden, the score row moves from x 49 to 185.
    if (auto* c = Condition_1.get()) c->SetLocalPosition({185, -72.9491f, -1});
    return;
  }
  // The pointers are compared, so only the chosen icon is on and the other two are switched off.
  for (auto* i : {&Img_clearCondition_candy_2, &Img_clearCondition_ice_2, &Img_clearCondition_choco_2})
    if (auto* o = i->get()) o->SetActive(i == icon);
  if (auto* l = Label_ConditionInfo_2_1.get()) l->SetText("X " + WX_Utils::AddZero_00(SlideNumberText(count)));
  if (auto* l = Label_ConditionInfo_2_2.get()) l->SetText(text);
}

void WX_Slide_Goals::BroadcastMessage_ChangeOrientation() { gameObject()->SetLocalScale({1, 1, 1}); }

// The steps are taken by value, so the suspended routine owns them even after the caller's list is
// gone. With two steps, the slide comes in at 0.5 s, the steps run at about 1.5 s and 2.5 s, and
// it leaves at 3.5 s.
engine::Routine WX_Slide_Goals::PlayGoalsView(std::vector<std::function<void()>> whileShown) {
  ShowPopup();
  co_await engine::WaitSeconds{0.5f};
  ShowPopup_Tween();
  for (auto& step : whileShown) {
    co_await engine::WaitSeconds{1.0f};
    step();
  }
  // With no steps this is the only wait, and the slide leaves about 1.5 s after the start.
  co_await engine::WaitSeconds{1.0f};
  ClosePopup();
}
