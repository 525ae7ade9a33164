/*
 * Checks that the undo store works as a stack of full board states. A save before each line copies
 * the tiles, the extra tile layer, the counters and the goal counts; a restore takes the newest
 * copy off, writes it back and returns its goal counts. Restoring writes into the existing cells,
 * so pointers to them stay valid, and each cell keeps the view it has now.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_UndoManager.h"

namespace {

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;

class Undo : public BoardTest {
 protected:
  WX_UndoManager undo;
};

TEST_F(Undo, TwoRestoresBringBackTheStateBeforeTheFirstLine) {
  BoardFixture::FromRows({"01 02 q0 f0 XB XB XB"});
  D::ExternalTile[1][0].TargetChocolate = WX_DefType::TARGET_CHOCOLATE::CHOCOLATE_2;
  D::JubbetTile[2][0].GhostIsStun = 2;
  D::TimeJubbet_Current_ScoreCount = 9;
  const int ghosts = D::GhostCount;
  const int bombs = D::TimeBombJubbetCount;
  // Saving comes before the changes of the line, as the copy is the state to return to.
  undo.SaveJubbetTileForUndo({1, 2, 3});

  // First line: pieces cleared, a chocolate layer eaten, creatures gone.
  D::JubbetTile[0][0].SetJubbetType(JT::EMPTY_2);
  D::JubbetTile[1][0].JubbetColor = JC::BLUE;
  D::ExternalTile[1][0].TargetChocolate = WX_DefType::TARGET_CHOCOLATE::CHOCOLATE_1;
  D::JubbetTile[2][0].GhostIsStun = 0;
  D::TimeJubbet_Current_ScoreCount = 8;
  D::GhostCount = 0;
  // The second copy already contains the first line's effects, so one restore gives a score count
  // of 8 and it takes two to get back to 9.
  undo.SaveJubbetTileForUndo({4, 5, 6});

  // Second line.
  D::JubbetTile[3][0].SetJubbetType(JT::EMPTY_2);
  D::TimeBombJubbetCount = 0;
  D::TimeJubbet_Current_ScoreCount = 7;

  auto second = undo.SetJubbetTileForUndo();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Goals(), (WX_UndoGoalCounts{4, 5, 6}));
  EXPECT_EQ(D::JubbetTile[3][0].JubbetType(), JT::TIME_BOMB);
  EXPECT_EQ(D::TimeBombJubbetCount, bombs);
  EXPECT_EQ(D::TimeJubbet_Current_ScoreCount, 8);

  auto first = undo.SetJubbetTileForUndo();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Goals(), (WX_UndoGoalCounts{1, 2, 3}));
  EXPECT_EQ(D::JubbetTile[0][0].JubbetType(), JT::NORMAL);
  EXPECT_EQ(D::JubbetTile[1][0].JubbetColor, JC::YELLOW);
  EXPECT_EQ(D::ExternalTile[1][0].TargetChocolate, WX_DefType::TARGET_CHOCOLATE::CHOCOLATE_2);
  EXPECT_EQ(D::JubbetTile[2][0].GhostIsStun, 2);
  EXPECT_EQ(D::GhostCount, ghosts);
  EXPECT_EQ(D::TimeJubbet_Current_ScoreCount, 9);
  EXPECT_TRUE(undo.UndoDatas.empty());

  // With nothing saved the call returns an empty result and leaves the board as it is.
  EXPECT_FALSE(undo.SetJubbetTileForUndo());
  EXPECT_EQ(D::JubbetTile[0][0].JubbetType(), JT::NORMAL);
}

TEST_F(Undo, RestoreKeepsTheBoardsOwnRecordsAndViews) {
  BoardFixture::FromRows({"01 02 03 XB XB XB XB"});
  // These two addresses only have to differ. They are compared and never followed, so no real view
  // is needed.
  auto* oldView = reinterpret_cast<WX_Jubbet*>(&undo);
  auto* liveView = reinterpret_cast<WX_Jubbet*>(&D::JubbetTile);
  D::JubbetTile[0][0].JubbetClass = oldView;
  undo.SaveJubbetTileForUndo({});
  // The snapshot holds no view: the old one is returned to the pool later.
  EXPECT_EQ(undo.UndoDatas.back().JubbetTile_Undo[0][0].JubbetClass, nullptr);

  WX_Data_Jubbet* held = &D::JubbetTile[0][0];
  held->JubbetClass = liveView;
  held->JubbetColor = JC::GREEN;
  ASSERT_TRUE(undo.SetJubbetTileForUndo());
  EXPECT_EQ(held, &D::JubbetTile[0][0]);
  EXPECT_EQ(held->JubbetColor, JC::RED);
  // Colour and type come from the copy but the view does not: bringing back the old pointer would
  // tie the cell to a view that may serve elsewhere by then.
  EXPECT_EQ(held->JubbetClass, liveView);
}

TEST_F(Undo, SnapshotIsACopyNotTheBoard) {
  BoardFixture::FromRows({"01 XB XB XB XB XB XB"});
  undo.SaveJubbetTileForUndo({});
  D::JubbetTile[0][0].JubbetColor = JC::PURPLE;
  // The live cell is purple by now, so red can only come from a copy made at the time of the save.
  EXPECT_EQ(undo.UndoDatas.back().JubbetTile_Undo[0][0].JubbetColor, JC::RED);
  undo.Init();
  EXPECT_TRUE(undo.UndoDatas.empty());
}

}  // namespace
