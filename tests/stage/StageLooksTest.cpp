// What a player sees of a stage: the top bar's score clear of the gauge's
// stars, the goals slide's two goals apart, the ice creams' exits clear of
// the booster bar.
#include <gtest/gtest.h>

#include "board/WX_GamePlayDatas.h"
#include "platform/core/draw/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/DrawnExtent.h"
#include "stage/StageScene.h"
#include "stage/WX_GamePlay.h"
#include "stage/WX_GameScoreManager.h"
#include "stage/WX_ScoreBox.h"
#include "stage/slides/WX_Slide_Goals.h"

namespace {

using engine::test::DrawnExtent;
using stage_test::StagePlan;
using stage_test::StageScene;

// Measures the drawn rectangles of a running stage and checks that parts which must stay apart do
// not overlap and that others lie inside the screen or their band. DrawnExtent turns an object
// into a rectangle, and Overlaps and Inside compare them. The tests that measure text install a
// real renderer before entering the stage, because label widths depend on it. Coordinates have
// their origin at the centre, so the screen runs from -320 to 320 and from -480 to 480.
TEST(StageLooks, TheTopBarKeepsTheScoreClearOfTheGaugeAndItsStarsWhereverAStarSits) {
  StageScene s;
  engine::Engine::SetRenderer(engine::BackendRenderer::Create({}));  // text measured as drawn
  StagePlan plan;
  plan.rows = stage_test::StripedBoard("01 01 01 04 05 06 02");
  s.SetStages({plan});
  ASSERT_TRUE(s.Enter(1));
  auto& score = s.Score();
  auto* box = s.gamePlay->mWX_ScoreBox;
  auto* top = s.gamePlay->Top_Port.get();
  ASSERT_TRUE(box && top);
  // Finds and measures the part anew on each call, since a label's width changes with its text. A
  // part without an extent fails the test but yields a default rectangle, so the remaining checks
  // still run.
  auto part = [&](const char* name) {
    auto* go = top->FindChild(name);
    EXPECT_NE(go, nullptr) << name;
    const auto e = DrawnExtent(go);
    EXPECT_TRUE(e) << name;
    return e.value_or(engine::test::Extent{});
  };
  const engine::test::Extent screen{-320, -480, 320, 480};
  // The shortest count and a six-digit one, since a label that fits at "0" may grow into its
  // neighbours.
  for (int points : {0, 999999}) {
    score.SetCurrentScore(points);
    SCOPED_TRACE(score.Label_Score_Count->text());
    const auto caption = part("Label_Score_Caption"), count = part("Label_Score_Count");
    EXPECT_FALSE(caption.Overlaps(count));
    for (const auto& e : {caption, count}) {
      EXPECT_TRUE(e.Inside(screen));
      EXPECT_FALSE(e.Overlaps(part("Gauge_Back")));
      EXPECT_FALSE(e.Overlaps(part("Moves")));
      EXPECT_FALSE(e.Overlaps(part("Goal_Back")));
    }
    // A star anywhere from the gauge's start to its end.
    for (int p1 = 0; p1 <= 100; p1 += 5) {
      // With the third point at 100, p1 is a percentage of the gauge. At 50 the star stands
      // halfway along it, at -227.8 + 0.5 * 147.8 = -153.9.
      box->SetFlowerPos(p1, 100, 100);
      const auto star = DrawnExtent(box->Flower_01.get());
      ASSERT_TRUE(star);
      EXPECT_FALSE(star->Overlaps(count)) << "star at " << p1 << "%";
      EXPECT_FALSE(star->Overlaps(caption)) << "star at " << p1 << "%";
    }
  }
}

TEST(StageLooks, TheGoalsSlideKeepsEachOfTwoGoalsToItsOwnHalf) {
  StageScene s;
  engine::Engine::SetRenderer(engine::BackendRenderer::Create({}));  // text measured as drawn
  StagePlan plan;
  plan.rows = stage_test::StripedBoard("01 01 01 04 05 06 02");
  plan.mission = "9";  // the longest goal text, beside a five-digit score
  plan.target = 9;
  plan.p1 = 44250;
  s.SetStages({plan});
  ASSERT_TRUE(s.Enter(1));
  auto* goals = engine::GameObject::FindObjectOfType<WX_Slide_Goals>();
  ASSERT_NE(goals, nullptr);
  // The first label holds the score goal and the second the mission, and both are measured with
  // the longest texts this plan gives.
  const auto score = DrawnExtent(goals->Label_ConditionInfo_1_2->gameObject());
  const auto mission = DrawnExtent(goals->Label_ConditionInfo_2_2->gameObject());
  ASSERT_TRUE(score && mission);
  EXPECT_EQ(goals->Label_ConditionInfo_2_2->text(), "COLLECT ALL THE CHOCOLATES!");
  EXPECT_FALSE(score->Overlaps(*mission));
  // On the band, which spans the screen.
  const auto band = DrawnExtent(goals->Main->FindChild("Band"));
  ASSERT_TRUE(band);
  EXPECT_TRUE(score->Inside(*band));
  EXPECT_TRUE(mission->Inside(*band));
}

TEST(StageLooks, TheIceCreamExitsShowAboveTheBoosterBar) {
  StageScene s;
  StagePlan plan;
  plan.rows = stage_test::StripedBoard("01 01 01 04 05 06 02");
  plan.rows[2] = "06 TD 03 04 05 06 02";
  plan.mission = "5";
  plan.target = 1;
  s.SetStages({plan});
  ASSERT_TRUE(s.Enter(1));
  auto* canvas = engine::GameObject::Find("BringDownPointCanvas");
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(canvas->children().size(), 7u);  // the whole bottom row
  // The bar's four rectangles are collected once and then compared with every exit mark, 28 pairs
  // in all.
  std::vector<engine::test::Extent> bar;
  for (const char* name : {"Bar_Back", "Slot_WX_BT_Itm_hammer", "Slot_WX_BT_Itm_wand", "Slot_WX_BT_Itm_swap"}) {
    auto* go = engine::GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    // A slot's button face is its first sprite.
    if (!go->GetComponent<engine::Sprite>()) go = go->children().front()->children().front();
    bar.push_back(*DrawnExtent(go));
  }
  const engine::test::Extent screen{-320, -480, 320, 480};
  for (auto* mark : canvas->children()) {
    const auto e = DrawnExtent(mark);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->Inside(screen));
    // The mark's x is printed on failure to tell which column's exit runs into the bar.
    for (const auto& b : bar) EXPECT_FALSE(e->Overlaps(b)) << mark->position().x;
  }
}

}  // namespace
