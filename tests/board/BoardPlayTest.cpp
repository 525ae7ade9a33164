// Scripted headless play on fixture boards: the line drag, the turn routine
// with falls, slides, refills and warps, the turn phases and end of turn, the
// input locks, and the undo of whole turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/BoardPlay.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_JubbetLineSetter.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "app/WX_Utils.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Sprite.h"

namespace board_test {
namespace {

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using Cells = std::vector<std::pair<int, int>>;

// A full board with no line but the red one along the bottom left: every
// other cell's colour differs from all eight neighbours.
std::vector<std::string> FullBoard() {
  // Rows are listed from the top down, so y = 8 is index 0 and y = 0 is index 8.
  std::vector<std::string> rows;
  for (int y = 8; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < 7; ++x) {
      // The parity of x and of y picks one of four colours: (0, 0) gives 2 and (1, 1) gives 2 + 1
      // + 2 = 5. Any neighbour, diagonal ones too, differs in at least one parity and so in
      // colour.
      int colour = 2 + (x % 2) + 2 * (y % 2);  // yellow, orange, green, purple
      if (y == 0 && x < 3) colour = 1;
      // Each cell is a two-character code and cells are parted by one space, so cell x starts at
      // character 3 * x. SetCode depends on this layout.
      row += (x ? " 0" : "0") + std::to_string(colour);
    }
    rows.push_back(row);
  }
  return rows;
}

// Takes board coordinates with y counted upwards and overwrites the code in place: (2, 2) is
// characters 6 and 7 of rows[6]. The code must be exactly two characters, or the cells to its
// right shift and later calls hit the wrong place.
void SetCode(std::vector<std::string>& rows, int x, int y, const std::string& code) {
  rows[static_cast<std::size_t>(8 - y)].replace(static_cast<std::size_t>(x) * 3, 2, code);
}

// Reads the static board, so it needs a live BoardPlay and a cell that holds a piece.
float AlphaOf(int x, int y) { return D::JubbetTile[x][y].JubbetClass->Img_Jubbet->alpha(); }

TEST(LineDrag, ThreeSameColouredPiecesCommitSpendAMoveAndTheTurnRefillsTheBoard) {
  BoardPlay play(FullBoard());
  play.Drag({{0, 0}, {1, 0}, {2, 0}});
  // These three checks come before the turn is run: the destroy call, the spent move (20 to 19)
  // and the lock must all be there as soon as the drag is released.
  EXPECT_EQ(play.destroyCalls, 1);
  EXPECT_EQ(play.moves, 19);
  EXPECT_TRUE(WX_JubbetTouchManager::IsTouch()) << "the commit holds the drag lock";

  ASSERT_TRUE(play.RunUntilIdle());
  EXPECT_TRUE(BoardPlay::BoardFull());
  EXPECT_FALSE(WX_JubbetTouchManager::IsTouch());
  EXPECT_TRUE(play.stage->mMover->AllowUseItem);
  EXPECT_TRUE(play.stage->mMover->IsDestroyMagicJubbets);
  EXPECT_EQ(play.turnsEnded, 1);
  // MoveCount counts the moves made and goes up, while play.moves counts those left and goes down.
  EXPECT_EQ(D::MoveCount, 1);
  EXPECT_TRUE(play.stage->mLines->ConnectLineList.empty());
  // Every piece object rests on its own cell.
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y) {
      // The cell, its game object and its piece class each carry a position. After falls and
      // refills all three must agree, with a small tolerance for the tweened one.
      const WX_Data_Jubbet& c = play.Cell(x, y);
      ASSERT_NE(c.JubbetGameObject, nullptr);
      engine::Vec3 p = c.JubbetGameObject->localPosition(), want = WX_Utils::GetPos(x, y);
      EXPECT_NEAR(p.x, want.x, 0.01f);
      EXPECT_NEAR(p.y, want.y, 0.01f);
      EXPECT_EQ(c.JubbetClass->PosX, x);
      EXPECT_EQ(c.JubbetClass->PosY, y);
    }
}

// Each case ends with fewer than three pieces in the line. In the last one (1, 1) is purple and is
// refused, so the red line is only (0, 0) and (1, 0) at release.
TEST(LineDrag, ShortLinesAndDragsBackToTheStartCancel) {
  struct Case {
    const char* name;
    Cells cells;
  };
  for (const Case& c : {Case{"two pieces", {{0, 0}, {1, 0}}}, Case{"back to the start", {{0, 0}, {1, 0}, {0, 0}}},
                        Case{"other colour refused", {{0, 0}, {1, 1}, {1, 0}}}}) {
    SCOPED_TRACE(c.name);
    BoardPlay play(FullBoard());
    play.Drag(c.cells);
    play.engine.Step(3);
    EXPECT_EQ(play.destroyCalls, 0);
    EXPECT_EQ(play.moves, 20);
    EXPECT_EQ(play.stage->mDrag->Count(), 0);
    EXPECT_TRUE(play.stage->mLines->ConnectLineList.empty());
    EXPECT_FALSE(WX_JubbetTouchManager::IsTouch());
    // A cancelled line must leave no snapshot, or an undo would bring back a board on which
    // nothing had been played.
    EXPECT_TRUE(play.stage->mUndo->UndoDatas.empty());
  }
}

// The pointer is driven by hand because the line has to be looked at while it is still held. A
// step after each event lets the drag handle it before the next one.
TEST(LineDrag, CutBackDropsTheLaterPiecesAndTheirSegments) {
  BoardPlay play(FullBoard());
  play.engine.PointerDown(BoardPlay::CellPoint(0, 0));
  play.engine.Step();
  play.engine.PointerMove(BoardPlay::CellPoint(1, 0));
  play.engine.Step();
  play.engine.PointerMove(BoardPlay::CellPoint(2, 0));
  play.engine.Step();
  EXPECT_EQ(play.stage->mDrag->Count(), 3);
  // A line of n pieces has n - 1 segments: 3 pieces give 2, and after the cut back 2 pieces give
  // 1.
  EXPECT_EQ(play.stage->mLines->ConnectLineList.size(), 2u);
  EXPECT_LT(AlphaOf(3, 0), 1.0f) << "other colours dim";
  EXPECT_EQ(AlphaOf(0, 0), 1.0f);
  // Moving back onto the second piece keeps that piece and drops only what came after it.
  play.engine.PointerMove(BoardPlay::CellPoint(1, 0));
  play.engine.Step();
  EXPECT_EQ(play.stage->mDrag->Count(), 2);
  EXPECT_EQ(play.stage->mLines->ConnectLineList.size(), 1u);
  // Two pieces are too few to commit, so this release cancels, and the cancel must also undo the
  // dimming.
  play.engine.PointerUp(BoardPlay::CellPoint(1, 0));
  play.engine.Step();
  EXPECT_EQ(play.destroyCalls, 0);
  EXPECT_EQ(AlphaOf(3, 0), 1.0f);
}

// A rainbow piece lets the line go on in another colour, and the dimming follows that colour. The
// risk is a piece dimmed under one colour and not restored after the line has gone back to the
// other.
TEST(LineDrag, RainbowColourChangeAndCutBackLeaveNothingDimmedAfterRelease) {
  auto rows = FullBoard();
  SetCode(rows, 1, 0, "k0");  // rainbow
  SetCode(rows, 2, 0, "06");  // blue
  SetCode(rows, 0, 2, "01");  // a red piece away from the line
  BoardPlay play(rows);
  play.engine.PointerDown(BoardPlay::CellPoint(0, 0));
  play.engine.Step();
  for (auto [x, y] : Cells{{1, 0}, {2, 0}}) {
    play.engine.PointerMove(BoardPlay::CellPoint(x, y));
    play.engine.Step();
  }
  ASSERT_EQ(play.stage->mDrag->Count(), 3) << "red, rainbow, blue join";
  // This red piece started out in the line's colour. It dims only once blue has joined through the
  // rainbow.
  EXPECT_NEAR(AlphaOf(0, 2), 0.5f, 0.01f) << "red is not the line's colour any more";
  // One move jumps from the third piece to the first, so two pieces leave at once and the line is
  // red again.
  play.engine.PointerMove(BoardPlay::CellPoint(0, 0));
  play.engine.Step();
  ASSERT_EQ(play.stage->mDrag->Count(), 1);
  play.engine.PointerUp(BoardPlay::CellPoint(0, 0));
  play.engine.Step();
  // All 63 cells are checked, since pieces were dimmed under two different line colours.
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y) EXPECT_EQ(AlphaOf(x, y), 1.0f) << x << "," << y;
}

// The bottom row loses its red pieces beside the start, which leaves the diagonal (0, 0), (1, 1),
// (2, 2) as the red line to draw.
TEST(LineDrag, FastDiagonalDragFillsTheSkippedCell) {
  auto rows = FullBoard();
  SetCode(rows, 1, 0, "03");
  SetCode(rows, 2, 0, "04");
  SetCode(rows, 1, 1, "01");
  SetCode(rows, 2, 2, "01");
  BoardPlay play(rows);
  std::vector<std::pair<int, int>> committed;
  // The original handler is kept and called at the end of the new one, so the pieces still go and
  // the turn can run. The positions are noted first, while the list still describes the line.
  auto fake = play.fake.destroy;
  play.fake.destroy = [&](WX_BoardClearing::JubbetList list) {
    for (WX_Data_Jubbet* c : *list) committed.emplace_back(c->PosX, c->PosY);
    fake(list);
  };
  // The pointer goes from (0, 0) straight to (2, 2) and never reports (1, 1); the drag has to add
  // that cell itself, and in its place between the two.
  play.Drag({{0, 0}, {2, 2}});
  EXPECT_EQ(committed, (Cells{{0, 0}, {1, 1}, {2, 2}}));
  ASSERT_EQ(play.stage->mLines->ConnectLineList.size(), 0u);
  EXPECT_EQ(play.moves, 19);
  EXPECT_TRUE(play.RunUntilIdle());
}

// Locks are counted by name: two adds and one removal leave "GameOver" held, and removing a name
// that isn't held changes nothing.
TEST(LineDrag, NoLineWhileATurnRunsOrALockIsHeld) {
  BoardPlay play(FullBoard());
  WX_JubbetTouchManager::AddTouch("GameOver");
  WX_JubbetTouchManager::AddTouch("GameOver");
  WX_JubbetTouchManager::RemoveTouch("GameOver");
  WX_JubbetTouchManager::RemoveTouch("NotHeld");
  play.Drag({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(play.destroyCalls, 0);
  EXPECT_EQ(play.stage->mDrag->Count(), 0);
  WX_JubbetTouchManager::RemoveTouch("GameOver");
  // The last lock is gone by now, so what refuses the second drag is the running-turn flag alone.
  play.stage->mMover->AllowUseItem = false;
  play.Drag({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(play.stage->mDrag->Count(), 0);
}

// The times stand on both sides of the five seconds: 4.8 is too early, 4.8 + 0.3 = 5.1 is past it.
// The red line is the only one on this board, so the hint must include (0, 0).
TEST(LineDrag, IdleHintWobblesAGroupAfterFiveSeconds) {
  BoardPlay play(FullBoard());
  auto hinted = [] { return D::JubbetTile[0][0].JubbetClass->IsHintRunning(); };
  play.engine.RunSeconds(4.8f);
  EXPECT_FALSE(hinted());
  play.engine.RunSeconds(0.3f);
  EXPECT_TRUE(hinted());
  EXPECT_GE(play.stage->mDrag->hintJubbetList.size(), 3u);
  // 10.1 seconds in all, long enough for a wobble that ran only once to have stopped.
  play.engine.RunSeconds(5.0f);
  EXPECT_TRUE(hinted()) << "the wobble repeats";
}

TEST(LineDrag, TutorialLineFollowsItsCellsAndOnlyTheWholePathCommits) {
  // Every step goes to a neighbouring cell, and all seven are painted red below, so colour and
  // distance allow the whole path.
  const Cells path = {{4, 4}, {3, 4}, {2, 4}, {2, 3}, {2, 2}, {3, 2}, {4, 2}};
  // Six cells stop at (3, 2), one short of the end. Six red pieces are enough for an ordinary
  // line, so only the tutorial's rule can cancel them.
  for (std::size_t length : {std::size_t{6}, std::size_t{7}}) {
    SCOPED_TRACE(length);
    auto rows = FullBoard();
    for (auto [x, y] : path) SetCode(rows, x, y, "01");
    BoardPlay play(rows);
    // A reference into the fake, so the checks below see each change the board makes to the
    // lesson.
    int& state = play.fake.tutorialState;
    state = WX_BoardTutorial::Tutorial002_4;
    // A piece off the path is refused.
    play.Drag({{0, 0}});
    EXPECT_EQ(state, WX_BoardTutorial::Tutorial002_4);
    play.Drag(Cells(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(length)));
    if (length == 6) {
      EXPECT_EQ(play.destroyCalls, 0) << "a short tutorial line is cancelled";
      EXPECT_EQ(state, WX_BoardTutorial::Tutorial002_4);
    } else {
      EXPECT_EQ(play.destroyCalls, 1);
      // The lesson moves in two stages: the commit sets this state, and the turn that follows adds
      // one.
      EXPECT_EQ(state, WX_BoardTutorial::Tutorial002_10);
      EXPECT_TRUE(play.RunUntilIdle());
      EXPECT_EQ(state, WX_BoardTutorial::Tutorial002_10 + 1) << "the turn's start moves the lesson on";
    }
  }
}

TEST(StageStart, ADeadBoardIsRepaintedUntilALineExists) {
  auto rows = FullBoard();
  // The only line is painted over with green, purple, green. These match the row above them, which
  // makes pairs but no group of three, so the board starts dead.
  for (int x = 0; x < 3; ++x) SetCode(rows, x, 0, x % 2 ? "05" : "04");
  BoardPlay play(rows);
  // The fixture's own start must have repainted the board, as the test doesn't call
  // RepaintDeadBoard here.
  EXPECT_GE(play.stage->mChecker.Check3MatchJubbet().size(), 3u);

  // A board that can never hold a line is left as it is, with a log line.
  std::vector<std::string> blocked(9, "c0 c0 c0 c0 c0 c0 c0");
  // Two pieces are all that can be painted and a line needs three, so no choice of colours can
  // help. The call must give up and return false instead of trying for ever.
  blocked[8] = "01 02 c0 c0 c0 c0 c0";
  BoardPlay stuck(blocked);
  EXPECT_FALSE(stuck.stage->RepaintDeadBoard());
  EXPECT_EQ(stuck.Cell(0, 0).JubbetColor, JC::RED);
}

// With column 1 blocked at heights 1 and 2, nothing can drop straight into (1, 0). A full board at
// the end proves that pieces came in from the side.
TEST(Turn, PiecesFallSlideBesideBlockersAndRefillUntilSettled) {
  auto rows = FullBoard();
  SetCode(rows, 1, 1, "c0");  // a mold over the middle of the line: only slides fill under it
  SetCode(rows, 1, 2, "c0");
  BoardPlay play(rows);
  play.Drag({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_TRUE(play.RunUntilIdle());
  EXPECT_TRUE(BoardPlay::BoardFull());
  // The blocker itself must stay in its cell; a mold that fell would open the column and the slide
  // would go untested.
  EXPECT_EQ(play.Cell(1, 1).JubbetType(), JT::MOLD_1);
  for (auto& column : D::JubbetTile)
    for (auto& c : column) EXPECT_FALSE(c.isTween);
}

// Column 6 below its holes has holes on its left too: nothing falls or
// slides into it, only the warp from (0, 0) to (6, 2) can fill it. The red
// line (6, 2) to (6, 0) empties it.
std::vector<std::string> WarpColumnRows() {
  // The hole at (5, 3) matters as much as those above the exit: a piece resting there could slide
  // diagonally into (6, 2) and fill the column without the warp.
  auto rows = FullBoard();
  for (int y = 3; y < 9; ++y) SetCode(rows, 6, y, "XA");
  for (int y = 0; y < 4; ++y) SetCode(rows, 5, y, "XA");
  for (int y = 0; y < 3; ++y) SetCode(rows, 6, y, "01");
  // The red pieces at the bottom left are replaced, so the three in column 6 are the only red ones
  // left.
  SetCode(rows, 0, 0, "02");
  SetCode(rows, 1, 0, "03");
  SetCode(rows, 2, 0, "05");
  return rows;
}

// The marks use the same layout as the pieces, with the top row first and three characters to a
// cell, so x = 6 starts at character 18.
std::vector<std::string> WarpColumnMarks() {
  std::vector<std::string> bg(9, "00 00 00 00 00 00 00");
  bg[8 - 0].replace(0, 2, "41");   // entrance at (0, 0)
  bg[8 - 2].replace(18, 2, "51");  // exit at (6, 2)
  return bg;
}

TEST(Turn, WarpCarriesPiecesToAColumnNothingFallsInto) {
  BoardPlay play(WarpColumnRows(), WarpColumnMarks());
  // If the marks were not read as a warp, the rest of the test would fail for a reason that is
  // hard to see, so it stops here.
  ASSERT_TRUE(D::IsWarpHole);
  play.Drag({{6, 2}, {6, 1}, {6, 0}});
  ASSERT_TRUE(play.RunUntilIdle());
  EXPECT_TRUE(BoardPlay::BoardFull());
  // Three cells were emptied and there is one way in, so three pieces must pass through the warp
  // one after another, each making room at the exit for the next.
  for (int y = 0; y < 3; ++y) EXPECT_EQ(play.Cell(6, y).JubbetType(), JT::NORMAL);
  EXPECT_EQ(play.stage->Board->FindChild("WarpHoleCanvas")->children().size(), 2u);
}

TEST(Turn, APieceThatFallsOnPastItsExitLeavesNoWarpStateBehind) {
  // The warped piece drops past the exit to the bottom of column 6; molds
  // cut the entrance off, so no second piece ever comes through.
  auto rows = WarpColumnRows();
  // (0, 0) can be refilled only from above or from its upper right; molds on both cells close it
  // once its first piece has left.
  SetCode(rows, 0, 1, "c0");
  SetCode(rows, 1, 1, "c0");
  BoardPlay play(rows, WarpColumnMarks());
  play.Drag({{6, 2}, {6, 1}, {6, 0}});
  ASSERT_TRUE(play.RunUntilIdle());
  EXPECT_EQ(play.Cell(6, 0).JubbetType(), JT::NORMAL);
  // Yellow is the colour set at (0, 0), which shows that this is the very piece that went through
  // the warp and fell two cells further.
  EXPECT_EQ(play.Cell(6, 0).JubbetColor, JC::YELLOW);
  EXPECT_EQ(play.Cell(6, 2).JubbetType(), JT::EMPTY_2);
  // Each cell is checked because the piece passed through several on its way; a flag left on one
  // of them would mark a later piece as warping.
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y) EXPECT_FALSE(play.Cell(x, y).isWarpHole) << "cell " << x << ", " << y;
}

TEST(Turn, PiecesClearedByTheMagicConversionAreRefilledBeforeTheTurnEnds) {
  BoardPlay play(FullBoard());
  int conversions = 0;
  // The coroutine reaches the counter through the lambda's capture, and that lives in the lambda
  // object and not in the coroutine. The lambda must outlast the routine, which it does by being
  // stored in the fake.
  play.fake.magicConversion = [&conversions]() -> engine::Routine {
    ++conversions;
    // One cell in the middle and one in the top row: the first needs a fall as well as a refill,
    // the second only a new piece.
    WX_BoardStage::ClearCell(3, 4);
    WX_BoardStage::ClearCell(5, 8);
    co_return;
  };
  play.Drag({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_TRUE(play.RunUntilIdle());
  // The extra fall and refill must not start the conversion again, although the board settles a
  // second time.
  EXPECT_EQ(conversions, 1);
  EXPECT_TRUE(BoardPlay::BoardFull());
  // The board settles once before the conversion and at least once more after the two new gaps are
  // filled.
  EXPECT_GE(std::count(play.phases.begin(), play.phases.end(), "settled"), 2);
}

// One kind of turn: the two flags choose it, and phases lists the names expected in order, without
// the bookkeeping ones the test filters out.
struct PhaseCase {
  const char* name;
  bool parade;
  bool booster;
  std::vector<std::string> phases;
};

// Every case gets the same pieces and counters, so a phase absent from the parade or booster list
// is left out because of the kind of turn and not because it had nothing to do.
TEST(Turn, PhasesRunOnceEachInTheirOrderByKindOfTurn) {
  const std::vector<PhaseCase> cases = {
      {"normal", false, false,
       {"magic", "spider", "ninja", "cannon", "timebomb", "rotator", "ghost", "butterfly", "pumpkin", "bacteria",
        "bacteriafactory", "ink", "chameleon", "snowman", "end", "timepieces"}},
      {"parade", true, false, {"magic", "end"}},
      {"booster", false, true, {"magic", "pumpkin", "ink", "snowman", "end"}},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto rows = FullBoard();
    SetCode(rows, 6, 8, "^0");  // a spider
    SetCode(rows, 5, 8, ")4");  // a 2-turn cannon
    BoardPlay play(rows);
    WX_BoardStage& s = *play.stage;
    // These obstacles are armed by their static counters alone, without pieces on the board; the
    // spider and the cannon are placed as real pieces above.
    D::NinjaJubbetCount = D::TimeBombJubbetCount = D::RotatorJubbetCount = D::GhostCount = D::ButterFlyCount = 1;
    D::BacteriaJubbetCount = D::BacteriaFactoryJubbetCount = D::ChameleonJubbetCount = 1;
    D::TimeJubbet_Current_JubbetCount = 1;
    D::TimeJubbet_Current_ScoreCount = 5;
    D::IsSnowBombStage = true;
    play.obstacles->mPumpkin.IsCheck = play.obstacles->mInk.IsCheck = true;
    play.parade = c.parade;
    play.Drag({{0, 0}, {1, 0}, {2, 0}});
    // Set after the drag has committed and before the turn runs, so the line is drawn as in
    // ordinary play and only the turn sees the booster.
    s.mMover->IsItemUseForActiveItem = c.booster;
    ASSERT_TRUE(play.RunUntilIdle());
    std::vector<std::string> got;
    // These three are dropped because the test is about the obstacle phases; "settled" in
    // particular may come more than once in a turn.
    for (const std::string& p : play.phases)
      if (p != "turn" && p != "settled" && p != "nomatch") got.push_back(p);
    EXPECT_EQ(got, c.phases);
    EXPECT_FALSE(WX_JubbetTouchManager::IsTouch()) << "the drag lock goes at every turn's end";
    // The booster flag lasts for one turn. If it stayed set, the next ordinary turn would skip
    // most of its phases.
    EXPECT_FALSE(s.mMover->IsItemUseForActiveItem);
  }
}

// The last turn leaves a board with no possible line whether or not the goals are met. Met goals
// must win over the dead board, and otherwise the no-match failure must start alone.
TEST(Turn, AClearWithADeadBoardEndsAsAClearAndOnlyOneFailurePathStarts) {
  // Molds everywhere but the red line: after it goes nothing can fall in.
  std::vector<std::string> rows(9, "c0 c0 c0 c0 c0 c0 c0");
  rows[8] = "01 01 01 c0 c0 c0 c0";
  for (bool clear : {true, false}) {
    SCOPED_TRACE(clear ? "goals met" : "goals not met");
    BoardPlay play(rows);
    int clears = 0, deadFails = 0, outOfMoves = 0;
    play.fake.gameClear = [&] { return clear; };
    play.fake.clearProcess = [&] { ++clears; };
    play.fake.failProcessNoMatch = [&] { ++deadFails; };
    play.fake.failProcess = [&] { ++outOfMoves; };
    play.Drag({{0, 0}, {1, 0}, {2, 0}});
    // Waits for the end of the turn itself, with a limit of 1200 steps so that a turn that never
    // ends fails the checks instead of hanging.
    play.engine.StepUntil([&] { return play.turnsEnded == 1; }, 1200);
    EXPECT_EQ(clears, clear ? 1 : 0);
    EXPECT_EQ(deadFails, clear ? 0 : 1);
    // One move of 20 was spent, so running out of moves can't be the cause; this failure path must
    // stay quiet in both cases.
    EXPECT_EQ(outOfMoves, 0);
    // A clear keeps exactly one lock on input. The list is static, so the count of 0 in the second
    // pass also needs the first pass's lock to be gone.
    EXPECT_EQ(std::count(WX_JubbetTouchManager::touchIDList.begin(), WX_JubbetTouchManager::touchIDList.end(),
                         "GameClear"),
              clear ? 1 : 0);
  }
}

// The same id is added twice, so one removal leaves one hold. MoveJubbet does nothing while any
// hold remains, and removing an unknown id must not release it.
TEST(Turn, MoveIdsHoldTheTurnAndOnlyTheLastRemovalStartsIt) {
  BoardPlay play(FullBoard());
  WX_Jubbet_Mover& m = *play.stage->mMover;
  m.AddMoveID("Destroy_Jubbets");
  m.AddMoveID("Destroy_Jubbets");
  m.RemoveMoveID("Destroy_Jubbets");
  m.RemoveMoveID("Other");
  m.MoveJubbet();
  EXPECT_FALSE(m.IsTurnRunning());
  m.RemoveMoveID("Destroy_Jubbets");
  // With the last hold gone the same call starts the turn, and it shuts off item use at once.
  m.MoveJubbet();
  EXPECT_TRUE(m.IsTurnRunning());
  EXPECT_FALSE(m.AllowUseItem);
  ASSERT_TRUE(play.RunUntilIdle());
  // Nothing moved: one MoveDown, then idle slide and refill steps until the
  // fifth counts the board settled.
  EXPECT_EQ(play.turnsEnded, 1);
}

TEST(PieceUndo, TwoRestoresBringBackTheBoardTheGoalsAndTheMoves) {
  auto rows = FullBoard();
  for (int x = 4; x < 7; ++x) SetCode(rows, x, 8, "06");  // a blue line the first turn leaves alone
  BoardPlay play(rows);
  auto fake = play.fake.destroy;
  // Wraps the original handler and adds one to the goal count for each line. Undo brings this
  // count back to 0, so the snapshot must be taken before the destroy call runs.
  play.fake.destroy = [&](WX_BoardClearing::JubbetList list) {
    ++play.goals.CurrentBreakTargetCount;
    fake(list);
  };
  // Records type and colour for all 63 cells by value, so the copy doesn't change as the board is
  // played on.
  auto grid = [] {
    std::vector<std::pair<JT, JC>> out;
    for (auto& column : D::JubbetTile)
      for (auto& c : column) out.emplace_back(c.JubbetType(), c.JubbetColor);
    return out;
  };
  auto before = grid();
  play.Drag({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_TRUE(play.RunUntilIdle());
  play.Drag({{4, 8}, {5, 8}, {6, 8}});
  ASSERT_TRUE(play.RunUntilIdle());
  // One snapshot for each committed line, none for the refills in between.
  ASSERT_EQ(play.stage->mUndo->UndoDatas.size(), 2u);
  EXPECT_EQ(play.moves, 18);
  EXPECT_EQ(play.goals.CurrentBreakTargetCount, 2);

  // Held as references that can report a lost object, because the restores may retire these views
  // before they are looked at again.
  std::vector<engine::ObjectRef> old;
  for (auto& column : D::JubbetTile)
    for (auto& c : column) old.emplace_back(c.JubbetGameObject);
  // The newest snapshot comes back first: moves go 18, 19, 20 and the goal count 2, 1, 0. The
  // third call finds nothing left and must say so without touching the board.
  EXPECT_TRUE(play.stage->mUndo->RestoreLastUndo());
  EXPECT_TRUE(play.stage->mUndo->RestoreLastUndo());
  EXPECT_FALSE(play.stage->mUndo->RestoreLastUndo());
  EXPECT_EQ(grid(), before);
  // The views of the undone boards went back to the pool: none is left
  // showing beside the restored pieces.
  std::set<engine::GameObject*> now;
  // A restored piece may use a pooled view that was also on the old board. Such a view is rightly
  // active, so only views outside this set have to be hidden.
  for (auto& column : D::JubbetTile)
    for (auto& c : column) now.insert(c.JubbetGameObject);
  for (auto& ref : old) {
    auto* o = ref.get();
    if (o && !now.count(o)) {
      EXPECT_FALSE(o->activeInHierarchy()) << o->name();
    }
  }
  EXPECT_EQ(play.moves, 20);
  EXPECT_EQ(play.goals.CurrentBreakTargetCount, 0);
  int pieces = 0;
  for (auto& column : D::JubbetTile)
    for (auto& c : column) {
      // The cell data and the piece shown in it are restored separately; a colour mismatch would
      // show the player one piece and match another.
      ASSERT_NE(c.JubbetClass, nullptr);
      EXPECT_EQ(c.JubbetClass->JubbetColor, c.JubbetColor);
      ++pieces;
    }
  EXPECT_EQ(pieces, 63);
  // 7 columns of 9 make 63 pieces. A higher count on the canvas would mean that views of the
  // undone boards still hang there.
  EXPECT_EQ(play.stage->mSetter->JubbetCanvas->children().size(), 63u);
}

// The "A" key takes a snapshot, and it needs both a developer run and no turn in progress; the
// three cases switch one condition at a time.
TEST(PieceUndo, KeysWorkOnlyForDevelopersAndNeverDuringATurn) {
  struct Case {
    const char* name;
    bool developer;
    bool duringTurn;
    std::size_t snapshots;
  };
  for (const Case& c : {Case{"player", false, false, 0}, Case{"developer", true, false, 1},
                        Case{"developer mid-turn", true, true, 0}}) {
    SCOPED_TRACE(c.name);
    engine::EngineOptions options;
    options.developer = c.developer;
    BoardPlay play(FullBoard(), {}, options);
    // The flag alone stands in for a running turn, so no line has to be played to reach this
    // state.
    if (c.duringTurn) play.stage->mMover->AllowUseItem = false;
    play.engine.Key("A");
    play.engine.Step();
    EXPECT_EQ(play.stage->mUndo->UndoDatas.size(), c.snapshots);
  }
}

}  // namespace
}  // namespace board_test
