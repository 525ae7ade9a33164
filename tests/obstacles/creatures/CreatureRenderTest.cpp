// The creatures at moments of their phases as the game draws them, each
// picture free of missing sprites and error lines:
// WOBBLIX_CREATURE_SHOTS=<folder> keeps them for a look at the art.
#include <gtest/gtest.h>

#include <string>

#include "CreatureBoard.h"
#include "platform/core/PictureCheck.h"

namespace {

using namespace creature_test;

TEST(CreatureRender, MomentsOfEachCreaturesPhaseToPictures) {
  CreatureBoard b({{0, 6, "^0"}, {1, 6, "82"}, {3, 7, "p0"}, {5, 8, ")2"}, {1, 5, "f0"}, {4, 5, "h0"},
                   {1, 2, "q0"}, {3, 3, "(3"}, {6, 1, ")7"}, {5, 3, "d0"}, {0, 3, ")0"}});
  engine::test::PictureCheck pics("WOBBLIX_CREATURE_SHOTS");
  ASSERT_TRUE(pics.Ready());
  int n = 0;
  auto shot = [&](const std::string& name) { pics.Shot(std::to_string(n++) + "_" + name, [&] { b.engine.Step(); }); };
  WX_ObstacleManagers& o = b.o();
  b.engine.Step(30);
  shot("start");
  o.mGhost.Stun(1, 2);
  o.mSnowBomb.CheckSnowBomb(5, 4);
  shot("stunned_and_punched");
  b.Cell(1, 5).JubbetLevel = 5;
  // Two turns: the second fires the 2-turn cannons; a picture every 0.2 s.
  for (int turn = 1; turn <= 2; ++turn) {
    b.stage->mMover->MoveJubbet();
    for (int k = 0; k < 30 && b.stage->mMover->IsTurnRunning(); ++k) {
      // Finer at first: the spider's thread and crawl are quick.
      b.engine.RunSeconds(k < 12 ? 0.05f : 0.2f);
      shot("turn" + std::to_string(turn) + "_" + std::to_string(k) + "");
    }
    ASSERT_TRUE(b.RunUntilIdle());
  }
  shot("end");
}

}  // namespace
