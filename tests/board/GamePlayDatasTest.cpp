/*
 * Checks the static board data and its queries without a running game: grid lookups and the order
 * of neighbour lists, type and colour predicates, option values, cell copies and resets. Cells
 * live in a static array indexed [x][y], and queries hand back pointers into it, which Positions
 * turns into coordinates so that both content and order can be compared. Because the tables are
 * shared by all tests, each test must start from fresh values and undo a hook it installs.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/WX_GamePlayDatas.h"

namespace {

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;

// FirstValues holds after other tests have written options and cells only if the base fixture
// restores the static data.
class GamePlayDatas : public BoardTest {};

// Finds each cell by its address in the grid, keeping the list's order. A pointer to a copy, or
// null, matches no slot and is left out, so the result would come out shorter.
std::vector<std::pair<int, int>> Positions(const std::vector<WX_Data_Jubbet*>& cells) {
  std::vector<std::pair<int, int>> out;
  for (const WX_Data_Jubbet* c : cells) {
    for (int x = 0; x < 7; ++x)
      for (int y = 0; y < 9; ++y)
        if (&D::JubbetTile[x][y] == c) out.emplace_back(x, y);
  }
  return out;
}

TEST_F(GamePlayDatas, FirstValues) {
  EXPECT_EQ(D::GameStageNum, -1);
  EXPECT_EQ(D::MAGIC_JUBBET_LEVEL, -1);
  EXPECT_EQ(D::JUBBET_SIZE_X, 88);
  EXPECT_EQ(D::Board_Width, 0);
  const WX_Data_Jubbet& cell = D::JubbetTile[3][4];
  EXPECT_EQ(cell.JubbetType(), JT::EMPTY_1);
  EXPECT_EQ(cell.JubbetColor, JC::RANDOM);
  EXPECT_EQ(cell.JubbetLevel, 1);
  EXPECT_FALSE(cell.AllowMove);
  EXPECT_FALSE(cell.AllowTouch);
}

TEST_F(GamePlayDatas, PositionQueriesStayInsideTheGrid) {
  EXPECT_TRUE(D::IsValidJubbetTilePos(6, 8));
  EXPECT_TRUE(D::IsValidJubbetTilePos(0, 0));
  // One step beyond each of the four edges. The lookup answers null and the predicates false, so
  // callers can ask about neighbours of edge cells without checking first.
  for (auto [x, y] : {std::pair{7, 0}, {0, 9}, {-1, 0}, {0, -1}}) {
    EXPECT_FALSE(D::IsValidJubbetTilePos(x, y));
    EXPECT_EQ(D::GetJubbet(x, y), nullptr);
    EXPECT_FALSE(D::IsNormalJubbet(x, y));
    EXPECT_FALSE(D::IsNormalColor(x, y));
  }
  EXPECT_EQ(D::GetJubbet(2, 5), &D::JubbetTile[2][5]);
}

TEST_F(GamePlayDatas, NeighbourListsInTheirOrder) {
  using P = std::vector<std::pair<int, int>>;
  // The surrounding cells come column by column, with y rising inside a column. The four-way list
  // puts the neighbours in the same row first, then those in the same column.
  EXPECT_EQ(Positions(D::GetAroundJubbetTiles(0, 0)), (P{{0, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(Positions(D::GetUpDownLeftRightJubbets(0, 0)), (P{{1, 0}, {0, 1}}));
  EXPECT_EQ(Positions(D::GetAroundJubbetTiles(3, 3)),
            (P{{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 4}, {4, 2}, {4, 3}, {4, 4}}));
  EXPECT_EQ(Positions(D::GetUpDownLeftRightJubbets(6, 8)), (P{{5, 8}, {6, 7}}));
}

TEST_F(GamePlayDatas, TypeListScansColumnByColumn) {
  // The last string is row 0, so the target in the upper string is (1, 1). A scan by rows would
  // list (6, 0) before it.
  BoardFixture::FromRows({"XB TT XB XB XB XB XB", "TT XB XB XB XB XB TT"});
  using P = std::vector<std::pair<int, int>>;
  EXPECT_EQ(Positions(D::GetTypeOfJubbetTiles(JT::TARGET)), (P{{0, 0}, {1, 1}, {6, 0}}));
}

TEST_F(GamePlayDatas, NormalPiecesAndColours) {
  // Goes through the numeric values so that a type missing from the expected set is checked too.
  for (int t = 0; t <= 46; ++t) {
    const JT type = static_cast<JT>(t);
    const bool expected = type == JT::NORMAL || type == JT::ICE || type == JT::CHAMELEON ||
                          type == JT::SPIDER_WEB || type == JT::TIME_NORMAL;
    EXPECT_EQ(D::IsNormalJubbet(type), expected) << t;
  }
  for (int c : {1, 4, 7}) EXPECT_TRUE(D::IsNormalColor(static_cast<JC>(c))) << c;
  for (int c : {0, 8, 10, 97, 100}) EXPECT_FALSE(D::IsNormalColor(static_cast<JC>(c))) << c;
}

TEST_F(GamePlayDatas, TypePredicates) {
  for (JT t : {JT::NORMAL, JT::ICE, JT::CHAMELEON, JT::RAINBOW, JT::SPIDER_WEB, JT::TIME_NORMAL})
    EXPECT_TRUE(CheckJubbet::IsAnimatableJubbet(t));
  for (JT t : {JT::TARGET, JT::CHEESE, JT::BUTTERFLY, JT::EMPTY_2}) EXPECT_FALSE(CheckJubbet::IsAnimatableJubbet(t));
  int destroyable = 0;
  // Each true adds 1. The total guards the types not named below: making one more of them
  // destroyable gives 19.
  for (int t = 0; t <= 46; ++t) destroyable += CheckJubbet::IsDestroyableJubbet(static_cast<JT>(t));
  EXPECT_EQ(destroyable, 18);
  EXPECT_TRUE(CheckJubbet::IsDestroyableJubbet(JT::GHOST));
  EXPECT_FALSE(CheckJubbet::IsDestroyableJubbet(JT::INK));
  EXPECT_FALSE(CheckJubbet::IsSpecialJubbet());
}

TEST_F(GamePlayDatas, OptionValues) {
  // A missing option reads as empty text and as the number 1, not 0.
  EXPECT_EQ(D::GetOptionDataStr("MOBILE_MAX_LEVEL"), "");
  EXPECT_EQ(D::GetOptionDataInt("MOBILE_MAX_LEVEL"), 1);
  auto& options = D::GAMEINFOs.emplace().GAMEOPTION.emplace().OPTIONs.emplace();
  options.push_back({"MOBILE_MAX_LEVEL", "80"});
  // With a repeated name the first entry wins, so 80 is expected.
  options.push_back({"MOBILE_MAX_LEVEL", "90"});
  options.push_back({"ZERO", "0"});
  options.push_back({"WORD", "many"});
  options.push_back({"NEGATIVE", "-4"});
  EXPECT_EQ(D::GetOptionDataStr("MOBILE_MAX_LEVEL"), "80");
  EXPECT_EQ(D::GetOptionDataInt("MOBILE_MAX_LEVEL"), 80);
  // A stored zero is a real value and must not turn into the default of 1, whereas text that isn't
  // a number does.
  EXPECT_EQ(D::GetOptionDataInt("ZERO"), 0);
  EXPECT_EQ(D::GetOptionDataInt("WORD"), 1);
  EXPECT_EQ(D::GetOptionDataInt("NEGATIVE"), -4);
  // Names are compared with case, so this one counts as missing.
  EXPECT_EQ(D::GetOptionDataInt("mobile_max_level"), 1);
}

TEST_F(GamePlayDatas, DeepCopySharesTheViewOnly) {
  WX_Data_Jubbet& cell = D::JubbetTile[1][1];
  // The pointer is only compared, never followed.
  auto* view = reinterpret_cast<WX_Jubbet*>(&cell);  // any address stands for a view here
  cell.JubbetClass = view;
  cell.JubbetColor = JC::RED;
  WX_Data_Jubbet copy = cell.DeepCopy();
  // Changing the copy must leave the cell alone, while both still point to the same view.
  copy.JubbetColor = JC::BLUE;
  EXPECT_EQ(cell.JubbetColor, JC::RED);
  EXPECT_EQ(copy.JubbetClass, view);
}

// The hook below captures nothing, so it reports through these two globals.
JT gFollowed = JT::EMPTY_1;
int gFollowCalls = 0;

TEST_F(GamePlayDatas, LiveViewFollowsTheType) {
  WX_Data_Jubbet::FollowViewType = [](WX_Jubbet&, JT type) {
    gFollowed = type;
    ++gFollowCalls;
  };
  WX_Data_Jubbet& cell = D::JubbetTile[0][0];
  // Without a view there is nothing to update, so the hook isn't called. Once JubbetClass is set,
  // a type change calls it once with the new type.
  cell.SetJubbetType(JT::ICE);
  EXPECT_EQ(gFollowCalls, 0);
  cell.JubbetClass = reinterpret_cast<WX_Jubbet*>(&cell);
  cell.SetJubbetType(JT::GHOST);
  EXPECT_EQ(gFollowCalls, 1);
  EXPECT_EQ(gFollowed, JT::GHOST);
  EXPECT_EQ(cell.JubbetType(), JT::GHOST);
  // The hook is static and would otherwise stay in place for later tests.
  WX_Data_Jubbet::FollowViewType = nullptr;
}

TEST_F(GamePlayDatas, InitTilesBlanksTheCellsInTheirSlots) {
  BoardFixture::FromRows({"01 02 03 04 05 06 01"});
  // InitTiles resets cells in place, so a pointer taken before the call still reaches the same
  // slot and sees the blank values.
  WX_Data_Jubbet* held = &D::JubbetTile[2][0];
  held->AllowTouch = true;
  D::RandomColorTable.push_back(JC::RED);
  D::InitTiles();
  EXPECT_EQ(held, &D::JubbetTile[2][0]);
  EXPECT_EQ(held->JubbetType(), JT::EMPTY_1);
  EXPECT_FALSE(held->AllowTouch);
  // The reset also covers the random colour table and the chocolate layer, so nothing carries over
  // from the previous stage.
  EXPECT_TRUE(D::RandomColorTable.empty());
  EXPECT_EQ(D::ExternalTile[2][0].TargetChocolate, WX_DefType::TARGET_CHOCOLATE::NORMAL);
}

}  // namespace
