/*
 * Checks the goals slide shown before play: its timing and its texts. A small component runs the
 * slide's coroutine as a caller would and notes engine times, which the timeline test compares
 * with the expected schedule. The other test opens the slide directly for each kind of collection
 * goal and reads the rows.
 */
#include <functional>
#include <vector>

#include "slides_fixture.h"

namespace slides_test {
namespace {

// Plays the goals view with the stage start's one step (the board in) or a
// replay's two (the board out, then rebuilt and in), noting when each ran.
class GoalsDriver : public engine::Component {
 public:
  WX_Slide_Goals* goals = nullptr;
  std::vector<float> stepsAt;
  // Negative until the awaited view has finished, which lets a test tell that it is still running.
  float endedAt = -1;
  engine::Routine Run(int steps) {
    // Makes `steps` copies of one callback, so the size of `stepsAt` shows how many steps ran and
    // its entries show when.
    std::vector<std::function<void()>> whileShown(steps, [this] { stepsAt.push_back(engine::Time::time()); });
    co_await goals->PlayGoalsView(std::move(whileShown));
    endedAt = engine::Time::time();
  }
};

using SlideGoalsTest = SlidesTest;

TEST_F(SlideGoalsTest, TimelineSlidesInRunsItsStepsASecondApartAndClosesAfterTheLast) {
  stage().goals.ClearScore = 15000;
  stage().goals.ClearTargetBreak = true;
  stage().goals.ClearTargetBreakCount = 8;
  auto* g = set.goals;
  for (int steps : {1, 2}) {
    SCOPED_TRACE(steps);
    // A fresh driver for each round starts with no recorded steps and no end time, while the slide
    // itself is reused.
    auto* driver = g->gameObject()->AddComponent<GoalsDriver>();
    driver->goals = g;
    const float t0 = engine::Time::time();
    driver->StartRoutine(driver->Run(steps));

    EXPECT_TRUE(On(g->Switch));
    EXPECT_FLOAT_EQ(X(g->Main), 900);
    EXPECT_EQ(Text(g->Label_ConditionInfo_1_2), "SCORE 15000 POINTS!");
    // The count is padded to two digits: 8 reads "X 08", and 12 in the next test reads "X 12".
    EXPECT_EQ(Text(g->Label_ConditionInfo_2_1), "X 08");
    EXPECT_EQ(Text(g->Label_ConditionInfo_2_2), "COLLECT ALL CANDIES!");

    eng.RunSeconds(0.45f);
    EXPECT_FLOAT_EQ(X(g->Main), 900);  // parked until the slide-in
    eng.RunSeconds(0.35f);
    EXPECT_NEAR(X(g->Main), 0, 0.01);
    // Steps run at 1.5, 2.5 and so on, and the slide closes a second after the last: at 2.5 for
    // one step, 3.5 for two. With 0.8 seconds already run, the next wait stops 0.05 before closing
    // and the one after it ends 0.05 past.
    const float closesAt = 1.5f + steps;
    eng.RunSeconds(closesAt - 0.85f);
    EXPECT_TRUE(On(g->Switch));
    EXPECT_LT(driver->endedAt, 0);
    eng.RunSeconds(0.1f);
    ASSERT_EQ(driver->stepsAt.size(), static_cast<size_t>(steps));
    for (int i = 0; i < steps; ++i) EXPECT_NEAR(driver->stepsAt[i] - t0, 1.5f + i, 0.02f);
    EXPECT_FALSE(On(g->Switch));
    EXPECT_FLOAT_EQ(X(g->Main), -900);
    EXPECT_NEAR(driver->endedAt - t0, closesAt, 0.02f);
  }
}

TEST_F(SlideGoalsTest, ShowsTheFirstCollectionGoalOrCentresTheScoreRow) {
  // The first row sets both candy and chocolate to show that candy wins when several goals are on.
  struct Case {
    bool candy, ice, choco;
    const char* text;
    int icon;  // 0 candy, 1 ice cream, 2 chocolate, -1 none
  } cases[] = {
      {true, false, true, "COLLECT ALL CANDIES!", 0},
      {false, true, false, "BRING DOWN ICE CREAMS!", 1},
      {false, false, true, "COLLECT ALL THE CHOCOLATES!", 2},
      {false, false, false, "", -1},
  };
  auto* g = set.goals;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto& goals = stage().goals;
    goals.ClearTargetBreak = c.candy;
    goals.ClearTargetBring = c.ice;
    goals.ClearQuota = c.choco;
    goals.ClearTargetBreakCount = goals.ClearTargetBringCount = goals.ClearQuotaCount = 12;
    g->ShowPopup();
    // Without a collection goal the second row is hidden, so only the position of the score row is
    // left to check.
    if (c.icon < 0) {
      EXPECT_FALSE(On(g->Condition_2));
      EXPECT_FLOAT_EQ(X(g->Condition_1), 185);
      continue;
    }
    EXPECT_TRUE(On(g->Condition_2));
    EXPECT_NEAR(X(g->Condition_1), 49.14349, 1e-4);
    EXPECT_EQ(Text(g->Label_ConditionInfo_2_2), c.text);
    EXPECT_EQ(Text(g->Label_ConditionInfo_2_1), "X 12");
    // The same slide is reopened for each case, so icons left on by the previous one must be
    // switched off.
    EXPECT_EQ(On(g->Img_clearCondition_candy_2), c.icon == 0);
    EXPECT_EQ(On(g->Img_clearCondition_ice_2), c.icon == 1);
    EXPECT_EQ(On(g->Img_clearCondition_choco_2), c.icon == 2);
  }
}

}  // namespace
}  // namespace slides_test
