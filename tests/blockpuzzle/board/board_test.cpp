// The block board in a headless scene: taps through the pointer, the
// destroy and settle steps in time, bombs, covers and ice, the view window
// and the drop refill, with a recording fake of the stage flow.
#include <gtest/gtest.h>


#include <utility>

#include "blockpuzzle/board/Block.h"
#include "blockpuzzle/board/BlockDestroyer.h"
#include "blockpuzzle/board/BlockMover.h"
#include "blockpuzzle/board/BlockPercentChecker.h"
#include "blockpuzzle/BlockStage.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/board/BombManager.h"
#include "blockpuzzle/board/GameBlockSetter.h"
#include "blockpuzzle/board/GameViewer.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/Engine.h"
#include "platform/core/PictureCheck.h"
#include "platform/core/Pool.h"
#include "platform/toolkit/Sprite.h"

namespace {

using namespace blockpuzzle;
using block_test::BlockStage;
using block_test::Rows;
using C = DefType::BlockColor;
using T = DefType::BlockType;

Rows Nine(Rows bottom) {
  while (bottom.size() < 9) bottom.insert(bottom.begin(), ". . . . . . . . .");
  return bottom;
}

Rows Tall(int height, Rows bottom) {
  while (static_cast<int>(bottom.size()) < height) bottom.insert(bottom.begin(), ". . . . . . . . .");
  return bottom;
}

// Bottom rows of the board as drawn, top first.
Rows Bottom(const BlockStage& s, int n) {
  Rows all = s.Board();
  return Rows(all.end() - n, all.end());
}

// Spawned views showing the cell.
int ViewsAt(const BlockStage& s, int x, int y) {
  int n = 0;
  for (engine::GameObject* child : s.board->Canvas->children())
    if (engine::Pool::IsSpawned(child)) {
      const Block* v = child->GetComponent<Block>();
      n += v->PosX == x && v->PosY == y;
    }
  return n;
}

TEST(BlockTap, PopsTheGroupThenBlocksFallAndColumnsCloseUpLeft) {
  BlockStage s;
  s.Place(Nine({"G . R . . . . . .", "B B Y R . . . . ."}));
  s.Tap(0, 0);
  EXPECT_EQ(s.flow.movesSpent, 1);
  EXPECT_EQ(s.flow.actions, (std::vector<int>{2}));
  // Falls first: the records move at once, the views slide for 0.25 s.
  EXPECT_EQ(Bottom(s, 2), (Rows{". . R . . . . . .", "G . Y R . . . . ."}));
  EXPECT_GT(BlockTouchManager::HoldCount("MoveBlock"), 0);
  ASSERT_TRUE(s.Settle());
  EXPECT_EQ(Bottom(s, 2), (Rows{". R . . . . . . .", "G Y R . . . . . ."}));
  // Every view sits at its cell.
  for (int x = 0; x < 3; ++x)
    if (Block* v = s.Cell(x, 0).BlockClass) {
      EXPECT_EQ(v->gameObject()->localPosition(), GamePlayDatas::CellPosition(x, 0));
      EXPECT_EQ(v->PosX, x);
    }
}

TEST(BlockTap, RefusedTapsChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(BlockStage&)> setUp;
    int x, y;
  };
  const Case cases[] = {
      {"a single block", [](BlockStage&) {}, 3, 0},
      {"a covered block", [](BlockStage&) {}, 4, 0},
      {"while a block moves", [](BlockStage&) { BlockTouchManager::AddTouch("MoveBlock"); }, 0, 0},
      {"while the view moves", [](BlockStage&) { BlockTouchManager::AddTouch("MovePoint"); }, 0, 0},
      {"another touch mode", [](BlockStage&) { GamePlayDatas::TouchType = DefType::ZR_TouchType::Hammer; }, 0, 0},
      {"no move left",
       [](BlockStage& st) {
         st.flow.goals.ClearMoveSwitch = true;
         st.flow.moves = 0;
       },
       0, 0},
      {"a bomb with no move left",
       [](BlockStage& st) {
         st.flow.goals.ClearMoveSwitch = true;
         st.flow.moves = 0;
       },
       2, 1},
  };
  for (const auto& c : cases) {
    BlockStage s;
    s.Place(Nine({"G . O . . . . . .", "B B Y R Br B . . ."}));
    const Rows before = s.Board();
    c.setUp(s);
    s.Tap(c.x, c.y);
    s.eng().RunSeconds(0.5f);
    EXPECT_EQ(s.Board(), before) << c.name;
    EXPECT_EQ(s.flow.movesSpent, 0) << c.name;
    EXPECT_TRUE(s.flow.actions.empty()) << c.name;
  }
}

TEST(BlockTap, NoTapBelowOrAboveTheView) {
  BlockStage s;
  // Twelve rows: the view starts on rows 3 to 11.
  s.Place(Tall(12, {"B B . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "G G . . . . . . ."}));
  ASSERT_EQ(s.parts().viewer->StartPosY, 3);
  s.Tap(0, 0);
  s.Settle();
  EXPECT_EQ(s.flow.movesSpent, 0);
  s.Tap(0, 3);
  s.Settle();
  EXPECT_EQ(s.flow.actions, (std::vector<int>{2}));
}

TEST(BlockSettle, AFallBatchStartsTogetherAndLastsItsLongestMove) {
  BlockStage s;
  s.Place(Nine({"B . . . . . . . .", ". . . . . . . . .", "G . . . . . . . .", ". . . . . . . . .",
                "R . . . . . . . ."}));
  s.Cell(0, 0).BlockClass->CheckMoving();
  EXPECT_EQ(BlockTouchManager::HoldCount("MoveBlock"), 2);
  EXPECT_EQ(Bottom(s, 3), (Rows{"B . . . . . . . .", "G . . . . . . . .", "R . . . . . . . ."}));
  s.eng().Step(16);  // 0.25 s: the one-row fall is done
  EXPECT_EQ(BlockTouchManager::HoldCount("MoveBlock"), 1);
  s.eng().Step(3);  // 0.3 s: so is the two-row fall
  EXPECT_FALSE(BlockTouchManager::IsTouch());
  EXPECT_EQ(s.Cell(0, 2).BlockGameObject->localPosition(), GamePlayDatas::CellPosition(0, 2));
}

TEST(BlockSettle, AFallOntoIceCracksIt) {
  BlockStage s;
  s.Place(Nine({"B . . . . . . . .", ". . . . . . . . .", "I . . . . . . . .", "G . . . . . . . ."}));
  EXPECT_EQ(s.Cell(0, 1).CurrentHitCount, 3);
  s.Cell(0, 3).BlockClass->CheckMoving();
  ASSERT_TRUE(s.Settle());
  EXPECT_EQ(s.Cell(0, 1).CurrentHitCount, 2);
  EXPECT_EQ(s.Cell(0, 2).BlockColor, C::BlueBlock);

  // Ice on its last hit breaks as an action of its own; the block stays over
  // the gap until the next settle, for no left shift is due.
  BlockStage t;
  t.Place(Nine({"B . . . . . . . .", ". . . . . . . . .", "I . . . . . . . .", "G . . . . . . . ."}));
  t.Cell(0, 1).CurrentHitCount = 1;
  t.Cell(0, 3).BlockClass->CheckMoving();
  ASSERT_TRUE(t.Settle());
  EXPECT_EQ(t.flow.actions, (std::vector<int>{1}));
  EXPECT_EQ(Bottom(t, 3), (Rows{"B . . . . . . . .", ". . . . . . . . .", "G . . . . . . . ."}));
  t.Cell(0, 2).BlockClass->CheckMoving();
  ASSERT_TRUE(t.Settle());
  EXPECT_EQ(Bottom(t, 2), (Rows{"B . . . . . . . .", "G . . . . . . . ."}));
}

TEST(BlockSettle, IceShowsEachLandingUntilTheThirdBreaksIt) {
  BlockStage s;
  // One column: pairs stacked on the ice, each tap lands the next on it.
  s.Place({"G . . . . . . . .", "Y . . . . . . . .", "Y . . . . . . . .", "R . . . . . . . .",
           "R . . . . . . . .", "B . . . . . . . .", "B . . . . . . . .", "I . . . . . . . .",
           "G . . . . . . . ."});
  const auto ice = [&] { return s.Cell(0, 1).BlockClass->ImgBlockColor->spriteName(); };
  EXPECT_EQ(ice(), "Ice");
  for (const char* after : {"Ice_Crack_1", "Ice_Crack_2"}) {
    s.Tap(0, 2);
    ASSERT_TRUE(s.Settle());
    EXPECT_EQ(s.Cell(0, 1).BlockColor, C::IceBlock);
    EXPECT_EQ(ice(), after);
  }
  s.Tap(0, 2);
  ASSERT_TRUE(s.Settle());
  EXPECT_NE(s.Cell(0, 1).BlockColor, C::IceBlock);
  EXPECT_EQ(ViewsAt(s, 0, 1), 0);
}

TEST(BlockCovers, APopHitsTheCoversBesideEachBlock) {
  BlockStage s;
  // The cover touches two blocks of the group; the crust touches one.
  s.Place(Nine({"B Gr Ys . . . . . .", "B B B . . . . . ."}));
  engine::BoxCollider* crustCollider = s.Cell(2, 1).BlockClass->mCollider;
  EXPECT_FALSE(crustCollider->enabled());
  s.Tap(0, 0);
  ASSERT_TRUE(s.Settle());
  // One hit takes each cover off; the second finds no cover left.
  EXPECT_EQ(s.Board().back(), "G Y . . . . . . .");
  EXPECT_EQ(s.Cell(0, 0).BlockType, T::Basic);
  EXPECT_EQ(s.Cell(0, 0).CurrentHitCount, 0);
  EXPECT_EQ(s.Cell(1, 0).BlockType, T::Basic);
  EXPECT_TRUE(crustCollider->enabled());
  EXPECT_FALSE(s.Cell(1, 0).BlockClass->ImgBlockType->gameObject()->activeSelf());

  // A cover of two hits takes both and goes.
  BlockStage t;
  t.Place(Nine({"B Gr . . . . . . .", "B B B . . . . . ."}));
  t.Cell(1, 1).CurrentHitCount = 2;
  t.Tap(0, 0);
  ASSERT_TRUE(t.Settle());
  EXPECT_EQ(t.Cell(0, 0).BlockType, T::Basic);
}

TEST(BlockBombs, AChainExplodesInWavesAndIsScoredOnce) {
  BlockStage s;
  s.Place(Nine({". G . . . . . . .", "Rs O O Y . . . . .", "I B X M . . . . ."}));
  s.Tap(1, 1);
  EXPECT_EQ(s.flow.movesSpent, 1);
  // At once the bomb itself goes.
  EXPECT_EQ(Bottom(s, 3), (Rows{". G . . . . . . .", "Rs . O Y . . . . .", "I B X M . . . . ."}));
  EXPECT_EQ(BlockTouchManager::HoldCount("ExcuteBomb_Coroutine"), 1);
  s.eng().RunSeconds(0.2f);
  // Its neighbours 0.2 s later, the crusted block and the ice whatever its
  // hits; the obstacle and the ingredient stay. The second bomb goes with them.
  EXPECT_EQ(Bottom(s, 3), (Rows{". . . . . . . . .", ". . . Y . . . . .", ". . X M . . . . ."}));
  EXPECT_TRUE(s.flow.actions.empty());
  s.eng().RunSeconds(0.2f);
  EXPECT_EQ(Bottom(s, 3), (Rows{". . . . . . . . .", ". . . . . . . . .", ". . X M . . . . ."}));
  // Two bombs, four blocks of the first wave, one of the second.
  EXPECT_EQ(s.flow.actions, (std::vector<int>{7}));
  EXPECT_EQ(s.parts().bombs->bombCount, 0);
  ASSERT_TRUE(s.Settle());
}

TEST(BlockBombs, SugarCubesCountHoweverTheyGo) {
  BlockStage s;
  s.Place(Tall(10, {"Q G . . . . . . .", "Q Q O . . . . . .", "B G Q . . . . . ."}));
  s.Tap(0, 1);  // the group of three sugar cubes
  ASSERT_TRUE(s.Settle());
  EXPECT_EQ(s.flow.sugar, 3);
  // The bomb has shifted left with the column beside it.
  ASSERT_EQ(s.Cell(1, 1).BlockColor, C::Bomb);
  s.Tap(1, 1);
  ASSERT_TRUE(s.Settle());
  EXPECT_EQ(s.flow.sugar, 4);
  EXPECT_EQ(s.flow.sugarGauges, 4);
}

TEST(BlockBombs, AChainThatEmptiesTheViewStillEndsTheMove) {
  BlockStage s;
  s.Place(Nine({"O B . . . . . . ."}));
  s.Tap(0, 0);
  s.eng().RunSeconds(0.25f);
  EXPECT_FALSE(BlockTouchManager::IsTouch());
  EXPECT_EQ(s.flow.actions, (std::vector<int>{2}));
  // No block is left to settle on; the board's own settle runs the end check.
  EXPECT_EQ(s.flow.clears + s.flow.overs, 1);
}

// One settle from its tap to its last batch, each case a board whose last
// board only the whole rule gives: destroy (a tap or a bomb), fall, shift
// left, fall again.
TEST(BlockSettle, FromTheTapThroughFallsAndShiftsToTheLastBoard) {
  struct Case {
    const char* what;
    Rows board;
    int x, y;
    Rows last;
  };
  const Case cases[] = {
      // A bomb blasts a covered neighbour's cover only; the block stays and
      // shifts left into the cells the blast emptied.
      {"a bomb hits a cover beside it", Nine({"Y R O Gr . . . . ."}), 2, 0, Nine({"Y G . . . . . . ."})},
      // A block standing on an obstacle steps off its edge into the emptied
      // column and then falls: a fall phase follows every left batch.
      {"off an obstacle's edge, then down",
       Nine({"Y . . . . . . . .", "G . . . . . . . .", "Y . . . . . . . .", "G . . . . . . . .",
             "Y . . . . . . . .", "G . . . . . . . .", "Y . . . . . . . .", "G R P . . . . . .",
             "Y R X . . . . . ."}),
       1, 0,
       Nine({"Y . . . . . . . .", "G . . . . . . . .", "Y . . . . . . . .", "G . . . . . . . .",
             "Y . . . . . . . .", "G . . . . . . . .", "Y . . . . . . . .", "G . . . . . . . .",
             "Y P X . . . . . ."})},
      // The emptied column's cells cannot move: the left column's scan stops
      // at the first, so the block over the obstacle above does not hold the
      // column beside it back.
      {"the left column's scan stops at a cell that cannot move",
       {"Y G . B . . . . .", "G Y . S . . . . .", "Y G P B . . . . .", "G Y X S . . . . .",
        "Y G R B . . . . .", "G Y R S . . . . .", "Y G R B . . . . .", "G Y R S . . . . .",
        "Y G R B . . . . ."},
       2, 0,
       {"Y G . . . . . . .", "G Y . . . . . . .", "Y G P . . . . . .", "G Y X . . . . . .",
        "Y G B . . . . . .", "G Y S B . . . . .", "Y G B S . . . . .", "G Y S B . . . . .",
        "Y G B S . . . . ."}},
  };
  for (const Case& c : cases) {
    BlockStage s;
    s.Place(c.board);
    s.Tap(c.x, c.y);
    ASSERT_TRUE(s.Settle()) << c.what;
    EXPECT_EQ(s.Board(), c.last) << c.what;
    EXPECT_EQ(s.flow.movesSpent, 1) << c.what;
    // Every view sits at its cell once the settle is over.
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) {
        if (const Block* v = s.Cell(x, y).BlockClass) {
          EXPECT_EQ(v->gameObject()->localPosition(), GamePlayDatas::CellPosition(x, y)) << c.what;
        }
      }
  }
}

TEST(BlockIngredients, AreTakenFromTheBottomRowEvenBelowTheView) {
  BlockStage s;
  s.Place(Tall(11, {"B B . . . . . . .", "G . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                    ". . . . . . . . .", ". . . . . . . . .", "M . . . . . . . ."}));
  ASSERT_EQ(s.parts().viewer->StartPosY, 2);
  s.Tap(0, 10);
  s.eng().RunSeconds(0.6f);  // the fall batch of seven rows: 0.55 s
  EXPECT_EQ(s.flow.material, 1);
  EXPECT_TRUE(s.Cell(0, 0).IsEmpty());
  ASSERT_TRUE(s.Settle());
}

TEST(BlockView, WalksDownWhenNoGroupIsLeftLosingTheRowAbove) {
  BlockStage s;
  // One column of alternating colours on eleven rows and a pair at the
  // bottom: only the bottom view holds a group.
  s.Place({"G . . . . . . . .", "R . . . . . . . .", "Y . . . . . . . .", "G . . . . . . . .",
           "R . . . . . . . .", "Y . . . . . . . .", "G . . . . . . . .", "R . . . . . . . .",
           "Y . . . . . . . .", "G . . . . . . . .", "B B . . . . . . ."});
  ASSERT_EQ(s.parts().viewer->CurrentTopPos, 10);
  s.flow.goals.ClearDestroySwitch = true;
  s.flow.missOk = false;
  s.Cell(0, 5).BlockClass->CheckMoving();
  GameViewer& view = *s.parts().viewer;
  EXPECT_EQ(view.Window(), (ViewWindow{0, 0, 8, 8}));
  EXPECT_TRUE(s.Cell(0, 10).IsEmpty());
  EXPECT_TRUE(s.Cell(0, 9).IsEmpty());
  EXPECT_EQ(s.parts().percent->missBlockCount, 2);
  // The missed-share test after each of the two steps and the last look.
  EXPECT_EQ(s.flow.overs, 3);
  // The second slide finished the first; one hold until it ends.
  EXPECT_EQ(BlockTouchManager::HoldCount("MovePoint"), 1);
  ASSERT_TRUE(s.Settle());
  EXPECT_EQ(s.board->Canvas->localPosition(), view.srcPos);
}

TEST(BlockView, AtTheBottomWithNoGroupTheStageEnds) {
  BlockStage s;
  s.Place(Nine({"B G B G . . . . ."}));
  s.flow.clearResult = true;
  s.Cell(0, 0).BlockClass->CheckMoving();
  EXPECT_EQ(s.flow.clears, 1);
  BlockStage t;
  t.Place(Nine({"B G B G . . . . ."}));
  t.Cell(0, 0).BlockClass->CheckMoving();
  EXPECT_EQ(t.flow.overs, 1);
  // A move-limited stage out of moves is ended too.
  BlockStage u;
  u.Place(Nine({"B B . . . . . . ."}));
  u.flow.goals.ClearMoveSwitch = true;
  u.flow.moves = 0;
  u.Cell(0, 0).BlockClass->CheckMoving();
  EXPECT_EQ(u.flow.overs, 1);
}

TEST(BlockView, MovePointRules) {
  BlockStage s;
  // Twelve rows, the highest block in row 9.
  s.Place(Tall(12, {"B . . . . . . . .", "B . . . . . . . .", "B . . . . . . . .", "B . . . . . . . .",
                    "B . . . . . . . .", "B . . . . . . . .", "B . . . . . . . .", "B . . . . . . . .",
                    "B . . . . . . . .", "B . . . . . . . ."}));
  GameViewer& view = *s.parts().viewer;
  EXPECT_EQ(view.Window(), (ViewWindow{0, 3, 8, 11}));
  // h = 7: the top goes to row 9 in 0.2 s.
  view.CheckTopBlock();
  EXPECT_EQ(view.Window(), (ViewWindow{0, 1, 8, 9}));
  s.eng().Step(11);
  EXPECT_EQ(BlockTouchManager::HoldCount("MovePoint"), 1);
  s.eng().Step(2);
  EXPECT_FALSE(BlockTouchManager::IsTouch());
  // A target below row 8 is dropped whole.
  view.MovePoint(7);
  EXPECT_EQ(view.CurrentTopPos, 9);
  EXPECT_FALSE(BlockTouchManager::IsTouch());
  view.MoveDown_XPoint(1);
  EXPECT_EQ(view.Window(), (ViewWindow{0, 0, 8, 8}));
  view.MoveDown_XPoint(1);
  EXPECT_EQ(view.CurrentTopPos, 8);
  ASSERT_TRUE(s.Settle(7));  // 0.1 s
  // The stack fills the window: it stays.
  view.CheckTopBlock();
  EXPECT_EQ(view.CurrentTopPos, 8);
}

TEST(BlockView, AWindowOfObstaclesAloneDropsNineRows) {
  BlockStage s;
  Rows rows = Tall(18, {". . . . . . . . ."});
  rows[0] = "X X . . . . . . .";
  s.Place(rows);
  GameViewer& view = *s.parts().viewer;
  ASSERT_EQ(view.CurrentTopPos, 17);
  view.CheckTopBlock();
  EXPECT_EQ(view.CurrentTopPos, 8);
  s.eng().Step(53);  // 0.9 s for nine rows
  EXPECT_EQ(BlockTouchManager::HoldCount("MovePoint"), 1);
  s.eng().Step(2);
  EXPECT_FALSE(BlockTouchManager::IsTouch());
  EXPECT_EQ(s.board->Canvas->localPosition(), view.srcPos);
}

TEST(BlockDrop, RefillsTheEmptyTopsOfTheViewFromTheTable) {
  BlockStage s;
  GAME record = BlockStage::Record(Nine({"G G . . . . . . .", "B R B . . . . . ."}));
  record.isDrop = "1";
  record.cubeImage = "1";
  record.imagePer = "100";
  ASSERT_TRUE(s.StartRecord(record));
  const int viewsBefore = s.ViewsOut();
  s.Tap(0, 1);
  ASSERT_TRUE(s.Settle());
  // Every cell of the view over the stack is now a blue block.
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) EXPECT_FALSE(s.Cell(x, y).IsEmpty()) << x << "," << y;
  EXPECT_EQ(s.Cell(4, 8).BlockColor, C::BlueBlock);
  // Each cell keeps one view: the empty cells' first views went back.
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) EXPECT_EQ(ViewsAt(s, x, y), 1) << x << "," << y;
  EXPECT_EQ(s.ViewsOut(), viewsBefore);
}

TEST(BlockSetter, ModifyBlockReplacesTheCellsView) {
  BlockStage s;
  s.Place(Nine({"B . . . . . . . ."}));
  ASSERT_TRUE(s.Cell(1, 0).BlockGameObject);  // the empty cell's view of the first build
  const int out = s.ViewsOut();
  s.parts().setter->ModifyBlock(1, 0, static_cast<int>(C::RedBlock), static_cast<int>(T::Basic));
  EXPECT_EQ(s.ViewsOut(), out);
  EXPECT_EQ(ViewsAt(s, 1, 0), 1);
  EXPECT_EQ(s.Cell(1, 0).BlockClass->BlockColor, C::RedBlock);
  EXPECT_TRUE(s.Cell(1, 0).BlockClass->ImgBlockColor->gameObject()->activeSelf());
  EXPECT_TRUE(s.Cell(1, 0).isMove);
}

TEST(BlockSetter, RandomCellsTakeAColourFoundOnTheBoard) {
  BlockStage s;
  s.Place(Nine({"? ? ? ? ? ? ? ? ?", "B G ? X ? . ? ? ?"}));
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 2; ++y) {
      const C c = s.Cell(x, y).BlockColor;
      if (c == C::Obstacle || c == C::NoBlock) continue;
      EXPECT_TRUE(c == C::BlueBlock || c == C::GreenBlock) << x << "," << y;
      EXPECT_EQ(s.Cell(x, y).BlockClass->BlockColor, c);
    }
}

TEST(BlockMover, XYMovesHappenAtOnceAgainstTheOldBoard) {
  BlockStage s;
  s.Place(Nine({"B G R . . . . . ."}));
  Data_Block* blue = &s.Cell(0, 0);
  Data_Block* green = &s.Cell(1, 0);
  s.parts().mover->MoveBlocks(std::vector<Data_XYMove>{{0, 0, 1, 0}, {1, 0, 0, 0}});
  EXPECT_EQ(&s.Cell(1, 0), blue);
  EXPECT_EQ(&s.Cell(0, 0), green);
  EXPECT_EQ(blue->BlockClass->PosX, 1);
  EXPECT_FALSE(BlockTouchManager::IsTouch());
  EXPECT_EQ(GamePlayDatas::BlockTileForMoving, GamePlayDatas::BlockTile);
  s.eng().RunSeconds(1.05f);
  EXPECT_EQ(blue->BlockGameObject->localPosition(), GamePlayDatas::CellPosition(1, 0));
}

TEST(BlockPollution, APatchTurnsADestroyedBlockIntoSugarAndFillsAnEmptyCell) {
  BlockStage s;
  s.Place(Nine({"B B . . . . . . ."}));
  GamePlayDatas::BlockTile_Pollution->At(0, 0)->BlockType = T::Pollution;
  GamePlayDatas::BlockTile_Pollution->At(5, 0)->BlockType = T::Pollution;
  s.Tap(1, 0);
  ASSERT_TRUE(s.Settle());
  EXPECT_EQ(s.Cell(0, 0).BlockColor, C::Pollution);
  EXPECT_TRUE(s.Cell(1, 0).IsEmpty());
  EXPECT_NE(GamePlayDatas::BlockTile_Pollution->At(0, 0)->BlockType, T::Pollution);
  s.Cell(0, 0).BlockClass->CheckBlankForPollutionJail();
  EXPECT_EQ(s.Cell(1, 0).BlockColor, C::Pollution);  // placed at (5, 0), shifted left
  ASSERT_TRUE(s.Settle());
}

TEST(BlockPercent, CountsTheBlocksOfTheWholeBoardAndFeedsTheGauge) {
  BlockStage s;
  // Forty counted cells: obstacles, butter and empty cells are not counted,
  // the row above the view is.
  s.Place(Tall(10, {"B B B B B B B B B", "G G G G G G G G G", "R R R R R R R R R", "I T O M Q X U . .",
                    "Y Y Y Y Y Y Y Y Y"}));
  BlockPercentChecker& p = *s.parts().percent;
  EXPECT_EQ(p.startBlocksCount, 41);
  s.flow.removeCube = true;
  p.startBlocksCount = 40;
  p.AddDestroyBlockCount(10);
  EXPECT_EQ(s.flow.gauges, (std::vector<int>{25}));
  EXPECT_FLOAT_EQ(p.CalcDestroyPercent(), 0.25f);
}

}  // namespace

namespace {

// A pop with its falls and left shifts as a player sees it, each picture
// free of missing sprites, error lines and texts out of their panels;
// WOBBLIX_BLOCK_SHOTS names a folder to keep them in.
TEST(BlockRender, APopFallAndShiftToPictures) {
  BlockStage s;
  engine::test::PictureCheck pics("WOBBLIX_BLOCK_SHOTS");
  ASSERT_TRUE(pics.Ready());
  auto shot = [&](const std::string& name) { pics.Shot(name, [&] { s.eng().Step(); }); };
  s.Place({"G Y R B P S G Y R", "Y R Br B G P S R Y", "R Ps G B Y R P G S", "S G Y B R Y G P R", "P S R B G S Y R G",
           "G Y P B S R G Y P", "O R S B P G R S Y", "Y Q Q B I T X U M", "R G Y B S P R G Y"});
  shot("block_board");
  s.Tap(3, 0);
  s.eng().Step(6);
  shot("block_pop_falling");
  s.eng().Step(12);
  shot("block_shifting_left");
  ASSERT_TRUE(s.Settle());
  shot("block_settled");
}

}  // namespace
