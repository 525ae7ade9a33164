/*
 * Checks the search for the shortest chain of same-coloured pieces between two cells, with
 * diagonal steps allowed. Each test paints a yellow board with a few red cells, hands the finder
 * the current drag line by pointer and asks for a path that includes both ends. Cells already on
 * the line, untouchable pieces and other colours block the way, while rainbows fit any colour.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/BoardFixture.h"
#include "board/PathFindManager.h"
#include "board/WX_GamePlayDatas.h"

namespace {

using D = WX_GamePlayDatas;
using P = std::vector<Data_JubbetPos>;

class PathFinder : public BoardTest {
 protected:
  // Yellow everywhere, red at the given cells; the line holds the start.
  void Board(const P& red, const std::string& other = "02") {
    std::string codes;
    for (int k = 0; k < 63; ++k) codes += other;
    // Codes run from the bottom left, row by row, two characters each: cell (2, 1) starts at 2 *
    // (1 * 7 + 2) = 18.
    for (const Data_JubbetPos& p : red) codes.replace(static_cast<std::size_t>(2 * (p.PosY * 7 + p.PosX)), 2, "01");
    BoardFixture::FromCodes(codes);
  }
  std::optional<P> Find(Data_JubbetPos s, Data_JubbetPos e) {
    // The finder gets a pointer to this list, so it is a member that outlives the call. Board
    // cells keep their addresses when a new board is loaded into them.
    line = {&D::JubbetTile[s.PosX][s.PosY]};
    finder.dragJubbetList = &line;
    return finder.FindShortestDistance(s.PosX, s.PosY, e.PosX, e.PosY);
  }
  PathFindManager finder;
  std::vector<WX_Data_Jubbet*> line;
};

struct PathCase {
  const char* name;
  Data_JubbetPos start, end;
  P red;  // besides the start and the end
  std::optional<P> expected;
};

TEST_F(PathFinder, ChainsThroughRedPieces) {
  // Several paths through the block are three steps long, so that case also pins which of the
  // equal ones is chosen.
  const PathCase cases[] = {
      {"straight up", {0, 0}, {0, 2}, {{0, 1}}, P{{0, 0}, {0, 1}, {0, 2}}},
      {"bottom row", {0, 0}, {4, 0}, {{1, 0}, {2, 0}, {3, 0}}, P{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"row above", {0, 0}, {4, 0}, {{1, 1}, {2, 1}, {3, 1}}, P{{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 0}}},
      {"diagonal",
       {0, 0},
       {5, 5},
       {{1, 1}, {2, 2}, {3, 3}, {4, 4}},
       P{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
      {"through a block",
       {0, 0},
       {3, 1},
       {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}},
       P{{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
      {"nothing between", {0, 0}, {4, 0}, {}, std::nullopt},
  };
  for (const PathCase& c : cases) {
    BoardFixture::ResetAll();
    P red = c.red;
    red.push_back(c.start);
    red.push_back(c.end);
    Board(red);
    EXPECT_EQ(Find(c.start, c.end), c.expected) << c.name;
  }
}

TEST_F(PathFinder, LineCellsAndUntouchablePiecesAreNeverCrossed) {
  Board({{0, 0}, {0, 1}, {0, 2}});
  line = {&D::JubbetTile[0][0], &D::JubbetTile[0][1]};
  // Find would replace the line by the start alone, so the finder is called directly here.
  finder.dragJubbetList = &line;
  EXPECT_EQ(finder.FindShortestDistance(0, 0, 0, 2), std::nullopt);

  Board({{0, 0}, {0, 1}, {0, 2}});
  D::JubbetTile[0][1].AllowTouch = false;
  EXPECT_EQ(Find({0, 0}, {0, 2}), std::nullopt);
}

TEST_F(PathFinder, RainbowsJoinAChain) {
  Board({{0, 0}, {0, 2}});
  D::JubbetTile[0][1].JubbetColor = WX_DefType::JUBBET_COLOR::RAINBOW;
  EXPECT_EQ(Find({0, 0}, {0, 2}), (P{{0, 0}, {0, 1}, {0, 2}}));

  // A rainbow start takes the end's colour.
  Board({{0, 1}, {0, 2}});
  D::JubbetTile[0][0].JubbetColor = WX_DefType::JUBBET_COLOR::RAINBOW;
  EXPECT_EQ(Find({0, 0}, {0, 2}), (P{{0, 0}, {0, 1}, {0, 2}}));
}

TEST_F(PathFinder, TwoRainbowEndsHaveNoColourToFollow) {
  // The red piece between the ends does not help, because the colour to follow is taken from the
  // start or the end.
  Board({{0, 1}});
  D::JubbetTile[0][0].JubbetColor = WX_DefType::JUBBET_COLOR::RAINBOW;
  D::JubbetTile[0][2].JubbetColor = WX_DefType::JUBBET_COLOR::RAINBOW;
  EXPECT_EQ(Find({0, 0}, {0, 2}), std::nullopt);
}

TEST_F(PathFinder, SearchesDoNotLeakIntoEachOther) {
  Board({{0, 0}, {0, 1}, {0, 2}, {6, 6}, {6, 7}, {6, 8}});
  // The failed search comes first on purpose: whatever it visited around (0, 0) must not block the
  // same start in the last search.
  EXPECT_TRUE(Find({0, 0}, {4, 0}) == std::nullopt);
  EXPECT_EQ(Find({6, 6}, {6, 8}), (P{{6, 6}, {6, 7}, {6, 8}}));
  EXPECT_EQ(Find({0, 0}, {0, 2}), (P{{0, 0}, {0, 1}, {0, 2}}));
}

}  // namespace
