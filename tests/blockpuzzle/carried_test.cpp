// The block classes the line puzzle carries under its own prefix: the item
// rows over the line puzzle's item list, the level-failed popup whose map
// button only moves to the block map, and the piece view and setter whose
// block operations run on a block board when joined to one.
#include <gtest/gtest.h>

#include <utility>

#include "app/progress/GamePlayDatasLink.h"
#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/BlockCarriedCopies.h"
#include "blockpuzzle/BlockGame.h"
#include "blockpuzzle/records/BlockProtocol.h"
#include "blockpuzzle/BlockStage.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/flow/GameMoveManager.h"
#include "blockpuzzle/flow/GamePlay.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/ZRSceneManager.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_Jubbet.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/SceneManager.h"
#include "platform/stores/TempDataDir.h"
#include "worldmap/MapGame.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"

namespace {

using block_test::BlockGame;

TEST(BlockCarriedCopies, ItemRowsFollowTheLinePuzzlesItemListAndTheFailedPopupGoesToTheBlockMap) {
  TempDataDir data;
  BlockGame game(data.Path(), 1);
  ASSERT_TRUE(game.WaitStarted());
  engine::GameObject* root = engine::SceneManager::SceneRoot("Block/GamePlay");

  WOBBLIX tree = GamePlayDatasLink::Tree() ? *GamePlayDatasLink::Tree() : WOBBLIX{};
  WX_ITEM whisk, ladle;
  whisk.iid = "5";
  whisk.unlock_level = "3";
  ladle.iid = "1";
  ladle.unlock_level = "8";
  tree.ITEMINFO.emplace().ITEMs = std::vector<WX_ITEM>{whisk, ladle};
  GamePlayDatasLink::SetTree(tree);
  auto* rows = engine::GameObject::Create("Rows", root)->AddComponent<WX_WorldMap_Popup_RankAndStage_Items>();
  for (engine::GameObject** b : {&rows->BT_Item_1_Ladle, &rows->BT_Item_2_Champagne, &rows->BT_Item_3_ColorPot,
                                 &rows->BT_Item_4_Whisk})
    *b = engine::GameObject::Create("Button", rows->gameObject());
  rows->SetItems(4);
  EXPECT_TRUE(rows->BT_Item_4_Whisk->activeSelf());
  EXPECT_FLOAT_EQ(rows->BT_Item_4_Whisk->localPosition().x, -148);
  EXPECT_FALSE(rows->BT_Item_1_Ladle->activeSelf());

  auto* failed = engine::GameObject::Create("Failed", root)->AddComponent<WX_GamePlay_PopUp_LevelFailed>();
  ASSERT_NE(blockpuzzle::ZRSceneManager::Find(), nullptr);
  const int collections = blockpuzzle::ZRSceneManager::Find()->collections;
  failed->MoveWorldMap();
  EXPECT_EQ(blockpuzzle::ZRSceneManager::Find()->collections, collections + 1);
  // The move ends with the map loaded and named.
  EXPECT_TRUE(game.eng().StepUntil([] { return blockpuzzle::ZRSceneManager::Find()->IsShowing("WorldMap"); }, 300));
  EXPECT_NE(BlockGame::Map(), nullptr);
}

TEST(BlockCarriedCopies, ThePieceViewAndSetterRunTheBlockOperationsOnceJoinedAndOnlyLogWithout) {
  using namespace blockpuzzle;
  TempDataDir data;
  // One pair at the bottom left, under rows that hold no other pair there.
  const block_test::Rows rows = {
      "G Y G Y G Y G Y G", "Y G Y G Y G Y G Y", "G Y G Y G Y G Y G", "Y G Y G Y G Y G Y", "G Y G Y G Y G Y G",
      "Y G Y G Y G Y G Y", "G Y G Y G Y G Y G", "G Y G Y G Y G Y G", "B B Y G Y G Y G Y",
  };
  BlockGame game(data.Path(), 1, [&rows](ZESTREL& tree) {
    const GAME fixture = block_test::BlockStage::Record(rows);
    tree.GAMEINFO->GAMEs[0].cube_map_image = fixture.cube_map_image;
    tree.GAMEINFO->GAMEs[0].cube_map_type = fixture.cube_map_type;
  });
  GamePlay* stage = BlockGame::Stage();
  ASSERT_TRUE(game.WaitStarted());
  engine::GameObject* root = engine::SceneManager::SceneRoot("Block/GamePlay");

  // Not joined, as in the line puzzle: the position alone changes, and the
  // block operations log and do nothing.
  engine::test::LogCapture log;
  auto* piece = engine::GameObject::Create("Piece", root)->AddComponent<WX_Jubbet>();
  piece->JubbetColor = WX_DefType::JUBBET_COLOR::RED;
  piece->SetPosAndType(3, 4, 2, 5);
  EXPECT_EQ(piece->PosX, 3);
  EXPECT_EQ(piece->PosY, 4);
  EXPECT_EQ(piece->JubbetColor, WX_DefType::JUBBET_COLOR::RED);
  piece->ClickBlock();
  EXPECT_FALSE(piece->DownMovePlay());
  EXPECT_TRUE(log.Contains("WX_Jubbet.ClickBlock: not joined to a block board"));

  // Joined: a tap on the blues pops them with a move, and the settle the
  // piece view started ends on its own state.
  auto* part = piece->gameObject()->AddComponent<WX_JubbetBlock>();
  part->mParts = &stage->Parts();
  piece->mBlockPart = part;
  const int moves = stage->mGameMoveManager->currentMoves;
  const BlockColor above = GamePlayDatas::Cell(0, 1)->BlockColor;
  piece->SetPosAndType(1, 0, 0, 0);
  EXPECT_EQ(part->PosX, 1);
  piece->ClickBlock();
  EXPECT_EQ(stage->mGameMoveManager->currentMoves, moves - 1);
  EXPECT_GT(part->tweenCount, 0);
  ASSERT_TRUE(game.Settle());
  EXPECT_EQ(part->tweenCount, 0);
  EXPECT_FALSE(part->isCheckMoving);
  // The block above fell into the popped row.
  EXPECT_EQ(GamePlayDatas::Cell(0, 0)->BlockColor, above);

  // The carried setter's view goes under its canvas and keeps the pool's
  // place; the block setter's goes to its cell.
  auto* setter = engine::GameObject::Create("Setter", root)->AddComponent<WX_GameJubbetSetter>();
  setter->JubbetCanvas = engine::GameObject::Create("JubbetCanvas", root);
  auto* setterPart = setter->gameObject()->AddComponent<WX_GameJubbetSetterBlock>();
  setterPart->mParts = &stage->Parts();
  setter->mBlockPart = setterPart;
  setter->ModifyBlock(2, 3, int(BlockColor::RedBlock), int(BlockType::Ripped));
  const Data_Block& carried = *GamePlayDatas::Cell(2, 3);
  ASSERT_NE(carried.BlockGameObject.get(), nullptr);
  EXPECT_EQ(carried.BlockGameObject->parent(), setter->JubbetCanvas);
  EXPECT_NE(carried.BlockGameObject->localPosition(), GamePlayDatas::CellPosition(2, 3));
  EXPECT_EQ(carried.BlockColor, BlockColor::RedBlock);
  EXPECT_EQ(carried.CurrentHitCount, 1);
  stage->Parts().setter->ModifyBlock(4, 3, int(BlockColor::RedBlock), int(BlockType::Basic));
  EXPECT_EQ(GamePlayDatas::Cell(4, 3)->BlockGameObject->localPosition(), GamePlayDatas::CellPosition(4, 3));
  // The rules one at a time.
  Data_Block& cell = *GamePlayDatas::Cell(2, 3);
  cell.BlockColor = BlockColor::Obstacle;
  cell.BlockType = BlockType::Ice;
  setter->SetBlock_IsTouch(2, 3);
  EXPECT_FALSE(cell.isTouch);
  EXPECT_TRUE(cell.isMove);
  setter->SetBlock_IsMove(2, 3);
  EXPECT_FALSE(cell.isMove);
  EXPECT_EQ(cell.CurrentHitCount, 1);
  setter->SetBlock_HitCount(2, 3);
  EXPECT_EQ(cell.CurrentHitCount, 3);
}

// The line puzzle's stage popup carries the block items' four purchase
// handlers, reached by name: each sends the block credit exchange for its
// item with the caller tag "Popup_RankAndStage".
TEST(BlockCarriedCopies, TheLinePuzzlesStagePopupSendsTheBlockCreditExchangeForEachItem) {
  TempDataDir data;
  MapGame game(data.Path());
  ASSERT_TRUE(game.eng().StepUntil([] { return MapGame::Popup() != nullptr; }, 600));
  engine::GameObject* popup = MapGame::Popup()->gameObject();
  ASSERT_EQ(popup->name(), "Popup_RankAndStage");
  for (auto [message, id] : {std::pair{"BuyItem_Laddle", "1"}, std::pair{"BuyItem_Champagne", "2"},
                             std::pair{"BuyItem_ColorPot", "4"}, std::pair{"BuyItem_Whisk", "5"}}) {
    blockpuzzle::Protocol_Exchange_Credit::type.clear();
    engine::test::LogCapture log;
    EXPECT_TRUE(engine::SendMessage(popup, message)) << message;
    EXPECT_EQ(blockpuzzle::Protocol_Exchange_Credit::type, "Popup_RankAndStage") << message;
    // The line puzzle holds no block data: the stand-in has nothing to sell.
    EXPECT_TRUE(log.Contains(std::string("no offer \"item\" \"") + id + "\"")) << message;
  }
}

}  // namespace
