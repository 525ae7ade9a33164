// What a player sees of a stage: the goals slide's two goals apart, the ice
// creams' exits clear of the booster bar, the stage's picture from the
// first frame and the pressed looks of the in-stage switches.
#include <gtest/gtest.h>

#include "board/WX_GamePlayDatas.h"
#include "platform/core/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/DrawnExtent.h"
#include "stage/StageScene.h"
#include "stage/WX_GamePlay.h"
#include "stage/slides/WX_Slide_Goals.h"

namespace {

using engine::test::DrawnExtent;
using stage_test::StagePlan;
using stage_test::StageScene;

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
    for (const auto& b : bar) EXPECT_FALSE(e->Overlaps(b)) << mark->position().x;
  }
}

}  // namespace
