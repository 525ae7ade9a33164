/*
 * Covers the two slides that close a stage: the failed one, which ends the stage by itself after a
 * delay, and the level-complete one, which counts the score up, fires bursts and calls back when
 * closed. Timing is checked by running the engine to just before and just after an event.
 */
#include "slides_fixture.h"

namespace slides_test {
namespace {

using SlidesResultTest = SlidesTest;

TEST_F(SlidesResultTest, DeadBoardShowsTheFailedSlideThenEndsTheStageOnce) {
  stage().score = 4321;
  stage().goals.ClearTargetBreak = true;
  stage().goals.ClearTargetBreakCount = 9;
  auto* f = set.gameFailed;
  f->ShowPopup();
  EXPECT_TRUE(f->IsOpen());
  // The two waits bracket the automatic close: still open at 2.1 seconds, gone by 2.25.
  eng.RunSeconds(2.1f);
  EXPECT_TRUE(f->IsOpen());
  EXPECT_TRUE(gameEnds.empty());
  eng.RunSeconds(0.15f);
  EXPECT_FALSE(f->IsOpen());
  EXPECT_EQ(WX_GamePlayDatas::Is_Success_GamePlay, -2);
  EXPECT_EQ(gameEnds, std::vector<std::string>{"7 fail 4321 key-7"});
  EXPECT_EQ(moves, std::vector<std::string>{"WorldMap"});
  // Running on shows that the timed ending does not fire a second time.
  eng.RunSeconds(3);
  EXPECT_EQ(gameEnds.size(), 1u);
}

TEST_F(SlidesResultTest, FailedSlideCentresAScoreOnlyRowAndRestoresTheCounts) {
  auto& r = set.gameFailed->mRows;
  set.gameFailed->ShowPopup();
  EXPECT_NEAR(X(r.Condition_1), 136.308, 1e-4);
  EXPECT_FALSE(On(r.Condition_2_Label_slash_2));
  // The first ShowPopup hid the parts of the second row; reopening with a goal must switch them on
  // again and move the score row back to 0.
  stage().goals.ClearTargetBreak = true;
  set.gameFailed->ShowPopup();
  EXPECT_FLOAT_EQ(X(r.Condition_1), 0);
  EXPECT_TRUE(On(r.Condition_2_Label_slash_2));
  EXPECT_TRUE(On(r.Condition_2_img_checkbox2));
  EXPECT_TRUE(r.Condition_2_Label_ConditionInfo_2_1->gameObject()->activeSelf());
}

TEST_F(SlidesResultTest, CountUpReachesTheScoreInFortySteps) {
  // Step k shows score * (k + 1) / 40 rounded down: 12345 / 40 gives 308, twice that gives 617,
  // and step 39 reaches the full score.
  EXPECT_EQ(WX_Slide_LevelComp::CountUpText(12345, 0), "308");
  EXPECT_EQ(WX_Slide_LevelComp::CountUpText(12345, 1), "617");
  EXPECT_EQ(WX_Slide_LevelComp::CountUpText(12345, 39), "12,345");
  EXPECT_EQ(WX_Slide_LevelComp::CountUpText(0, 20), "0");

  stage().score = 12345;
  stage().flowers = 1;
  auto* l = set.levelComplete;
  l->Managed_Start();
  // The label starts empty, which lets the sampling loop skip frames before the count begins.
  EXPECT_EQ(Text(l->Label_Score), "");
  int closed = 0;
  l->ShowPopup([&] { ++closed; });
  // One flower lights one full star; the empty stars stay on in all three places.
  EXPECT_TRUE(On(l->Img_star01_full));
  EXPECT_FALSE(On(l->Img_star02_full) || On(l->Img_star03_full));
  EXPECT_TRUE(On(l->Img_star01_empty) && On(l->Img_star02_empty) && On(l->Img_star03_empty));

  // Each step's text, sampled every frame once the slide is in.
  std::vector<std::string> seen;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    eng.Step();
    const std::string t = Text(l->Label_Score);
    // Only changes are kept, so a text held over several frames counts once. Two steps falling in
    // one frame would lose a text and break the total of 41.
    if (!t.empty() && (seen.empty() || seen.back() != t)) seen.push_back(t);
  }
  ASSERT_EQ(seen.size(), 41u);  // "0" then forty steps
  EXPECT_EQ(seen[0], "0");
  EXPECT_EQ(seen[1], "308");
  EXPECT_EQ(seen[40], "12,345");
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(On(l->Ani_fireWork[k])) << k;

  l->ClosePopup();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(l->IsOpen());
}

TEST_F(SlidesResultTest, FireworksGoOffHalfASecondApart) {
  auto* l = set.levelComplete;
  l->ShowPopup([] {});
  eng.RunSeconds(0.25f);  // in place: the first burst
  EXPECT_TRUE(On(l->Ani_fireWork[0]));
  EXPECT_FALSE(On(l->Ani_fireWork[1]));
  // At 0.75 seconds the second burst has gone off and the third has not.
  eng.RunSeconds(0.5f);
  EXPECT_TRUE(On(l->Ani_fireWork[1]));
  EXPECT_FALSE(On(l->Ani_fireWork[2]));
}

}  // namespace
}  // namespace slides_test
