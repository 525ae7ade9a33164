// A played stage from its start to the level-complete slide, each moment
// free of missing sprites, error lines and texts out of their panels; set
// WOBBLIX_STAGE_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include "app/FakeAppNeighbours.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/core/PictureCheck.h"
#include "stage/StageScene.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GamePlay.h"
#include "stage/WX_GameScoreManager.h"

namespace stage_test {
namespace {

TEST(StageScreensTest, AStageRendersFromStartToTheParade) {
  // The game's analytics, which the stage fixture does not join.
  app_test::FakeAppNeighbours app;
  StageScene s;
  app.Join();
  engine::test::PictureCheck pics("WOBBLIX_STAGE_SHOTS");
  ASSERT_TRUE(pics.Ready());
  auto shot = [&](const std::string& name) { pics.Shot(name, [&] { s.eng.Step(); }); };

  StagePlan plan;
  plan.rows = StripedBoard("TT 01 01 01 01 06 02");
  plan.mission = "3";
  plan.target = 1;
  plan.moves = 9;
  plan.p1 = 1000;
  plan.p2 = 2500;
  plan.p3 = 6000;
  s.SetStages({plan});
  ASSERT_TRUE(s.Enter(1));
  shot("stage_start");
  s.Clear().Add1_CurrentBreakTargetCount();
  ASSERT_TRUE(s.Line({{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  s.eng.RunSeconds(0.3f);
  shot("stage_clearing");
  s.eng.RunSeconds(0.9f);
  shot("stage_parade_finale");
  s.eng.RunSeconds(2.6f);
  shot("stage_parade_balls");
  ASSERT_TRUE(s.eng.StepUntil([] { return WX_GamePlayDatas::Is_Success_GamePlay == 1; }, 60 * 60));
  s.eng.RunSeconds(2.5f);
  shot("stage_level_complete");
}

}  // namespace
}  // namespace stage_test
