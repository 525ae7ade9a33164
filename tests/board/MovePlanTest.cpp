/*
 * Checks the plans the checker makes for falling, sliding and refilling pieces; the planning calls
 * return moves and the tests never carry them out. A move reads source x, source y, destination x,
 * destination y. Rows are written top first, with XA for a cell outside the play area and XB for a
 * free one. No possible move gives nullopt, which the refill plan keeps apart from a plan that is
 * present but empty.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet_Checker.h"

namespace {

using D = WX_GamePlayDatas;
using M = std::vector<WX_Data_Move>;

class MovePlan : public BoardTest {
 protected:
  WX_Jubbet_Checker checker;
};

const std::string kHole = "XA XA XA XA XA XA XA";

TEST_F(MovePlan, OnlyTheLowestPieceOfAStackFalls) {
  BoardFixture::FromRows({"01 XA XA XA XA XA XA", "02 XA XA XA XA XA XA", "XB XA XA XA XA XA XA",
                          "XB XA XA XA XA XA XA"});
  // The yellow piece at (0, 2) falls two cells in one move. The red one at (0, 3) has an occupied
  // cell beneath it and waits for a later plan.
  EXPECT_EQ(checker.CheckMoveDown(), (M{{0, 2, 0, 0}}));
  EXPECT_EQ(checker.CheckDownEmpty(0, 3), std::nullopt);
}

TEST_F(MovePlan, NothingFallsThroughAHoleOrWithoutMoveRight) {
  // Column 0 has a free cell at the bottom but a hole at (0, 1) in between. Column 1 has free
  // cells below a piece that may not move.
  BoardFixture::FromRows({"01 c0 XA XA XA XA XA", "XA XB XA XA XA XA XA", "XB XB XA XA XA XA XA"});
  EXPECT_EQ(checker.CheckMoveDown(), std::nullopt);
}

TEST_F(MovePlan, SlideBesideABlocker) {
  BoardFixture::FromRows({"XA XA XA 01 c0 XA XA", "XA XA XA XA XB XA XA", kHole, kHole, kHole});
  // The free cell (4, 3) lies under a blocker that cannot drop into it, so the piece at (3, 4) may
  // enter it from the side.
  EXPECT_EQ(checker.CheckMoveDiagonal(), (M{{3, 4, 4, 3}}));
  EXPECT_FALSE(checker.IsTween);

  // A normal piece on the right is no slide side; the left side is tried.
  BoardFixture::FromRows({"XA XA XA 01 02 XA XA", "XA XA XB XA XB XA XA", kHole, kHole, kHole});
  // The piece at (4, 4) can fall into (4, 3) itself, which rules that side out. Above (2, 3) there
  // is only a hole, so that cell is open to a slide.
  EXPECT_EQ(checker.CheckMoveDiagonal(), (M{{3, 4, 2, 3}}));
}

TEST_F(MovePlan, TwoSlidesNeverShareADestination) {
  BoardFixture::FromRows({"XA XA 01 c0 01 XA XA", "XA XA XA XB XA XA XA", kHole, kHole, kHole});
  // Both red pieces could reach (3, 3). Column 2 is planned before column 4, so its piece gets the
  // cell.
  EXPECT_EQ(checker.CheckMoveDiagonal(), (M{{2, 4, 3, 3}}));
}

TEST_F(MovePlan, OneSlidePerColumnThenTheNextColumn) {
  // Both pieces of column 0 could slide; the lower one does.
  BoardFixture::FromRows({"01 c0 XA XA XA XA XA", "01 XB XA XA XA XA XA", "XA XB XA XA XA XA XA"});
  // The upper piece could go to (1, 1), a different cell, so it is the limit of one slide per
  // column that holds it back.
  EXPECT_EQ(checker.CheckMoveDiagonal(), (M{{0, 1, 1, 0}}));
}

TEST_F(MovePlan, TweeningCellMarksTheBoardUnsettledEvenWithSlides) {
  BoardFixture::FromRows({"XA XA XA 01 c0 XA XA", "XA XA XA XA XB XA XA", kHole, kHole, kHole});
  D::JubbetTile[0][0].isTween = true;
  EXPECT_EQ(checker.CheckMoveDiagonal(), (M{{3, 4, 4, 3}}));
  EXPECT_TRUE(checker.IsTween);
  D::JubbetTile[0][0].isTween = false;
  // The plan itself is not needed here; the call shows that IsTween is worked out anew each time
  // and does not stick.
  checker.CheckMoveDiagonal();
  EXPECT_FALSE(checker.IsTween);
}

TEST_F(MovePlan, IceCreamSlidesOffABlockerBothWays) {
  BoardFixture::FromRows({"XA XA XB TD XB XA XA", "XA XA XB p0 XB XA XA", kHole, kHole, kHole, kHole});
  // The plan holds both ways out for the same piece, right before left, so a reader of it must not
  // take the entries as separate pieces.
  EXPECT_EQ(checker.CheckMoveIceCreamDown(), (M{{3, 5, 4, 4}, {3, 5, 2, 4}}));
}

TEST_F(MovePlan, IceCreamOnCheeseSlidesOnlyOffAHardCheese) {
  BoardFixture::FromRows({"XB TD XB XA XA XA XA", "XB m0 XB XA XA XA XA"});
  EXPECT_EQ(checker.CheckMoveIceCreamDown(), std::nullopt);
  D::JubbetTile[1][0].JubbetLevel = 2;
  EXPECT_EQ(checker.CheckMoveIceCreamDown(), (M{{1, 1, 2, 0}, {1, 1, 0, 0}}));
  // A normal piece under it holds it.
  BoardFixture::FromRows({"XB TD XB XA XA XA XA", "XB 01 XB XA XA XA XA"});
  EXPECT_EQ(checker.CheckMoveIceCreamDown(), std::nullopt);
}

TEST_F(MovePlan, RefillFromTheTopRowSkipsHoleColumns) {
  std::vector<std::string> rows(9, "XB XB XB XB XB XB XB");
  rows[0] = "XA XB XB XB XB XB XA";
  BoardFixture::FromRows(rows);
  const auto plan = checker.CheckAddJubbet();
  ASSERT_TRUE(plan);
  // Columns 1 to 5 have nine free cells each. Every new piece starts at row 11, above the board,
  // and a column is filled from row 8 down to row 0.
  ASSERT_EQ(plan->size(), 5u * 9u);
  for (const WX_Data_Move& m : *plan) {
    EXPECT_NE(m.dstPosX, 0);
    EXPECT_NE(m.dstPosX, 6);
    EXPECT_EQ(m.srcPosY, 11);
    EXPECT_EQ(m.srcPosX, m.dstPosX);
  }
  EXPECT_EQ(plan->front(), (WX_Data_Move{1, 11, 1, 8}));
  EXPECT_EQ((*plan)[8], (WX_Data_Move{1, 11, 1, 0}));
}

TEST_F(MovePlan, RefillStopsAtWarps) {
  std::vector<std::string> rows(9, "XB XB XA XA XA XA XA");
  rows[6] = "XB 01 XA XA XA XA XA";  // row 2 of column 1 holds a piece
  std::vector<std::string> bg(9, "00 00 00 00 00 00 00");
  bg[0] = "51 00 00 00 00 00 00";  // exit on top of column 0
  bg[3] = "00 41 00 00 00 00 00";  // entrance at (1, 5)
  BoardFixture::FromRows(rows, bg);
  // Column 0 gets nothing because its top cell is a warp exit. Column 1 is filled down to and
  // including the entrance at row 5; rows 4 and 3 are free but lie behind it.
  EXPECT_EQ(checker.CheckAddJubbet(), (M{{1, 11, 1, 8}, {1, 11, 1, 7}, {1, 11, 1, 6}, {1, 11, 1, 5}}));

  // Only a warp exit qualifies: a plan, but empty.
  std::vector<std::string> one(9, kHole);
  one[0] = "XB XA XA XA XA XA XA";
  std::vector<std::string> oneBg(9, "00 00 00 00 00 00 00");
  oneBg[0] = "51 00 00 00 00 00 00";
  BoardFixture::FromRows(one, oneBg);
  const auto plan = checker.CheckAddJubbet();
  ASSERT_TRUE(plan);
  EXPECT_TRUE(plan->empty());
}

TEST_F(MovePlan, RefillOnlyWhereTheTopRowIsEmpty) {
  // Column 1 has a piece in the top row and a gap below: falls fill it.
  BoardFixture::FromRows({"XB 01 XA XA XA XA XA", "XB XB XA XA XA XA XA"});
  // The top row is the highest one in play, here row 1, and not always row 8.
  EXPECT_EQ(checker.CheckAddJubbet(), (M{{0, 11, 0, 1}, {0, 11, 0, 0}}));

  BoardFixture::FromRows({kHole});
  EXPECT_EQ(checker.CheckAddJubbet(), std::nullopt);
  BoardFixture::FromRows({"XB XA XA XA XA XA XA"});
  EXPECT_EQ(checker.CheckAddJubbet(), (M{{0, 11, 0, 0}}));
}

}  // namespace
