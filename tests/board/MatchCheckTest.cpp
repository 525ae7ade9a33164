/*
 * Checks how the checker finds groups of three or more linked pieces and how it repairs a board
 * that has none. Boards are written as rows of two-character codes with the top row first, so the
 * last string is row 0. The tests compare the returned cell pointers in order, since the search
 * order decides which group is found first. The last part rebuilds both searches from the
 * checker's own list operations and compares them on random boards.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/BoardFixture.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet_Checker.h"
#include "platform/base/Random.h"

namespace {

using D = WX_GamePlayDatas;
using JC = WX_DefType::JUBBET_COLOR;
using P = std::vector<std::pair<int, int>>;

class MatchCheck : public BoardTest {
 protected:
  WX_Jubbet_Checker checker;
};

// Turns cell pointers into coordinates by comparing addresses with the live board. The order of
// the list is kept, and a pointer to anything but a board cell would drop out without a failure.
P Positions(const std::vector<WX_Data_Jubbet*>& cells) {
  P out;
  for (const WX_Data_Jubbet* c : cells)
    for (int x = 0; x < 7; ++x)
      for (int y = 0; y < 9; ++y)
        if (&D::JubbetTile[x][y] == c) out.emplace_back(x, y);
  return out;
}

TEST_F(MatchCheck, DiagonalLShapeIsAGroupInFloodOrder) {
  BoardFixture::FromRows({"XB 01 01 XB XB XB XB", "01 XB XB XB XB XB XB"});
  // The start (0, 0) comes last: the diagonal neighbour (1, 1) is listed first, then (2, 1) found
  // from it, and the start only joins as a neighbour of a listed piece.
  EXPECT_EQ(Positions(checker.Check3MatchJubbet()), (P{{1, 1}, {2, 1}, {0, 0}}));

  // The step operations build the same list.
  std::vector<WX_Data_Jubbet*> list;
  checker.CheckAroundMatchJubbet(list, 0, 0);
  EXPECT_EQ(Positions(list), (P{{1, 1}, {2, 1}, {0, 0}}));
}

TEST_F(MatchCheck, WhichPiecesFormAGroup) {
  struct Case {
    const char* row;
    bool group;
  };
  const Case cases[] = {
      {"25 35 85 XB XB XB XB", true},   // ice, chameleon and web pieces match
      {"64 64 04 XB XB XB XB", true},   // time pieces too
      {"01 k0 01 XB XB XB XB", false},  // a rainbow does not join a group
      {"01 01 02 02 01 01 XB", false},
      {"00 00 00 XB XB XB XB", false},  // no colour yet
      {"15 15 15 XB XB XB XB", false},  // pieces on chocolate before set-up
      {"01 TT 01 01 XB XB XB", false},
  };
  for (const Case& c : cases) {
    BoardFixture::ResetAll();
    BoardFixture::FromRows({c.row});
    // A failed search can still return a pair, so success is a size above 2, not a list that is
    // not empty.
    EXPECT_EQ(checker.Check3MatchJubbet().size() > 2, c.group) << c.row;
  }
}

TEST_F(MatchCheck, BlackIsALineColour) {
  // No cell code gives black; ink paints it on the board.
  BoardFixture::FromRows({"01 01 01 XB XB XB XB"});
  for (int x = 0; x < 3; ++x) D::JubbetTile[x][0].JubbetColor = JC::BLACK;
  EXPECT_EQ(checker.Check3MatchJubbet().size(), 3u);
}

TEST_F(MatchCheck, WithoutAGroupTheLastStartCellsPairIsReturned) {
  std::vector<std::string> rows(9, "XB XB XB XB XB XB XB");
  // Starts run through x and then y, so (0, 0) is tried first and (6, 8) last. The red piece
  // leaves no trace because each start begins a new list.
  rows[0] = rows[1] = "XB XB XB XB XB XB 03";
  rows[8] = "01 XB XB XB XB XB XB";
  BoardFixture::FromRows(rows);
  EXPECT_EQ(Positions(checker.Check3MatchJubbet()), (P{{6, 7}, {6, 8}}));
}

TEST_F(MatchCheck, DeadBoardIsRepairedWithThreePiecesOfOneClusterColour) {
  BoardFixture::FromRows({"01 01 02 03 XB XB XB"});
  P repainted;
  // The callback only records its calls. The colours checked further down are therefore written by
  // the checker itself, before anything is redrawn through this hook.
  checker.SetColorType = [&](int x, int y, bool stop) {
    EXPECT_TRUE(stop);
    repainted.emplace_back(x, y);
  };
  EXPECT_FALSE(checker.CheckNoMatchJubbet());
  // The cluster of (1, 0): itself, its yellow neighbour, then the red one.
  EXPECT_EQ(repainted, (P{{1, 0}, {2, 0}, {0, 0}}));
  const JC k = D::JubbetTile[0][0].JubbetColor;
  EXPECT_TRUE(k == JC::RED || k == JC::YELLOW);
  EXPECT_EQ(D::JubbetTile[1][0].JubbetColor, k);
  EXPECT_EQ(D::JubbetTile[2][0].JubbetColor, k);
  // The orange piece lies two columns from (1, 0), outside its cluster, so it is neither repainted
  // nor offered as a colour.
  EXPECT_EQ(D::JubbetTile[3][0].JubbetColor, JC::ORANGE);
  EXPECT_GE(checker.Check3MatchJubbet().size(), 3u);
}

TEST_F(MatchCheck, RepairColourIsDrawnFromTheCluster) {
  std::set<JC> drawn;
  // One seed gives one colour. Forty seeds make it very unlikely that one of the two cluster
  // colours never turns up.
  for (int seed = 0; seed < 40; ++seed) {
    BoardFixture::ResetAll();
    engine::Random::Seed(static_cast<std::uint64_t>(seed));
    BoardFixture::FromRows({"01 01 02 03 XB XB XB"});
    EXPECT_FALSE(checker.CheckNoMatchJubbet());
    drawn.insert(D::JubbetTile[1][0].JubbetColor);
  }
  EXPECT_EQ(drawn, (std::set<JC>{JC::RED, JC::YELLOW}));
}

TEST_F(MatchCheck, BoardWithoutAClusterIsDeadAndUntouched) {
  const char* boards[] = {
      "01 XB 02 XB 03 XB 04",
      "01 k0 01 XB XB XB XB",
      "01 01 XB 02 02 XB 03",
  };
  for (const char* row : boards) {
    BoardFixture::ResetAll();
    BoardFixture::FromRows({"XB XB XB XB XB XB XB", row});
    int calls = 0;
    checker.SetColorType = [&](int, int, bool) { ++calls; };
    // True means dead and beyond repair. False covers both a board that already has a line and one
    // that was just repaired, so the tests also look at the callback.
    EXPECT_TRUE(checker.CheckNoMatchJubbet()) << row;
    EXPECT_EQ(calls, 0) << row;
    EXPECT_EQ(D::JubbetTile[0][0].JubbetColor, JC::RED) << row;
  }
}

TEST_F(MatchCheck, BoardWithALineIsLeftAlone) {
  BoardFixture::FromRows({"02 02 02 01 03 XB XB"});
  int calls = 0;
  checker.SetColorType = [&](int, int, bool) { ++calls; };
  EXPECT_FALSE(checker.CheckNoMatchJubbet());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(D::JubbetTile[3][0].JubbetColor, JC::RED);
}

}  // namespace

namespace {

// The group search written out with the list operations, start by start.
std::vector<WX_Data_Jubbet*> ReferenceGroup(const WX_Jubbet_Checker& c, bool anyColour) {
  std::vector<WX_Data_Jubbet*> list;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y) {
      // Clearing for each start means that a short list never grows across starts, and that the
      // final return holds what the last start (6, 8) found.
      list.clear();
      if (D::IsNormalJubbet(x, y) && D::IsNormalColor(x, y)) {
        if (anyColour) {
          // The search over any colour expects its start in the list already, while the
          // same-colour search adds the start by itself.
          list.push_back(&D::JubbetTile[x][y]);
          c.CheckAroundDiffMatchJubbet(list, x, y);
        } else {
          c.CheckAroundMatchJubbet(list, x, y);
        }
      }
      if (list.size() > 2) return list;
    }
  return list;
}

TEST_F(MatchCheck, SearchesAgreeWithTheListOperationsOnMixedBoards) {
  const char* codes[] = {"01", "02", "03", "21", "32", "83", "61", "k0", "XB", "XA", "00", "c0", "TT"};
  engine::Random::Seed(11);
  for (int board = 0; board < 300; ++board) {
    std::string s;
    // 63 codes fill the 7 by 9 board. The upper bound 13 has to follow the length of the code
    // list.
    for (int k = 0; k < 63; ++k) s += codes[engine::Random::Range(0, 13)];
    BoardFixture::FromCodes(s);
    // The vectors hold pointers, so this demands the same cells in the same order, also when no
    // group exists and a short list comes back.
    ASSERT_EQ(checker.Check3MatchJubbet(), ReferenceGroup(checker, false)) << s;
    ASSERT_EQ(checker.CheckDiffColor3MatchJubbet(), ReferenceGroup(checker, true)) << s;
  }
}

}  // namespace
