// The block classes the line puzzle carries under its own prefix: the item
// rows over the line puzzle's item list, and the level-failed popup whose
// map button only moves to the block map.
#include <gtest/gtest.h>

#include "app/GamePlayDatasLink.h"
#include "blockpuzzle/BlockCarriedCopies.h"
#include "blockpuzzle/BlockGame.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/ZRSceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/stores/TempDataDir.h"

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

}  // namespace
