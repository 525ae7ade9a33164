/*
 * Checks the busy indicator and the loading animation on stepped frames. The static Inc and Dec
 * calls change the count of the live Indicator, and that count decides both whether the target is
 * shown and whether UI input is on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FrameFixture.h"
#include "platform/core/input/Input.h"
#include "platform/core/time/Time.h"

using frame_test::FrameTest;

TEST_F(FrameTest, IndicatorCountsBusyPeriodsAndBlocksInput) {
  auto* target = engine::GameObject::Create("Spinner");
  auto* indicator = engine::GameObject::Create("Indicator")->AddComponent<Indicator>(target);
  engine.Step();
  EXPECT_FALSE(target->activeSelf());
  Indicator::Inc();
  Indicator::Inc();
  Indicator::Dec();
  // Two up and one down leave 1, so overlapping periods keep the block until the last one ends.
  EXPECT_EQ(indicator->count.Value(), 1);
  EXPECT_TRUE(target->activeSelf());
  EXPECT_FALSE(engine::Input::UIEnabled());
  Indicator::Dec();
  Indicator::Dec();  // never below 0
  EXPECT_EQ(indicator->count.Value(), 0);
  EXPECT_FALSE(target->activeSelf());
  EXPECT_TRUE(engine::Input::UIEnabled());

  // Switched off, it forgets its count and ignores the messages.
  Indicator::Inc();
  // The count is 1 here, so switching off has to lift the input block itself.
  indicator->SetEnabled(false);
  EXPECT_TRUE(engine::Input::UIEnabled());
  Indicator::Inc();
  EXPECT_EQ(indicator->count.Value(), 0);
}

TEST_F(FrameTest, IndicatorWithoutTargetStillBlocksInput) {
  engine::GameObject::Create("Indicator")->AddComponent<Indicator>();
  engine.Step();
  Indicator::Inc();
  EXPECT_FALSE(engine::Input::UIEnabled());
  Indicator::Dec();
  EXPECT_TRUE(engine::Input::UIEnabled());
}

TEST_F(FrameTest, LoadingAnimationShowsOneFrameEveryTenthOfASecond) {
  std::vector<engine::ObjectRef> frames;
  for (const char* n : {"A", "B", "C"}) frames.emplace_back(engine::GameObject::Create(n));
  frames[1]->SetActive(false);
  engine::GameObject::Create("Ani")->AddComponent<IndicatorLoadingAni>(frames, 0.1f);
  auto shown = [&] {
    std::string s;
    for (auto& f : frames) s += f->activeSelf() ? f->name() : "-";
    return s;
  };
  engine.Step(5);
  EXPECT_EQ(shown(), "A-C");  // before the first 0.1 s, as the scene set them
  std::vector<std::string> seen;
  // At six frames per 0.1 s the changes fall on frames 6, 12, 18 and 24. The looks at frames 11,
  // 17, 23 and 29 each come one frame before the next change.
  for (int i = 0; i < 4; ++i) {
    engine.Step(6);
    seen.push_back(shown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"A--", "-B-", "--C", "A--"}));
  // With time stopped, 30 frames must not advance the animation.
  engine::Time::SetTimeScale(0);
  engine.Step(30);
  EXPECT_EQ(shown(), "A--");
  engine::Time::SetTimeScale(1);
}
