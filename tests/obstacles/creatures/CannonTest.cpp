/*
 * Checks how cannons charge, fire and finish, first through the static rules NextTurn and Ray,
 * then on whole boards. A board is built from cells given as column, row and code, and each
 * AddTurn is run to its end before anything is asserted. Results are read from the cells, from the
 * cannon manager's counters and from the calls counted by the board's fake. The counters carry
 * over from phase to phase, so the number of AddTurn runs before a check decides which kind fires.
 */
#include <gtest/gtest.h>

#include "CreatureBoard.h"
#include "board/WX_Jubbet_Mover.h"
#include "board/WX_RotatorManager.h"
#include "obstacles/creatures/SpiderManager.h"
#include "platform/toolkit/ClipPlayer.h"

namespace {

using namespace creature_test;
using Turn = CannonManager::TurnType;

// Shoot is followed by Shoot: NextTurn never wraps to Turn_1 by itself. The board tests see the
// counter back at Turn_1 only once a shot has been carried out.
TEST(CannonRules, CountersChargeToTheShotOfTheirKind) {
  struct Case {
    int kind;
    std::vector<Turn> after;
  };
  const Case cases[] = {
      {3, {Turn::Turn_2, Turn::Turn_3, Turn::Shoot, Turn::Shoot}},
      {2, {Turn::Turn_2, Turn::Shoot, Turn::Shoot}},
  };
  for (const Case& c : cases) {
    Turn t = Turn::Turn_1;
    for (Turn want : c.after) {
      // The result is fed back in, so each expected value depends on the steps before it.
      t = CannonManager::NextTurn(t, c.kind);
      EXPECT_EQ(t, want) << "kind " << c.kind;
    }
  }
}

// The cannon's own cell counts as the first of the ray, and rows grow upwards. From (2, 3) up to
// row 8 is therefore 6 cells, and down to row 0 is 4.
TEST(CannonRules, ARayRunsFromTheCannonsCellToTheEdgeOfItsDirection) {
  BoardFixture::ResetAll();
  struct Case {
    JC dir;
    Data_JubbetPos first, last;
    std::size_t length;
  };
  const Case cases[] = {
      {JC::CANON_UP, {2, 3}, {2, 8}, 6},
      {JC::CANON_DOWN, {2, 3}, {2, 0}, 4},
      {JC::CANON_LEFT, {2, 3}, {0, 3}, 3},
      {JC::CANON_RIGHT, {2, 3}, {6, 3}, 5},
      {JC::RED, {}, {}, 0},  // a cell that lost its cannon fires nothing
  };
  for (const Case& c : cases) {
    const auto ray = CannonManager::Ray(2, 3, c.dir);
    ASSERT_EQ(ray.size(), c.length) << static_cast<int>(c.dir);
    // front() and back() need a non-empty ray, so the case without a cannon ends at its length
    // check.
    if (ray.empty()) continue;
    EXPECT_EQ(ray.front(), c.first);
    EXPECT_EQ(ray.back(), c.last);
  }
}

// A 3-turn cannon at the bottom pointing up, with one of each kind of cell
// on its ray.
std::vector<Code> RayBoard(const char* cannon) {
  // Rows 1 and 8 of the column are not listed; the test relies on row 1 being a plain piece and
  // makes row 8 magic itself.
  return {{3, 0, cannon}, {3, 2, "s0"}, {3, 3, "21"}, {3, 4, "82"}, {3, 5, "(3"}, {3, 6, "q0"}, {3, 7, "m0"}};
}

TEST(Cannon, ThreeTurnCannonsFireAtTheirThirdPhaseAndHitEveryCellOfTheRay) {
  CreatureBoard b(RayBoard(")0"));
  CannonManager& c = b.o().mCannon;
  // Taken before any shot, so the later check shows that losing the butterfly leaves the piece's
  // colour alone.
  const JC colourUnderButterfly = b.Cell(3, 5).JubbetColor;
  for (int phase = 1; phase <= 2; ++phase) {
    ASSERT_TRUE(b.Run(c.AddTurn()));
    EXPECT_EQ(b.Type(3, 1), JT::NORMAL) << "no shot in phase " << phase;
  }
  EXPECT_TRUE(b.Cell(3, 0).JubbetClass->cannon_2turn_idle->gameObject()->activeSelf()) << "two charges shown";
  // This cell lies beyond the cheese at row 7, so clearing it also shows that the ray goes on past
  // cheese.
  b.Cell(3, 8).JubbetMagicType = JM::HORIZONTAL;
  ASSERT_TRUE(b.Run(c.AddTurn()));
  EXPECT_EQ(b.Type(3, 1), JT::EMPTY_2) << "a plain piece is blown away";
  EXPECT_EQ(b.Type(3, 2), JT::MOLD_2) << "mold peels one level";
  EXPECT_EQ(b.Type(3, 3), JT::NORMAL) << "ice melts, the piece stays";
  EXPECT_EQ(b.Type(3, 4), JT::NORMAL) << "the web tears, the piece stays";
  EXPECT_EQ(b.Type(3, 5), JT::NORMAL) << "the butterfly flies off";
  EXPECT_EQ(b.Cell(3, 5).JubbetColor, colourUnderButterfly);
  EXPECT_EQ(b.o().mButterFly.butterflyBufferList.size(), 1u);
  EXPECT_EQ(b.Cell(3, 6).GhostIsStun, GhostManager::kStunPhases);
  EXPECT_EQ(b.Type(3, 7), JT::CHEESE) << "cheese is passed";
  EXPECT_EQ(b.fake.Count("cannon clear"), 1) << "the magic piece goes to the clearing engine";
  EXPECT_EQ(b.Type(3, 8), JT::EMPTY_2) << "and the phase waited for that clear";
  EXPECT_EQ(c.CurrentTurn3, Turn::Turn_1);
  EXPECT_TRUE(c.isLogicComplete);
  EXPECT_TRUE(b.Cell(3, 0).JubbetClass->cannon_idle->gameObject()->activeSelf()) << "back to rest";
}

TEST(Cannon, TheRayHitsTheCreaturesAndObstaclesThatAnswerIt) {
  // Each row of the hit table that the first ray does not cross.
  CreatureBoard b({{3, 0, ")0"}, {3, 1, "i0"}, {3, 2, "^0"}, {3, 3, "l0"}, {3, 4, "n0"}, {3, 5, "o0"}, {3, 6, "73"}});
  CannonManager& c = b.o().mCannon;
  // The count is kept apart from the cells, so it is noted before the shot and must drop by
  // exactly one along with the emptied cell.
  const int bacteria = D::BacteriaJubbetCount;
  for (int phase = 1; phase <= 3; ++phase) ASSERT_TRUE(b.Run(c.AddTurn()));
  // The hit values are worked out here, after the third phase, and not when the loop below reports
  // them.
  struct Row {
    const char* what;
    bool hit;
  } rows[] = {
      {"bacteria are wiped off", b.Type(3, 1) == JT::EMPTY_2 && D::BacteriaJubbetCount == bacteria - 1},
      {"the spider is stunned", SpiderManager::StateAt(3, 2) == WX_Jubbet::SpiderState::Stun},
      {"the candy dish is set off", b.Cell(3, 3).IsPumpkinAciton},
      {"the ink pot is set off", b.Cell(3, 4).IsInkAciton},
      {"the snow melts", b.Type(3, 5) == JT::NORMAL},
      {"the frozen piece is freed with its colour", b.Type(3, 6) == JT::NORMAL && b.Cell(3, 6).JubbetColor == JC::ORANGE},
  };
  for (const Row& r : rows) EXPECT_TRUE(r.hit) << r.what;
}

TEST(Cannon, ATwoTurnCannonsShotCompletesAndEveryTurnOfItsStageEnds) {
  // With and without a magic piece on the ray: either way the shot must
  // complete, or the turn never ends and input stays locked.
  for (bool magic : {false, true}) {
    SCOPED_TRACE(magic ? "magic on the ray" : "plain ray");
    // A new board for each pass, so the calls counted below belong to that pass alone.
    CreatureBoard b({{4, 0, ")4"}});
    if (magic) b.Cell(4, 6).JubbetMagicType = JM::VERTICAL;
    for (int turn = 1; turn <= 4; ++turn) {
      ASSERT_TRUE(b.Turn()) << "turn " << turn;
      EXPECT_TRUE(b.o().mCannon.isLogicComplete);
    }
    EXPECT_EQ(b.fake.Count("beam 4 0"), 2) << "fired in the second and fourth turns";
    // Two shots but one clear: the first shot uses up the magic piece and the second finds none in
    // the column.
    EXPECT_EQ(b.fake.Count("cannon clear"), magic ? 1 : 0);
    EXPECT_EQ(b.o().mCannon.CurrentTurn2, Turn::Turn_1);
  }
}

// The 2-turn cannon fires in phases 2, 4 and 6 and the 3-turn one in 3 and 6, so their shots first
// meet in phase 6.
TEST(Cannon, BothKindsFiringInOnePhaseEndItOnlyAfterBothShots) {
  CreatureBoard b({{1, 0, ")0"}, {5, 0, ")4"}});
  CannonManager& c = b.o().mCannon;
  for (int phase = 1; phase <= 5; ++phase) ASSERT_TRUE(b.Run(c.AddTurn()));
  // Phase 6 is the first in which both kinds fire; each hands a magic piece on.
  b.Cell(1, 8).JubbetMagicType = JM::HORIZONTAL;
  // Set only after phase 5, because the earlier shots run up the same columns and would have met
  // these pieces.
  b.Cell(5, 8).JubbetMagicType = JM::HORIZONTAL;
  ASSERT_TRUE(b.Run(c.AddTurn()));
  // One clear for each cannon; the emptied cells below show that the phase did not end with either
  // still pending.
  EXPECT_EQ(b.fake.Count("cannon clear"), 2);
  EXPECT_EQ(b.Type(1, 8), JT::EMPTY_2);
  EXPECT_EQ(b.Type(5, 8), JT::EMPTY_2);
  EXPECT_EQ(c.CurrentTurn2, Turn::Turn_1);
  EXPECT_EQ(c.CurrentTurn3, Turn::Turn_1);
  EXPECT_TRUE(c.isLogicComplete);
}

TEST(Cannon, ACannonCarriedByARotatorFiresFromItsNewCell) {
  // The ring of the rotator at (3, 2) carries its left neighbour to the top
  // left place.
  CreatureBoard b({{3, 2, "h0"}, {2, 2, ")4"}});
  CannonManager& c = b.o().mCannon;
  WX_RotatorManager::Rotate(3, 2);
  // Confirms the move itself first: without a cannon at (2, 3) the checks below would say nothing
  // about its ray.
  ASSERT_EQ(b.Type(2, 3), JT::CANNON_2);
  // The first phase only charges this 2-turn cannon; the second fires it.
  ASSERT_TRUE(b.Run(c.AddTurn()));
  ASSERT_TRUE(b.Run(c.AddTurn()));
  // The beam's cell is what tells the new place from the old, since a ray going up from (2, 2)
  // would cross (2, 4) as well.
  EXPECT_EQ(b.fake.Count("beam 2 3"), 1);
  EXPECT_EQ(b.Type(2, 4), JT::EMPTY_2) << "its ray starts at its new cell";
}

}  // namespace
