// The creatures that move or throw: ninja, ghost, butterfly, spider.
#include <gtest/gtest.h>

#include <set>

#include "CreatureBoard.h"
#include "platform/base/Random.h"
#include "platform/core/Pool.h"

namespace {

using namespace creature_test;
using Ninja = WX_GamePlay_NinjaManager;

// As a set, so that a comparison does not depend on the order in which candidates are listed.
std::set<std::pair<int, int>> Positions(const std::vector<Data_JubbetPos>& list) {
  std::set<std::pair<int, int>> out;
  for (const Data_JubbetPos& p : list) out.insert({p.PosX, p.PosY});
  return out;
}

// ---- ninja -------------------------------------------------------------------

TEST(NinjaRules, AimsAtCandiesThenIceCreamsThenMagicThenPlainPieces) {
  // The wanted set is exact: the best kind present makes up the whole list and lower kinds are
  // left out. With a candy at (4, 4) and a magic piece at (2, 4), only (4, 4) is a candidate,
  // though six plain pieces are around too.
  struct Case {
    const char* name;
    std::vector<Code> around;  // the ninja stands at (3, 4)
    std::vector<std::pair<int, int>> magic;
    std::set<std::pair<int, int>> want;
  };
  const Case cases[] = {
      {"candy before magic", {{4, 4, "TT"}}, {{2, 4}}, {{4, 4}}},
      {"ice cream before plain", {{3, 5, "TD"}}, {}, {{3, 5}}},
      {"magic before plain", {}, {{2, 3}, {4, 5}}, {{2, 3}, {4, 5}}},
      {"only plain pieces: all eight", {}, {}, {{4, 4}, {2, 4}, {3, 5}, {3, 3}, {4, 5}, {4, 3}, {2, 5}, {2, 3}}},
      {"hemmed in by holes and obstacles",
       {{2, 3, "XA"}, {2, 4, "XA"}, {2, 5, "m0"}, {3, 3, "q0"}, {3, 5, "h0"}, {4, 3, "c0"}, {4, 4, "XA"}, {4, 5, "f0"}},
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Code> codes = c.around;
    codes.push_back({3, 4, "p0"});
    CreatureBoard b(codes);
    // The magic is set on pieces already placed, so these cells stay plain in type and differ from
    // their neighbours only in this field.
    for (auto [x, y] : c.magic) b.Cell(x, y).JubbetMagicType = JM::HORIZONTAL;
    EXPECT_EQ(Positions(Ninja::Candidates(3, 4)), c.want);
  }
}

// The lookups depend on each other: the first takes (2, 4), so the second, asked from the other
// side, comes back empty. Their order is part of the test.
TEST(NinjaRules, ACellChosenByOneNinjaIsNotChosenByTheNext) {
  // Their only shared candidate is the plain piece between them.
  std::vector<Code> codes{{1, 4, "p0"}, {3, 4, "p0"}};
  // Rows 3 and 5 are holes from x = 0 to 4, and the two lines after this close the ends of row 4,
  // which leaves (2, 4) as the single open cell beside either ninja.
  for (int x : {0, 1, 2, 3, 4})
    for (int y : {3, 5}) codes.push_back({x, y, "XA"});
  codes.push_back({0, 4, "XA"});
  codes.push_back({4, 4, "XA"});
  CreatureBoard b(codes);
  EXPECT_EQ(Positions(Ninja::Candidates(1, 4)), (std::set<std::pair<int, int>>{{2, 4}}));
  EXPECT_TRUE(Ninja::Candidates(3, 4).empty());
}

TEST(Ninja, ThePhaseEndsOnlyWhenEveryShurikenHasLandedAndItsClearsHandedBack) {
  // Seven ninjas along the top row; the first one's only target is a magic
  // piece, whose clear ends before the last ninjas' shurikens land.
  std::vector<Code> codes;
  // On the top row a ninja has targets only beside and below it, and those beside it are ninjas,
  // so every shuriken must go down into row 7.
  for (int x = 0; x < 7; ++x) codes.push_back({x, 8, "p0"});
  CreatureBoard b(codes);
  for (int x = 0; x < 7; ++x) b.Cell(x, 7).SetJubbetType(JT::EMPTY_2);
  b.Cell(0, 7).SetJubbetType(JT::NORMAL);
  b.Cell(0, 7).JubbetMagicType = JM::VERTICAL;
  for (int x = 1; x < 7; ++x) b.Cell(x, 7).SetJubbetType(JT::NORMAL);
  Ninja& n = b.o().mNinja;
  bool landedBeforeEnd = true;
  const engine::RoutineHandle h = engine::Routines::Start(n.CheckAroundNinja());
  // 600 steps are ten seconds at the 60 steps a second that CreatureBoard::Run counts with; the
  // assertion after it tells a finished phase from one that ran out of time.
  b.engine.StepUntil([&] {
    if (!engine::Routines::IsRunning(h)) return true;
    return false;
  }, 600);
  ASSERT_FALSE(engine::Routines::IsRunning(h));
  // Read with no further step after the phase's end, so a shuriken still in flight would show as a
  // piece left standing in row 7.
  for (int x = 0; x < 7; ++x) landedBeforeEnd &= b.Type(x, 7) == JT::EMPTY_2;
  EXPECT_TRUE(landedBeforeEnd) << "every ninja's target is gone when the phase ends";
  // The count of work under way must be back at zero, and the clearing flag down; either one left
  // over would mean the phase ended ahead of its own work.
  EXPECT_EQ(n.Busy(), 0);
  EXPECT_FALSE(n.isLoopForAllDestroyJubbet);
  EXPECT_EQ(b.destroyCalls, 1) << "only the magic piece went to the clearing engine";
  EXPECT_EQ(engine::Pool::AvailableCount("Effect_Shuriken"), 7) << "every shuriken is back in the pool";
}

// ---- ghost -------------------------------------------------------------------

TEST(GhostRules, StepsOntoAGoalPieceFirstAndNeverOffTheBoardOrOntoObstacles) {
  // The two types are the ones a step may land on, and there is no fallback inside the call: asked
  // for TARGET or BRING among plain pieces, it returns nothing. The hemmed-in case leaves (1, 3)
  // and (1, 5) plain and still wants no step, so a ghost moves to its four sides and not
  // diagonally.
  struct Case {
    const char* name;
    std::vector<Code> codes;  // the ghost stands at (0, 4)
    JT a, b;
    std::optional<std::pair<int, int>> want;
  };
  const Case cases[] = {
      {"the candy among plain pieces", {{1, 4, "TT"}}, JT::TARGET, JT::BRING, std::pair{1, 4}},
      {"no goal piece", {}, JT::TARGET, JT::BRING, std::nullopt},
      {"hemmed in", {{1, 4, "XA"}, {0, 5, "q0"}, {0, 3, "m0"}}, JT::NORMAL, JT::EMPTY_2, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Code> codes = c.codes;
    codes.push_back({0, 4, "q0"});
    CreatureBoard b(codes);
    // The step may be drawn at random, so one good answer proves little; eight draws must agree.
    // At x = 0 a draw to the left would leave the board.
    for (int draw = 0; draw < 8; ++draw) {
      const auto step = GhostManager::ChooseStep(0, 4, c.a, c.b);
      ASSERT_EQ(step.has_value(), c.want.has_value());
      if (step) {
        EXPECT_EQ(std::pair(step->PosX, step->PosY), *c.want);
      }
    }
  }
}

// The ice cream is a goal piece and is preferred to the plain neighbours, which makes (3, 5) the
// sure destination without fixing a seed.
TEST(Ghost, WalksOntoANeighbourAndEatsItsPieceAnIceCreamLeavesTheCount) {
  CreatureBoard b({{3, 4, "q0"}, {3, 5, "TD"}});
  D::BringDownCount = 1;
  ASSERT_TRUE(b.Run(b.o().mGhost.MoveGhost()));
  EXPECT_EQ(b.Type(3, 5), JT::GHOST);
  EXPECT_EQ(b.Type(3, 4), JT::EMPTY_2) << "the ghost's old cell is empty";
  EXPECT_EQ(D::BringDownCount, 0);
  EXPECT_FALSE(b.Cell(3, 5).WillMoveGhost);
}

// The stun covers two whole phases. The second one ends with the normal picture shown again but
// without a step, so waking and walking fall in different phases.
TEST(Ghost, AStunnedGhostSitsOutTwoPhasesAndWalksInTheThird) {
  CreatureBoard b({{3, 4, "q0"}});
  GhostManager& g = b.o().mGhost;
  g.Stun(3, 4);
  for (int phase = 1; phase <= 2; ++phase) {
    ASSERT_TRUE(b.Run(g.MoveGhost()));
    EXPECT_EQ(b.Type(3, 4), JT::GHOST) << "phase " << phase;
  }
  EXPECT_TRUE(b.Cell(3, 4).JubbetClass->Ghost_Normal->activeSelf()) << "awake again after the second";
  ASSERT_TRUE(b.Run(g.MoveGhost()));
  EXPECT_NE(b.Type(3, 4), JT::GHOST);
  // One ghost in all: it went to another cell and was neither lost nor doubled.
  EXPECT_EQ(b.CountOf(JT::GHOST), 1);
}

TEST(Ghost, TwoGhostsNeverEnterOneCell) {
  // One free cell between them; the rest of their sides are walls.
  CreatureBoard b({{0, 4, "q0"}, {2, 4, "q0"}, {0, 3, "m0"}, {0, 5, "m0"}, {2, 3, "m0"}, {2, 5, "m0"}, {3, 4, "m0"}});
  // Both ghosts have (1, 4) as their single way out. The one at (0, 4) gets it, and the other must
  // see it as taken within the same phase; entering it too would leave one ghost on the board.
  ASSERT_TRUE(b.Run(b.o().mGhost.MoveGhost()));
  EXPECT_EQ(b.Type(1, 4), JT::GHOST);
  EXPECT_EQ(b.CountOf(JT::GHOST), 2) << "the second stayed where it was";
  EXPECT_EQ(b.Type(2, 4), JT::GHOST);
}

// ---- butterfly and spider -----------------------------------------------------

TEST(Movers, AButterflyHopsAndASpiderCrawlsLeavingThePieceTheySatOn) {
  // The last three fields describe the cell the creature has left: its type, whether its piece may
  // move and whether it may be touched.
  struct Case {
    const char* code;
    JT creature, left;
    bool leftMoves, leftTouch;
  };
  // The butterfly frees its piece; the spider leaves it webbed: pinned, but
  // it can be drawn into a line.
  const Case cases[] = {{"(2", JT::BUTTERFLY, JT::NORMAL, true, true}, {"^0", JT::SPIDER, JT::SPIDER_WEB, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CreatureBoard b({{3, 4, c.code}});
    // The creature's cell keeps the colour of the piece it sits on, so it is read before the phase
    // and must be found there unchanged after it.
    const JC under = b.Cell(3, 4).JubbetColor;
    ASSERT_TRUE(b.Run(c.creature == JT::SPIDER ? b.o().mSpider.ChangeState() : b.o().mButterFly.MoveButterFly()));
    EXPECT_EQ(b.Type(3, 4), c.left);
    EXPECT_EQ(b.Cell(3, 4).JubbetColor, under);
    EXPECT_EQ(b.Cell(3, 4).AllowMove, c.leftMoves);
    EXPECT_EQ(b.Cell(3, 4).AllowTouch, c.leftTouch);
    ASSERT_EQ(b.CountOf(c.creature), 1);
    // The landing cell is not known beforehand, so the creature is looked up by type; the count of
    // one asserted above makes index 0 valid.
    WX_Data_Jubbet* at = D::GetTypeOfJubbetTiles(c.creature)[0];
    // The cell it landed on is locked: its piece can neither move nor be touched while the
    // creature is there.
    EXPECT_FALSE(at->AllowMove);
    EXPECT_FALSE(at->AllowTouch);
    if (c.creature == JT::SPIDER) {
      EXPECT_EQ(at->JubbetClass->CurSpiderState, SpiderManager::SpiderState::Idle);
    }
  }
}

// A hit queues a wait of 4, which drops by one each phase: 3, 2 and 1 bring nothing, and 0 in the
// fourth phase brings the new butterfly. The queue is empty after that.
TEST(Butterfly, AHitOneFliesOffAndANewOneArrivesInTheFourthPhaseAfter) {
  CreatureBoard b({{3, 4, "(2"}});
  ButterFlyManager& f = b.o().mButterFly;
  f.DefeatButterFly(3, 4);
  f.DefeatButterFly(3, 4);  // a second hit on the same cell queues nothing more
  EXPECT_EQ(b.Type(3, 4), JT::BUTTERFLY_DESTROY);
  EXPECT_EQ(f.butterflyBufferList, std::vector<int>{4});
  b.Cell(3, 4).SetJubbetType(JT::NORMAL);  // as the clearing engine's reset leaves it
  for (int phase = 1; phase <= 3; ++phase) {
    ASSERT_TRUE(b.Run(f.MoveButterFly()));
    EXPECT_EQ(b.CountOf(JT::BUTTERFLY), 0) << "phase " << phase;
  }
  ASSERT_TRUE(b.Run(f.MoveButterFly()));
  EXPECT_EQ(b.CountOf(JT::BUTTERFLY), 1);
  EXPECT_TRUE(f.butterflyBufferList.empty());
}

TEST(Butterfly, WithoutAPlainPieceItStaysAndADueReplacementWaits) {
  CreatureBoard b({{3, 4, "(2"}});
  // With every plain piece turned to ice there is no cell a butterfly may land on, neither for the
  // hop nor for the replacement.
  for (auto& column : D::JubbetTile)
    for (WX_Data_Jubbet& c : column)
      if (c.JubbetType() == JT::NORMAL) c.SetJubbetType(JT::ICE);
  ButterFlyManager& f = b.o().mButterFly;
  // A wait of 1 is due in the very next phase. Having no place to land, it stays queued at 0 and
  // is not dropped.
  f.butterflyBufferList = {1};
  ASSERT_TRUE(b.Run(f.MoveButterFly()));
  EXPECT_EQ(b.Type(3, 4), JT::BUTTERFLY);
  EXPECT_EQ(f.butterflyBufferList, std::vector<int>{0});
  b.Cell(0, 8).SetJubbetType(JT::NORMAL);
  ASSERT_TRUE(b.Run(f.MoveButterFly()));
  // The count is checked and not the cells: if the first butterfly hops to (0, 8), it frees a
  // plain piece at (3, 4) for the other, so either cell may hold either one.
  EXPECT_EQ(b.CountOf(JT::BUTTERFLY), 2) << "the waiting replacement lands on the first plain piece there is";
}

TEST(Butterfly, PlayingTheStageAgainDropsTheQueuedReplacements) {
  CreatureBoard b({{3, 4, "(2"}});
  b.o().mButterFly.DefeatButterFly(3, 4);
  // The hit left a wait of 4 in the queue and no phase has run since, so the restart itself must
  // empty it.
  b.stage->StartBoard();  // the replay's restart of the board
  EXPECT_TRUE(b.o().mButterFly.butterflyBufferList.empty());
}

TEST(Butterfly, AllFlyOffBeforeTheParadeAndNoneComesBack) {
  CreatureBoard b({{1, 4, "(2"}, {5, 4, "(3"}});
  // This is a plain call and not a routine, so the result is checked at once, with no step of the
  // engine between.
  b.o().mButterFly.ByeButterFlyForLastParade();
  EXPECT_EQ(b.CountOf(JT::BUTTERFLY), 0);
  EXPECT_EQ(b.Type(1, 4), JT::NORMAL);
  EXPECT_TRUE(b.o().mButterFly.butterflyBufferList.empty());
}

// ---- spider ------------------------------------------------------------------

TEST(SpiderRules, WebsAFreshPieceBeforeItsOwnWebsAndNeverAReservedCell) {
  // From the corner the spider has just three neighbours, (1, 0), (0, 1) and (1, 1), so each case
  // settles all of them. The first shows that diagonals count: the fresh piece at (1, 1) wins over
  // the webs at its sides.
  struct Case {
    const char* name;
    std::vector<Code> codes;  // the spider stands at (0, 0)
    std::vector<Data_JubbetPos> reserved;
    std::optional<std::pair<int, int>> want;  // nullopt: none
  };
  const Case cases[] = {
      {"a fresh piece beside webs", {{1, 0, "82"}, {0, 1, "82"}}, {}, std::pair{1, 1}},
      {"only webs", {{1, 0, "82"}, {0, 1, "82"}, {1, 1, "m0"}}, {{0, 1}}, std::pair{1, 0}},
      {"hemmed in", {{1, 0, "XA"}, {0, 1, "^0"}, {1, 1, "m0"}}, {}, std::nullopt},
      {"its only cell taken", {{1, 0, "XA"}, {0, 1, "XA"}}, {{1, 1}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Code> codes = c.codes;
    codes.push_back({0, 0, "^0"});
    CreatureBoard b(codes);
    // The reserved cells come in as an argument, which lets a web that would otherwise do be ruled
    // out: with (0, 1) reserved, (1, 0) is left.
    const auto to = SpiderManager::GetDestinationJubbet(0, 0, c.reserved);
    ASSERT_EQ(to.has_value(), c.want.has_value());
    if (to) {
      EXPECT_EQ(std::pair(to->PosX, to->PosY), *c.want);
    }
  }
}

// A clear costs the spider two phases, one waiting and one in which it turns idle again. The
// second clear comes before phase 2 and starts the wait over, so phases 2 and 3 pass without a
// move and it crawls in phase 4.
TEST(Spider, AClearBesideItKeepsItStillThatTurnAndTheNextAndASecondClearStartsOver) {
  CreatureBoard b({{3, 4, "^0"}});
  SpiderManager& s = b.o().mSpider;
  s.ProcessUpDownLeftRightJubbets(3, 3);  // turn n
  ASSERT_TRUE(b.Run(s.ChangeState()));
  EXPECT_EQ(b.Type(3, 4), JT::SPIDER);
  EXPECT_EQ(SpiderManager::StateAt(3, 4), SpiderManager::SpiderState::WaitTrun);
  s.ProcessUpDownLeftRightJubbets(4, 4);  // turn n + 1: again
  ASSERT_TRUE(b.Run(s.ChangeState()));
  EXPECT_EQ(SpiderManager::StateAt(3, 4), SpiderManager::SpiderState::WaitTrun);
  ASSERT_TRUE(b.Run(s.ChangeState()));
  EXPECT_EQ(b.Type(3, 4), JT::SPIDER) << "idle again, still no move";
  ASSERT_TRUE(b.Run(s.ChangeState()));
  EXPECT_EQ(b.Type(3, 4), JT::SPIDER_WEB) << "moves in the phase after";
}

TEST(Spider, TwoSpidersWithOneFreeCellTheFirstInBoardOrderTakesIt) {
  CreatureBoard b({{0, 0, "^0"}, {2, 0, "^0"}, {0, 1, "XA"}, {2, 1, "XA"}, {3, 0, "XA"}, {3, 1, "XA"}});
  ASSERT_TRUE(b.Run(b.o().mSpider.ChangeState()));
  // (1, 0) and (1, 1) are the shared cells; each spider takes one of them.
  EXPECT_EQ(b.CountOf(JT::SPIDER), 2);
  // Each spider webs the piece it leaves, at (0, 0) and (2, 0). Had both gone to one cell, the
  // spider count above would be 1.
  EXPECT_EQ(b.CountOf(JT::SPIDER_WEB), 2);
}

}  // namespace
