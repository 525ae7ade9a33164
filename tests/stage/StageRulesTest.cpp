/*
 * Calls the stage's rule functions with plain values and compares what they return, with no scene
 * or running engine. Most tests keep their inputs in a small table and put the cases on both sides
 * of a limit, so a limit that shifts by one fails with its row named. Some functions also write
 * through an argument: the clear judgement sets a reason and the ranking update edits the list it
 * is given. Those loops therefore take each case by value, and the next row starts from untouched
 * data.
 */
#include <gtest/gtest.h>

#include "stage/WX_StageRules.h"

namespace R = WX_StageRules;

TEST(StageRules, ChapterOfAStageCountsTenStagesPerChapter) {
  // The edges lie just after a multiple of ten: stage 10 is still chapter 1 and 11 opens chapter
  // 2. Stage 0 counts as chapter 1, not 0.
  const std::pair<int, int> cases[] = {{1, 1}, {9, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {100, 10}, {0, 1}};
  for (const auto& [stage, chapter] : cases) EXPECT_EQ(R::ChapterOfStage(stage), chapter) << "stage " << stage;
}

// A boost that is off leaves a "0" in its place instead of being dropped, so the first and third
// alone give 1, 0, 3, 0.
TEST(StageRules, BoostCodesKeepTheirSlots) {
  EXPECT_EQ(R::BoostCodes(false, false, false, false), (std::array<std::string, 4>{"0", "0", "0", "0"}));
  EXPECT_EQ(R::BoostCodes(true, false, true, false), (std::array<std::string, 4>{"1", "0", "3", "0"}));
  EXPECT_EQ(R::BoostCodes(true, true, true, true), (std::array<std::string, 4>{"1", "2", "3", "4"}));
}

TEST(StageRules, JudgementReportsTheFirstGoalShort) {
  R::Goals score;
  score.ClearScoreSwitch = true;
  score.ClearScore = 1000;
  // The three goals below start as copies of the score goal, so each still asks for 1000 points.
  // Rows with 2000 points pass that part and leave the verdict to the second goal; the row with 10
  // points and all 5 candies shows that the score is still required.
  R::Goals candies = score;
  candies.ClearTargetBreak = true;
  candies.ClearTargetBreakCount = 5;
  R::Goals choco = score;
  choco.ClearQuota = true;
  choco.ClearQuotaCount = 4;
  R::Goals ice = score;
  ice.ClearTargetBring = true;
  ice.ClearTargetBringCount = 2;

  struct Case {
    const char* what;
    R::Goals goals;
    double score;
    int progress;
    bool cleared;
    int reason;
  } cases[] = {
      {"score short", score, 999, 0, false, R::Reason::ScoreShort},
      {"score reached exactly", score, 1000, 0, true, R::Reason::AllGoals},
      {"candies collected, score short", candies, 10, 5, false, R::Reason::ScoreShort},
      {"candies short", candies, 2000, 4, false, R::Reason::CandiesShort},
      {"candies done", candies, 2000, 5, true, R::Reason::AllGoals},
      {"chocolate short", choco, 2000, 3, false, R::Reason::ChocolateShort},
      {"ice creams short", ice, 2000, 1, false, R::Reason::IceCreamsShort},
      {"ice creams done", ice, 2000, 2, true, R::Reason::AllGoals},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.what);
    // One number fills all three counters, so a row need not say which goal its progress belongs
    // to.
    c.goals.CurrentBreakTargetCount = c.goals.CurrentQuotaCount = c.goals.CurrentBringTargetCount = c.progress;
    // Starts at NotJudged, so the expected reason can only come from the call.
    int reason = R::Reason::NotJudged;
    EXPECT_EQ(R::JudgeClear(c.goals, c.score, reason), c.cleared);
    EXPECT_EQ(reason, c.reason);
  }

  // A stage whose goal was never set is not judged at all.
  int reason = R::Reason::NotJudged;
  // Even 1e9 points do not clear a stage without a goal, and the reason stays NotJudged.
  EXPECT_FALSE(R::JudgeClear(R::Goals{}, 1e9, reason));
  EXPECT_EQ(reason, R::Reason::NotJudged);
}

TEST(StageRules, GoalLabelNeverShowsMoreThanTheGoal) {
  EXPECT_EQ(R::CappedProgress(3, 8), "3");
  EXPECT_EQ(R::CappedProgress(8, 8), "8");
  EXPECT_EQ(R::CappedProgress(12, 8), "8");
}

TEST(StageRules, StarsAndRewardsAtTheirPoints) {
  // The points themselves count: 599 gives no star, 600 gives the first. Past the third point it
  // stays at three.
  const std::pair<double, int> cases[] = {{0, 0}, {599, 0}, {600, 1}, {1199, 1}, {1200, 2}, {2000, 3}, {9000, 3}};
  for (const auto& [score, stars] : cases) EXPECT_EQ(R::StarsOfScore(score, 600, 1200, 2000), stars) << score;
  EXPECT_EQ(R::RewardCoin(0, 10, 20, 30), 0);
  EXPECT_EQ(R::RewardCoin(2, 10, 20, 30), 20);
  EXPECT_EQ(R::RewardCoin(3, 10, 20, 30), 30);
  // Only 1 to 3 stars pick a reward; a star count outside that range pays 0.
  EXPECT_EQ(R::RewardCoin(4, 10, 20, 30), 0);
}

TEST(StageRules, ParadeTakesThreeMovesAPassThenTheRest) {
  auto passes = [](int moves) {
    std::vector<int> balls;
    // The loop tests after the pass, so 0 moves still make one pass with 0 balls. Seven moves go
    // 7, 4, 1, 0 and give 3, 3, 1.
    do {
      const auto step = R::ParadeBatch(moves);
      balls.push_back(step.balls);
      moves = step.movesLeft;
    } while (moves > 0);
    return balls;
  };
  EXPECT_EQ(passes(7), (std::vector<int>{3, 3, 1}));
  EXPECT_EQ(passes(6), (std::vector<int>{3, 3}));
  EXPECT_EQ(passes(2), (std::vector<int>{2}));
  EXPECT_EQ(passes(0), (std::vector<int>{0}));
}

TEST(StageRules, GaugePositionsFollowTheScoreAndTheStarPoints) {
  const auto& port = R::PortraitGauge;
  const auto& land = R::LandscapeGauge;
  // The flower moves in proportion to the score over the third star point: 1500 of 3000 is half of
  // 147.8, so -227.8 + 73.9 = -153.9.
  EXPECT_FLOAT_EQ(R::FlowerX(port, 1500, 3000), -227.8f + 0.5f * 147.8f);
  EXPECT_FLOAT_EQ(R::FlowerX(port, 3000, 3000), -80.0f);
  EXPECT_FLOAT_EQ(R::FlowerX(land, 750, 3000), -52.0f + 0.25f * 104.0f);

  struct Case {
    // The mask is held within its ends: -10 points stay at the start and 99999 stop where 3000
    // does. A quarter of the way, at 750, is 38.25 in portrait and 48.25 in landscape.
    double score;
    float port, land;
  } cases[] = {{-10, 0, 21}, {0, 0, 21}, {750, 153 * 0.25f, 21 + 109 * 0.25f}, {3000, 153, 130}, {99999, 153, 130}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_NEAR(R::MaskX(port, c.score, 3000), c.port, 1e-3);
    EXPECT_NEAR(R::MaskX(land, c.score, 3000), c.land, 1e-3);
  }
}

// With a third star point of 0 there is no ratio to take, so mask and flower stay at their left
// ends whatever the score.
TEST(StageRules, GaugeWithoutAThirdStarPointStaysEmpty) {
  EXPECT_FLOAT_EQ(R::MaskX(R::PortraitGauge, 500, 0), 0);
  EXPECT_FLOAT_EQ(R::MaskX(R::LandscapeGauge, 500, 0), 21);
  EXPECT_FLOAT_EQ(R::FlowerX(R::PortraitGauge, 500, 0), -227.8f);
}

TEST(StageRules, ALifeBackNeverPassesTheMaximum) {
  EXPECT_EQ(R::LifeAfterClear(3, 5), 4);
  EXPECT_EQ(R::LifeAfterClear(4, 5), 5);
  EXPECT_EQ(R::LifeAfterClear(5, 5), 5);
  EXPECT_EQ(R::LifeAfterClear(7, 5), 7);  // bought above the maximum: kept, not cut
}

namespace {
// Each row gets 2 stars and no rank, so a rank seen later was written by the update.
std::optional<WX_RANKINFO> Ranking(std::vector<std::pair<std::string, std::string>> rows) {
  WX_RANKINFO info;
  info.RANKs.emplace();
  for (auto& [uid, score] : rows) {
    WX_RANK r;
    r.uid = uid;
    r.best_score = score;
    r.star_point = "2";
    info.RANKs->push_back(r);
  }
  return info;
}
// Writes uid:score:stars:rank for each row, with "-" for a missing rank. The ranking and its list
// must both be present.
std::string Shown(const std::optional<WX_RANKINFO>& info) {
  std::string out;
  for (const auto& r : *info->RANKs)
    out += r.uid.value_or("") + ":" + r.best_score.value_or("") + ":" + r.star_point.value_or("") + ":" +
           r.rank.value_or("-") + " ";
  return out;
}
}  // namespace

TEST(StageRules, OwnRankingRowAfterAClearedPlay) {
  struct Case {
    const char* what;
    std::optional<WX_RANKINFO> before;
    long long score;
    int stars;
    std::string after;
  };
  // A row the player already has is updated in place and nobody is numbered. A new row is placed
  // by score, 5000 between 9000 and 4000, and then the whole list gets ranks 1, 2, 3. Score and
  // stars rise separately from the stored row and never fall here: 8000 with 2 stars survives a
  // play of 5000 with 1.
  const Case cases[] = {
      {"no ranking yet", std::nullopt, 4200, 1, "me:4200:1:- "},
      {"a better score and more stars", Ranking({{"a", "9000"}, {"me", "3000"}}), 5000, 3,
       "a:9000:2:- me:5000:3:- "},
      {"a worse score keeps the best and the stars", Ranking({{"me", "8000"}}), 5000, 1, "me:8000:2:- "},
      {"no row of the player: placed by score, all numbered", Ranking({{"a", "9000"}, {"b", "4000"}}), 5000, 2,
       "a:9000:2:1 me:5000:2:2 b:4000:2:3 "},
      {"below everyone", Ranking({{"a", "9000"}}), 100, 1, "a:9000:2:1 me:100:1:2 "},
  };
  for (auto c : cases) {
    WX_StageRules::RecordOwnRanking(c.before, "me", "me", c.score, c.stars);
    EXPECT_EQ(Shown(c.before), c.after) << c.what;
  }
}
