// The clearing routine on a headless stage: timing, scores, beams, the mode
// matrix of the hit rules, and the hand-back to the turn routine.
#include <gtest/gtest.h>

#include <functional>

#include "board/WX_GamePlayDatas.h"
#include "clearing/ClearingStage.h"
#include "obstacles/creatures/WX_GamePlay_BacteriaManager.h"

using clearing_test::ClearingStage;
using JT = WX_DefType::JUBBET_TYPE;
using JM = WX_DefType::JUBBET_MAGIC;
using TC = WX_DefType::TARGET_CHOCOLATE;
using Mode = DestroyExTypeDef;

// Each clearing routine counts as one pending move from the call until it ends, and the turn
// starts when that count is back at zero. The double point setting applies to every piece, so
// three pieces give 3 * 200 * 2 = 1200.
TEST(ClearingRoutine, LineOfThreeClearsCellByCellAndHandsBackOnce) {
  ClearingStage s;
  s.score.DoublePoint = 2;
  s.destroyer->Destroy_Jubbets(s.Line({{0, 0}, {1, 1}, {2, 2}}));
  // The first piece goes at once, the others 0.05 s apart.
  EXPECT_TRUE(s.At(0, 0).isDestroy);
  // No frame has been stepped yet, so whatever is already marked here was done inside the call
  // itself.
  EXPECT_FALSE(s.At(1, 1).isDestroy);
  EXPECT_EQ(s.mover.PendingMoveCount(), 1);
  EXPECT_FALSE(s.mover.IsDestroyMagicJubbets);
  // Three frames are 0.05 s at sixty frames a second, just enough for the second piece to be
  // struck while the first has already become empty.
  s.engine.Step(3);
  EXPECT_EQ(s.Type(0, 0), JT::EMPTY_2);
  EXPECT_TRUE(s.At(1, 1).isDestroy);
  ASSERT_TRUE(s.RunUntilTurn());
  // RunUntilTurn shows only that a turn came. The extra half second gives a second hand-back time
  // to show up in the turn count.
  s.engine.Step(30);
  EXPECT_EQ(s.turns, 1);
  EXPECT_EQ(s.mover.PendingMoveCount(), 0);
  EXPECT_EQ(s.score.Score, 1200);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.Type(i, i), JT::EMPTY_2);
    EXPECT_EQ(s.At(i, i).PosX, -1);
  }
}

// The expected value comes from the rule function and not from a literal, so this checks that the
// routine, paying piece by piece over time, adds up to the same total as the rule for a whole line
// of ten.
TEST(ClearingRoutine, TenPiecesScoreTheChainInOrder) {
  ClearingStage s;
  std::vector<std::pair<int, int>> cells;
  for (int x = 0; x < 7; ++x) cells.emplace_back(x, 0);
  for (int x = 0; x < 3; ++x) cells.emplace_back(x, 1);
  s.destroyer->Destroy_Jubbets(s.Line(cells));
  ASSERT_TRUE(s.RunUntilTurn());
  EXPECT_EQ(s.score.Score, WX_ClearingRules::LineScore(10, 1));
}

// The line runs up column 3 and ends on the striped piece, so the beam leaves from (3, 4) along
// row 4. The shield at (3, 5) lies outside that row and is reached only as a neighbour of the
// start point. It falls from three layers to one, which shows that the start point is passed
// twice.
TEST(ClearingRoutine, RowBeamFromALineEndClearsBothSidesAndDoublesTheStartPointPass) {
  ClearingStage s;
  s.Set(3, 4, "Rh");
  s.Set(3, 5, "S3");  // above the start point: two passes take two shields
  // CheckLines has to run before the clearing, because it registers the start point at the last
  // cell of the line. Without a registered start point there is no beam to fire.
  s.magic->CheckLines(*s.Line({{3, 2}, {3, 3}, {3, 4}}));
  s.destroyer->Destroy_Jubbets(s.Line({{3, 2}, {3, 3}, {3, 4}}));
  ASSERT_TRUE(s.RunUntilTurn());
  s.engine.Step(30);
  EXPECT_EQ(s.turns, 1);
  for (int x = 0; x < 7; ++x) EXPECT_EQ(s.Type(x, 4), JT::EMPTY_2) << x;
  EXPECT_EQ(s.Type(3, 5), JT::TARGET_SHIELD_1);
  // The shield takes the hits, and nothing beyond it in the column is touched by a row beam.
  EXPECT_NE(s.Type(3, 6), JT::EMPTY_2);
  // Two chain pieces, the magic piece, six beam cells, two shields.
  EXPECT_EQ(s.score.Score, 200 + 200 + 200 + 6 * 50 + 2 * 200);
}

// The board is 7 wide and 9 high, so a row empties 7 cells and a column 9. A cross empties 7 + 9 -
// 1 = 15, as the two beams share the struck cell.
TEST(ClearingRoutine, StartPointsClearTheirRowColumnOrBoth) {
  struct Case {
    const char* token;
    int cleared;  // cells of the board emptied
    bool row, column;
  };
  const Case cases[] = {{"Rh", 7, true, false}, {"Rv", 9, false, true}, {"Rx", 15, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    ClearingStage s;
    s.Set(3, 4, c.token);
    // No line is drawn here, so the start points are rebuilt from the stripes on the board. This
    // must follow the Set call that places the magic piece.
    s.magic->SetStartPoint();
    s.destroyer->Destroy_Jubbet_ForWand(s.Line({{3, 4}}));
    ASSERT_TRUE(s.RunUntilTurn());
    s.engine.Step(30);
    EXPECT_EQ(s.turns, 1);
    int empty = 0;
    for (int x = 0; x < 7; ++x)
      for (int y = 0; y < 9; ++y) empty += s.Type(x, y) == JT::EMPTY_2;
    EXPECT_EQ(empty, c.cleared);
    // (0, 4) lies only on the row and (3, 0) only on the column, so these two cells tell the beams
    // apart even where the totals would not.
    EXPECT_EQ(s.Type(0, 4) == JT::EMPTY_2, c.row);
    EXPECT_EQ(s.Type(3, 0) == JT::EMPTY_2, c.column);
  }
}

// The beam along row 4 meets a second row piece at (5, 4). Firing along the same row again would
// clear nothing new, so that piece clears column 5 instead. The first piece keeps its own
// direction, which is why (1, 0) is still filled.
TEST(ClearingRoutine, BeamReachingAStartPointOfItsOwnDirectionFiresAcross) {
  ClearingStage s;
  s.Set(1, 4, "Rh");
  s.Set(5, 4, "Bh");
  s.magic->SetStartPoint();
  s.destroyer->Destroy_Jubbet_ForWand(s.Line({{1, 4}}));
  ASSERT_TRUE(s.RunUntilTurn());
  for (int y = 0; y < 9; ++y) EXPECT_EQ(s.Type(5, y), JT::EMPTY_2) << y;
  EXPECT_NE(s.Type(1, 0), JT::EMPTY_2);
}

// A beam gets past the cheese only when three things hold together: the token is "C2", the cheese
// is next to the start point at x = 3, and the mode is not the hammer. The last three cases share
// x = 4 and vary the token or the mode.
TEST(ClearingRoutine, CheeseStopsABeamUnlessBittenAndBesideAnOrdinaryStartPoint) {
  struct Case {
    const char* cheese;
    int cheeseX;
    Mode mode;
    bool passes;
  };
  const Case cases[] = {
      {"C", 5, Mode::Normal, false},
      {"C2", 4, Mode::Normal, true},
      {"C2", 4, Mode::MagicHammer, false},
      {"C", 4, Mode::Normal, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cheese << " at " << c.cheeseX << " mode " << static_cast<int>(c.mode));
    ClearingStage s;
    s.Set(3, 4, "Rh");
    s.Set(c.cheeseX, 4, c.cheese);
    s.magic->SetStartPoint();
    if (c.mode == Mode::MagicHammer)
      s.destroyer->Destroy_Jubbet_ForHammer(s.Line({{3, 4}}));
    else
      s.destroyer->Destroy_Jubbets(s.Line({{3, 4}}));
    ASSERT_TRUE(s.RunUntilTurn());
    // The hook only records the call, so the cell keeps its cheese type even when the beam goes on
    // behind it.
    EXPECT_EQ(s.Type(c.cheeseX, 4), JT::CHEESE);  // the cheese manager takes the bite
    EXPECT_TRUE(s.hooks.Has(c.mode == Mode::MagicHammer ? "Cheese.ChangeCheese" : "Cheese.CheckAroundCheese",
                            c.cheeseX, 4));
    // With cheese at x = 5 this checks the one cell between it and the start point. With cheese at
    // x = 4 there is no such cell and the loop does not run.
    for (int x = 4; x < c.cheeseX; ++x) EXPECT_EQ(s.Type(x, 4), JT::EMPTY_2);
    EXPECT_EQ(s.Type(6, 4) == JT::EMPTY_2, c.passes || c.cheeseX == 6);
    EXPECT_EQ(s.Type(0, 4), JT::EMPTY_2);  // the other side is free
  }
}

// The blockers are stacked so that each proves the beam went on past the one before: downwards the
// ink at y = 1 comes before the dish at y = 0, and upwards y = 6 and y = 7 come before the empty
// cell at y = 8. That last cell holds no piece, yet its chocolate still loses one of two layers.
TEST(ClearingRoutine, BeamForcesBlockersItPassesAndHitsChocolateUnderEmptyCells) {
  ClearingStage s;
  s.Set(3, 4, "Rv");
  s.Set(3, 0, "D");
  s.Set(3, 1, "INK");
  s.Set(3, 6, "Z");
  s.Set(3, 7, "X");
  s.Set(3, 8, ".");
  s.Chocolate(3, 8, 2);
  s.magic->SetStartPoint();
  s.destroyer->Destroy_Jubbet_ForWand(s.Line({{3, 4}}));
  ASSERT_TRUE(s.RunUntilTurn());
  EXPECT_TRUE(s.hooks.Has("Pumpkin.ForceActive", 3, 0));
  EXPECT_TRUE(s.hooks.Has("Ink.ForceActive", 3, 1));
  EXPECT_TRUE(s.hooks.Has("Snow.ForceChage", 3, 6));
  EXPECT_TRUE(s.hooks.Has("Snow.ForceChage_SnowIce", 3, 7));
  EXPECT_EQ(WX_GamePlayDatas::ExternalTile[3][8].TargetChocolate, TC::CHOCOLATE_1);
  EXPECT_EQ(s.Type(3, 0), JT::CANDYDISH);  // passed over, not collected
}

// Both routines run at the same time and both lists name (2, 0). Whichever comes second must
// neither pay for that cell again nor wait on it for ever, and the two together start one turn.
TEST(ClearingRoutine, SharedCellsAreScoredOnce) {
  ClearingStage s;
  auto first = s.Line({{0, 0}, {1, 0}, {2, 0}});
  auto second = s.Line({{2, 0}, {3, 0}, {4, 0}});
  s.destroyer->Destroy_Jubbets(first);
  s.destroyer->Destroy_Jubbets(second);
  ASSERT_TRUE(s.RunUntilTurn());
  s.engine.Step(30);
  EXPECT_EQ(s.turns, 1);
  // A routine uses up the list it is given, so a caller that needs the cells afterwards has to
  // keep its own copy.
  EXPECT_TRUE(first->empty());
  EXPECT_TRUE(second->empty());
  // Five pieces; the routines restart the shared chain, so no piece reaches
  // the fourth step.
  EXPECT_EQ(s.score.Score, 5 * 200);
}

// The cross at (3, 4) sends a row beam to (0, 4) and a column beam to (3, 8), and each piece
// reached starts a further beam. The count must not touch zero between one routine ending and the
// next starting, or the turn would begin while cells are still being cleared.
TEST(ClearingRoutine, TheRoutineThatEndsLastStartsTheTurnExactlyOnce) {
  ClearingStage s;
  s.Set(3, 4, "Rx");
  s.Set(0, 4, "Bv");  // a second beam fired by the first
  s.Set(3, 8, "Gh");
  s.magic->SetStartPoint();
  s.destroyer->Destroy_Jubbet_ForWand(s.Line({{3, 4}}));
  int maxPending = 0;
  for (int f = 0; f < 200 && s.turns == 0; ++f) {
    s.engine.Step();
    maxPending = std::max(maxPending, s.mover.PendingMoveCount());
    // The turn may start during the step just made, and then a count of zero is right. Only frames
    // without a turn must have something pending.
    if (s.turns == 0) {
      EXPECT_GT(s.mover.PendingMoveCount(), 0);
    }
  }
  s.engine.Step(60);
  EXPECT_EQ(s.turns, 1);
  // At least two routines must have overlapped at some frame, otherwise the run would not show
  // which of them hands back.
  EXPECT_GE(maxPending, 2);
  EXPECT_EQ(s.mover.PendingMoveCount(), 0);
  for (int x = 0; x < 7; ++x) EXPECT_EQ(s.Type(x, 8), JT::EMPTY_2) << x;
}

// No frame is stepped, so with no magic piece to fire the hand-back must happen inside the call.
TEST(ClearingRoutine, EmptyParadeEndsAtOnceAndHandsBack) {
  ClearingStage s;
  s.destroyer->DestroyExType = Mode::MagicHammer;
  s.destroyer->Destroy_MagicJubbets();
  EXPECT_EQ(s.turns, 1);
  EXPECT_EQ(s.destroyer->DestroyExType, Mode::MagicHammer);  // the parade keeps the mode
}

// One struck cell (2, 4) per case, in each mode, with what lies around it.
TEST(ClearingModes, HitRulesFollowTheModeMatrix) {
  // Setup shapes the board before the strike, and check reads it after the turn and another second
  // of frames. Each case gets a new stage, so no case sees what an earlier one left.
  struct Case {
    const char* name;
    Mode mode;
    std::function<void(ClearingStage&)> setup;
    std::function<void(ClearingStage&)> check;
  };
  auto run = [](const Case& c) {
    SCOPED_TRACE(testing::Message() << c.name << " in mode " << static_cast<int>(c.mode));
    ClearingStage s;
    c.setup(s);
    auto line = s.Line({{2, 4}});
    if (c.mode == Mode::MagicHammer)
      s.destroyer->Destroy_Jubbet_ForHammer(line);
    else if (c.mode == Mode::MagicWand)
      s.destroyer->Destroy_Jubbet_ForWand(line);
    else
      s.destroyer->Destroy_Jubbets(line);
    ASSERT_TRUE(s.RunUntilTurn());
    s.engine.Step(60);
    c.check(s);
  };
  // The token is captured by value, because the setups run only after the whole list is built,
  // when the loop variables that supplied them are gone.
  auto plainOr = [](const char* token) { return [token](ClearingStage& s) { s.Set(2, 4, token); }; };
  const Mode ordinary[] = {Mode::Normal, Mode::MagicWand};
  std::vector<Case> cases;

  // Ice and web: kept as a plain piece, removed by the hammer.
  for (const char* cover : {"I", "W"}) {
    for (Mode m : ordinary)
      cases.push_back({cover, m, plainOr(cover), [](ClearingStage& s) {
                         // The strike is spent on the cover: the piece underneath stays and
                         // nothing is paid.
                         EXPECT_EQ(s.Type(2, 4), JT::NORMAL);
                         EXPECT_EQ(s.score.Score, 0);
                       }});
    cases.push_back({cover, Mode::MagicHammer, plainOr(cover), [](ClearingStage& s) {
                       EXPECT_EQ(s.Type(2, 4), JT::EMPTY_2);
                       EXPECT_EQ(s.score.Score, 200);
                     }});
  }
  // Blockers beside a cleared piece act; the hammer passes them by.
  auto blockers = [](ClearingStage& s) {
    // These are the four direct neighbours of the struck cell: right, left, above and below. The
    // bacteria count is set by hand to match the one placed, so that clearing it brings the count
    // to zero.
    s.Set(3, 4, "M3");
    s.Set(1, 4, "A");
    s.Set(2, 5, "S2");
    s.Set(2, 3, "H");
    WX_GamePlayDatas::BacteriaJubbetCount = 1;
  };
  for (Mode m : ordinary)
    cases.push_back({"blockers", m, blockers, [](ClearingStage& s) {
                       EXPECT_EQ(s.Type(3, 4), JT::MOLD_2);
                       EXPECT_EQ(s.Type(1, 4), JT::EMPTY_2);
                       EXPECT_EQ(WX_GamePlayDatas::BacteriaJubbetCount, 0);
                       EXPECT_FALSE(WX_GamePlay_BacteriaManager::IsChange);
                       EXPECT_EQ(s.Type(2, 5), JT::TARGET_SHIELD_1);
                       EXPECT_TRUE(s.hooks.Has("Ghost.Stun", 2, 3));
                       // These hooks receive the struck cell and look around it themselves,
                       // whereas the ghost's stun above is given the ghost's own cell.
                       for (const char* hook : {"Pumpkin.CheckPumpkinAround", "Ink.CheckInkAround",
                                                "Snow.CheckSnowAround", "Snow.CheckSnowIceAround",
                                                "Spider.ProcessUpDownLeftRightJubbets", "Cheese.CheckAroundCheese"})
                         EXPECT_TRUE(s.hooks.Has(hook, 2, 4)) << hook;
                       // chain 200, bacteria 200, shield 200
                       EXPECT_EQ(s.score.Score, 600);
                     }});
  // The same surroundings stay as they were set, so only the struck piece pays its 200. Cheese is
  // told through a different hook, DestroyCheese, instead of CheckAroundCheese.
  cases.push_back({"blockers", Mode::MagicHammer, blockers, [](ClearingStage& s) {
                     EXPECT_EQ(s.Type(3, 4), JT::MOLD_3);
                     EXPECT_EQ(s.Type(1, 4), JT::BACTERIA);
                     EXPECT_EQ(s.Type(2, 5), JT::TARGET_SHIELD_2);
                     EXPECT_EQ(s.hooks.Count("Ghost.Stun"), 0);
                     for (const char* hook : {"Pumpkin.CheckPumpkinAround", "Ink.CheckInkAround", "Snow.CheckSnowAround",
                                              "Spider.ProcessUpDownLeftRightJubbets"})
                       EXPECT_EQ(s.hooks.Count(hook), 0) << hook;
                     EXPECT_TRUE(s.hooks.Has("Cheese.DestroyCheese", 2, 4));
                     EXPECT_EQ(s.score.Score, 200);
                   }});
  // Chocolate under the struck cell: one layer, or every layer under the hammer.
  for (Mode m : {Mode::Normal, Mode::MagicWand, Mode::MagicHammer})
    cases.push_back({"chocolate", m, [](ClearingStage& s) { s.Chocolate(2, 4, 3); }, [m](ClearingStage&) {
                       EXPECT_EQ(WX_GamePlayDatas::ExternalTile[2][4].TargetChocolate,
                                 m == Mode::MagicHammer ? TC::NORMAL : TC::CHOCOLATE_2);
                     }});
  // Struck obstacles under the hammer.
  cases.push_back({"shielded candy", Mode::MagicHammer, plainOr("S3"), [](ClearingStage& s) {
                     EXPECT_EQ(s.Type(2, 4), JT::EMPTY_2);
                     EXPECT_EQ(s.candiesBroken, 1);
                     EXPECT_EQ(s.score.Score, 200);
                   }});
  cases.push_back({"mold", Mode::MagicHammer, plainOr("M3"), [](ClearingStage& s) {
                     EXPECT_EQ(s.Type(2, 4), JT::EMPTY_2);
                     EXPECT_EQ(s.score.Score, 200);
                   }});
  // Struck directly by the hammer, the ghost is removed, while beside an ordinary clear it is only
  // stunned.
  cases.push_back({"ghost", Mode::MagicHammer, plainOr("H"), [](ClearingStage& s) {
                     EXPECT_EQ(s.Type(2, 4), JT::EMPTY_2);
                     EXPECT_EQ(s.score.Score, 200);
                   }});
  cases.push_back({"snowman", Mode::MagicHammer, plainOr("N"), [](ClearingStage& s) {
                     EXPECT_EQ(s.Type(2, 4), JT::EMPTY_2);
                   }});
  // The snowman hook: lines punch, the wand passes by.
  auto snowmanBeside = [](ClearingStage& s) { s.Set(3, 4, "N"); };
  cases.push_back({"snowman beside", Mode::Normal, snowmanBeside,
                   [](ClearingStage& s) { EXPECT_TRUE(s.hooks.Has("Snowman.CheckSnowBomb", 2, 4)); }});
  cases.push_back({"snowman beside", Mode::MagicWand, snowmanBeside,
                   [](ClearingStage& s) { EXPECT_EQ(s.hooks.Count("Snowman.CheckSnowBomb"), 0); }});
  // A struck butterfly.
  cases.push_back({"butterfly", Mode::MagicHammer, plainOr("F"), [](ClearingStage& s) {
                     EXPECT_EQ(s.Type(2, 4), JT::EMPTY_2);
                     EXPECT_EQ(s.hooks.Count("Butterfly.DefeatButterFly"), 0);
                     EXPECT_EQ(s.score.Score, 400);  // its chain piece and the hammer's award
                   }});
  // The pay is the same as under the hammer, but only the wand goes through the butterfly's own
  // hook.
  cases.push_back({"butterfly", Mode::MagicWand, plainOr("F"), [](ClearingStage& s) {
                     EXPECT_EQ(s.Type(2, 4), JT::EMPTY_2);
                     EXPECT_TRUE(s.hooks.Has("Butterfly.DefeatButterFly", 2, 4));
                     EXPECT_EQ(s.score.Score, 400);  // its chain piece and the wand's award
                   }});
  for (const Case& c : cases) run(c);
}

// The cell keeps its butterfly until the flight is over, and the routine stays pending all that
// time. If it ended early, the turn would start with the cell still occupied.
TEST(ClearingModes, WandButterflyHoldsItsRoutineForItsFlight) {
  ClearingStage s;
  s.Set(2, 4, "F");
  s.destroyer->Destroy_Jubbet_ForWand(s.Line({{2, 4}}));
  s.engine.Step(30);  // half a second: the cell still waits
  EXPECT_EQ(s.Type(2, 4), JT::BUTTERFLY);
  EXPECT_EQ(s.turns, 0);
  ASSERT_TRUE(s.RunUntilTurn());
  EXPECT_EQ(s.Type(2, 4), JT::EMPTY_2);
}

// One time piece is in the list and the other is reached only by the row beam from (3, 4), so the
// count gets from 2 to 0 only if both paths take one off. The two listed cells are not neighbours,
// as the routine clears whatever cells it is handed.
TEST(ClearingModes, TimePiecesAreCountedOffByLinesAndBeams) {
  ClearingStage s;
  s.Set(0, 0, "Q");
  s.Set(5, 4, "Q");
  s.Set(3, 4, "Rh");
  WX_GamePlayDatas::TimeJubbet_Current_JubbetCount = 2;
  s.magic->SetStartPoint();
  s.destroyer->Destroy_Jubbets(s.Line({{0, 0}, {3, 4}}));
  ASSERT_TRUE(s.RunUntilTurn());
  EXPECT_EQ(WX_GamePlayDatas::TimeJubbet_Current_JubbetCount, 0);
}
