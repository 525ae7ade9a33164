// A block stage played as a player plays it, from the launch's --block-stage
// through taps on the board: to a clear whose stars and open stage the map
// shows after a restart, and to a loss through the +5 moves offer, its
// purchase, the level-failed popup and the retry, and out of lives.
#include <gtest/gtest.h>

#include <memory>


#include "blockpuzzle/flow/BlockChampagne.h"
#include "blockpuzzle/BlockGame.h"
#include "blockpuzzle/flow/BlockItems.h"
#include "blockpuzzle/map/BlockMap.h"
#include "blockpuzzle/flow/BlockStagePopups.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/flow/GameClearManager.h"
#include "blockpuzzle/flow/GameMoveManager.h"
#include "blockpuzzle/flow/GamePlay.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/flow/GameScoreManager.h"
#include "blockpuzzle/records/ZRPreferenceManager.h"
#include "blockpuzzle/ZRSceneManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "economy/lives/HeartManager.h"
#include "platform/core/PictureCheck.h"
#include "platform/core/GameObject.h"
#include "platform/stores/TempDataDir.h"
#include "platform/toolkit/TextMesh.h"
#include "social/SocialFixture.h"

namespace {

using namespace blockpuzzle;
using block_test::BlockGame;

bool Shown(const char* name) {
  engine::GameObject* root = engine::GameObject::Find(name);
  engine::GameObject* sw = root ? root->FindChild("Switch") : nullptr;
  return sw && sw->activeSelf();
}

TEST(BlockStageFlow, AStageIsClearedThroughTapsAndTheMapShowsItsStarsAfterARestart) {
  TempDataDir data;
  {
    // Marks of the test's own, whatever the stage's tuning.
    BlockGame game(data.Path(), 1, [](ZESTREL& tree) {
      GAME& g = tree.GAMEINFO->GAMEs[0];
      g.moveCount = "25";
      g.clearScore = g.star_point_1 = "1500";
      g.star_point_2 = "2500";
      g.star_point_3 = "3500";
    });
    GamePlay* stage = BlockGame::Stage();
    ASSERT_NE(stage, nullptr);
    const int lives = WX_PreferenceManager::GetHeartCount();
    game.eng().Step(5);
    // Taps wait for the goals popup.
    EXPECT_EQ(BlockTouchManager::HoldCount("GameStart"), 1);
    EXPECT_TRUE(Shown("GamePlay_PopUp_GameStart"));
    EXPECT_EQ(stage->mGameMoveManager->Label_Move->text(), "25");
    ASSERT_TRUE(game.WaitStarted());
    EXPECT_FALSE(Shown("GamePlay_PopUp_GameStart"));

    const int taps = game.PlayToEnd(false);
    GameClearManager& clear = *stage->mGameClearManager;
    ASSERT_EQ(clear.ended, GameClearManager::End::Clear) << "score " << stage->mGameScoreManager->currentScore;
    EXPECT_EQ(stage->mGameMoveManager->currentMoves, 25 - taps);
    // The result panel first, then the level-clear popup.
    EXPECT_TRUE(Shown("GamePlay_PopUp_GameResult"));
    ASSERT_TRUE(game.eng().StepUntil([] { return Shown("GamePlay_PopUp_LevelClear"); }, 200));
    const double score = stage->mGameScoreManager->currentScore;
    const int stars = score >= 3500 ? 3 : score >= 2500 ? 2 : 1;
    EXPECT_EQ(ZRPreferenceManager::GetStarCount(1), stars);
    EXPECT_EQ(ZRPreferenceManager::GetLastClearStageNum(), 2);
    // The life spent on the start came back with the clear.
    EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), lives + 1);
    EXPECT_EQ(stage->mLevelClear->Label_Score->text(),
              GamePlay_PopUp_LevelClear::AddCommaScore(stage->mGameScoreManager->ScoreText()));
    // The reward of the stars (10, 20, 30 coins) is paid, and the popup and
    // the top bar say so.
    const int coins = 1000 + 10 * stars;
    EXPECT_EQ(GamePlayDatas::GAMEINFOs->coin, std::to_string(coins));
    EXPECT_EQ(stage->mLevelClear->Label_Reward->text(), "Rewards : " + std::to_string(10 * stars) + " Coins");
    EXPECT_EQ(engine::GameObject::Find("Label_CoinCount")->GetComponent<engine::TextMesh>()->text(),
              std::to_string(coins));

    game.TapObject("BT_WorldMap");
    ASSERT_TRUE(game.eng().StepUntil([] { return BlockGame::Map() != nullptr; }, 300));
    EXPECT_EQ(ZRSceneManager::Find()->CurrentSceneName, "WorldMap");
    EXPECT_EQ(BlockGame::Map()->Node(1)->starCount, stars);
  }
  // A new launch on the same data: the stars, the open stage and the marker.
  BlockGame again(data.Path(), 0);
  BlockWorldMap* map = BlockGame::Map();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(StagePlayManager::LastPlayStage, 2);
  Stage_X* node = map->Node(1);
  EXPECT_EQ(node->starCount, ZRPreferenceManager::GetStarCount(1));
  const int shown = node->starCount;
  EXPECT_EQ(node->Img_Star1->activeSelf(), shown == 1);
  EXPECT_EQ(node->Img_Star2->activeSelf(), shown == 2);
  EXPECT_EQ(node->Img_Star3->activeSelf(), shown == 3);
  EXPECT_TRUE(map->Node(2)->Img_Background->activeSelf());
  EXPECT_FALSE(map->Node(3)->Img_Background->activeSelf());
  EXPECT_EQ(map->mArrow->gameObject()->parent(), map->Node(2)->gameObject());
  // The coins are kept.
  EXPECT_EQ(GamePlayDatas::GAMEINFOs->coin, std::to_string(1000 + 10 * shown));
}

TEST(BlockStageFlow, AClearGivesTheStartsLifeBackNeverAboveTheMaximum) {
  TempDataDir data;
  BlockGame game(data.Path(), 1);
  ASSERT_TRUE(game.WaitStarted());
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 4);
  // The refill gives the spent life back while the stage is played.
  WX_PreferenceManager::SetHeartCount(5);
  game.PlayToEnd(false);
  ASSERT_EQ(BlockGame::Stage()->mGameClearManager->ended, GameClearManager::End::Clear);
  ASSERT_TRUE(game.eng().StepUntil([] { return Shown("GamePlay_PopUp_LevelClear"); }, 200));
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 5);
}

TEST(BlockStageFlow, AStageIsLostThroughTapsAndPlaysOnWithFiveMovesBoughtThenRetried) {
  TempDataDir data;
  // A goal out of reach, and moves that run out before the groups do.
  BlockGame game(data.Path(), 1, [](ZESTREL& tree) {
    tree.GAMEINFO->GAMEs[0].clearScore = "150000";
    tree.GAMEINFO->GAMEs[0].moveCount = "8";
  });
  GamePlay* stage = BlockGame::Stage();
  ASSERT_NE(stage, nullptr);
  ASSERT_TRUE(game.WaitStarted());
  GameClearManager& clear = *stage->mGameClearManager;

  game.PlayToEnd(true);
  ASSERT_EQ(clear.ended, GameClearManager::End::Over);
  EXPECT_EQ(BlockTouchManager::HoldCount("GameOver"), 1);
  // +5 moves is open from stage 1: the offer, not the plain panel.
  EXPECT_TRUE(Shown("PopUp_GameFailed_02"));
  EXPECT_FALSE(Shown("PopUp_GameFailed_01"));

  // Buying the moves (9 of the 10 gems) lets play go on.
  game.TapObject("BT_Buy");
  ASSERT_TRUE(Shown("WorldMap_Popup_BuyItem"));
  EXPECT_EQ(stage->mBuyItem->Label_Item->text(), "+5 Moves");
  EXPECT_EQ(BlockTouchManager::HoldCount("WorldMap_Popup_BuyItem"), 1);
  stage->mBuyItem->ClickBuy();
  EXPECT_EQ(stage->mGameMoveManager->currentMoves, 5);
  EXPECT_EQ(BlockTouchManager::HoldCount("GameOver"), 0);
  EXPECT_EQ(BlockTouchManager::HoldCount("WorldMap_Popup_BuyItem"), 0);
  EXPECT_EQ(clear.ended, GameClearManager::End::None);
  EXPECT_EQ(GamePlayDatas::GAMEINFOs->credit, "1");
  EXPECT_EQ(game.PlayToEnd(true), 5);
  ASSERT_EQ(clear.ended, GameClearManager::End::Over);

  // Too few gems now: the purchase is refused, a notice says why over the
  // offer again, and No thanks leads to the level-failed popup.
  stage->mItems->BuyPlus5MoveItemForFaild();
  stage->mBuyItem->ClickBuy();
  EXPECT_EQ(stage->mGameMoveManager->currentMoves, 0);
  ASSERT_TRUE(stage->mNotice->IsOpen());
  EXPECT_EQ(stage->mNotice->Label_Text->text(), "+5 Moves costs 9 gems; you have 1.");
  EXPECT_TRUE(Shown("PopUp_GameFailed_02"));
  game.eng().TapObject(stage->mNotice->BT_OK);
  game.eng().Step(2);
  game.TapObject("BT_NoThanks");
  ASSERT_TRUE(Shown(GamePlay_PopUp_LevelFailed::ObjectName));
  GamePlay_PopUp_LevelFailed& failed = *stage->mLevelFailed;
  EXPECT_EQ(failed.Label_ConditionInfo_1->text(), "Get 150000 Score!");
  EXPECT_TRUE(failed.Icn_x01->activeSelf());
  EXPECT_FALSE(failed.Icn_check01->activeSelf());
  EXPECT_FALSE(failed.Icn_x02->activeSelf());
  EXPECT_FALSE(failed.bg_clearCondition02->activeSelf());

  // Retry spends a life and replays the same stage from its start.
  const int lives = WX_PreferenceManager::GetHeartCount();
  game.TapObject("BT_Retry");
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), lives - 1);
  EXPECT_EQ(stage->mGameMoveManager->currentMoves, 8);
  EXPECT_EQ(stage->mGameScoreManager->currentScore, 0);
  EXPECT_EQ(BlockTouchManager::HoldCount("GameOver"), 0);
  EXPECT_EQ(BlockTouchManager::HoldCount("GameStart"), 1);
  ASSERT_TRUE(game.WaitStarted());
  EXPECT_GT(game.PlayToEnd(true, 1), 0);
  EXPECT_EQ(stage->mGameMoveManager->currentMoves, 7);
}

// Lives run out in the block game as in the line puzzle, and come back with
// the game clock while the block map or stage is all that runs.
TEST(BlockStageFlow, WithNoLifePlayAndRetryWaitForOneTheClockRefills) {
  TempDataDir data;
  {
    // A stage lost with no life left: Retry keeps the failed popup up,
    // whose Map button still leads out.
    BlockGame game(data.Path(), 1, [](ZESTREL& tree) {
      tree.GAMEINFO->GAMEs[0].clearScore = "150000";
      tree.GAMEINFO->GAMEs[0].moveCount = "3";
    });
    ASSERT_NE(BlockGame::Stage(), nullptr);
    ASSERT_TRUE(game.WaitStarted());
    WX_PreferenceManager::SetHeartCount(0);
    WX_PreferenceManager::SetLastHeartTime(WX_DateTime::UtcNow());
    game.PlayToEnd(true);
    game.TapObject("BT_NoThanks");
    ASSERT_TRUE(Shown(GamePlay_PopUp_LevelFailed::ObjectName));
    game.TapObject("BT_Retry");
    game.eng().Step(30);
    EXPECT_TRUE(Shown(GamePlay_PopUp_LevelFailed::ObjectName));
    EXPECT_EQ(BlockGame::Stage()->mGameMoveManager->currentMoves, 0) << "not replayed";
    EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 0);
    // The player hears why, and when the next life comes.
    Popup_BlockNotice& notice = *BlockGame::Stage()->mNotice;
    EXPECT_TRUE(notice.IsOpen());
    EXPECT_EQ(notice.Label_Title->text(), "No lives");
    EXPECT_EQ(notice.Label_Timer->text().size(), 5u) << notice.Label_Timer->text();
    game.eng().TapObject(notice.BT_OK);
    game.eng().Step(2);
    EXPECT_FALSE(notice.IsOpen());
    game.TapObject("BT_WorldMap");
    EXPECT_TRUE(game.eng().StepUntil([] { return BlockGame::Map() != nullptr; }, 300));
  }
  // Launched again with none, a second before the refill: Play waits for
  // it, then spends it.
  BlockGame game(data.Path(), 0, [](ZESTREL&) {
    const std::int64_t almost = std::int64_t{HeartManager::FeedHeartTimeSec() - 1} * WX_DateTime::kTicksPerSecond;
    WX_PreferenceManager::SetLastHeartTime(WX_DateTime{WX_DateTime::UtcNow().Ticks - almost});
  });
  ASSERT_EQ(WX_PreferenceManager::GetHeartCount(), 0);
  BlockWorldMap& map = *BlockGame::Map();
  const auto label = [](const char* name) {
    return engine::GameObject::Find(name)->GetComponent<engine::TextMesh>()->text();
  };
  game.eng().Step(2);
  // The map's top bar shows the lives and the time to the next one.
  EXPECT_EQ(label("Label_HeartCount"), "0");
  EXPECT_EQ(label("Label_HeartTime"), "00:01");
  map.Node(1)->ClickStage();
  ASSERT_TRUE(Shown(Popup_RankAndStage::ObjectName));
  game.TapObject("BT_Play");
  game.eng().Step(30);
  EXPECT_EQ(BlockGame::Stage(), nullptr) << "no life: no stage";
  EXPECT_TRUE(map.mNotice->IsOpen());
  EXPECT_EQ(map.mNotice->Label_Title->text(), "No lives");
  game.eng().RunSeconds(2);
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 1);
  EXPECT_EQ(label("Label_HeartCount"), "1");
  game.eng().TapObject(map.mNotice->BT_OK);
  game.eng().Step(2);
  game.TapObject("BT_Play");
  ASSERT_TRUE(game.eng().StepUntil([] { return BlockGame::Stage() != nullptr; }, 300));
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 0);
}

}  // namespace

namespace {

// The block screens as a player sees them, each picture free of missing
// sprites, error lines and texts out of their panels; WOBBLIX_BLOCK_SHOTS
// names a folder to keep them in.
TEST(BlockStagePictures, MapStageItemBarAndBothEnds) {
  // Each launch draws with a checked renderer of its own.
  std::unique_ptr<engine::test::PictureCheck> pics;
  const auto shot = [&pics](block_test::BlockGame& game, const std::string& name) {
    pics->Shot(name, [&] { game.eng().Step(); });
  };
  const auto checked = [&pics] {
    pics = std::make_unique<engine::test::PictureCheck>("WOBBLIX_BLOCK_SHOTS");
    return pics->Ready();
  };
  TempDataDir data;
  {
    BlockGame game(data.Path(), 10);
    ASSERT_TRUE(checked());
    ASSERT_TRUE(game.WaitStarted());
    for (int i = 0; i < 4; ++i) {
      int x = 0, y = 0;
      if (BlockGame::PickGroup(false, x, y)) game.TapCell(x, y);
      game.Settle();
    }
    shot(game, "block_stage_mid_play");
    game.TapObject("BT_Pause");
    game.eng().RunSeconds(0.5f);
    shot(game, "block_pause");
    game.TapObject("BT_Continue");
    BlockGame::Stage()->mColorPot->ExcuteItem();
    game.eng().Step(2);
    shot(game, "block_colour_pot_aim");
    BlockGame::Stage()->mUseItem->ClickCancel();
    // The rocket offered with the armed bottle, then aimed at a column.
    BlockGame::Stage()->mChampaginPointChecker->ForceReady();
    game.eng().Step(30);
    shot(game, "block_rocket_offer");
    game.TapObject("BT_Shoot");
    game.TapCell(6, 4);
    shot(game, "block_rocket_aim");
    game.TapObject("BT_Cancel");
    game.PlayToEnd(false);
    game.eng().StepUntil([] { return Shown("GamePlay_PopUp_LevelClear") || Shown("PopUp_LevelFailed"); }, 400);
    shot(game, "block_stage_end");
    pics.reset();
  }
  {
    BlockGame game(data.Path(), 1, [](ZESTREL& tree) {
      tree.GAMEINFO->GAMEs[0].clearScore = "150000";
      tree.GAMEINFO->GAMEs[0].moveCount = "6";
    });
    ASSERT_TRUE(checked());
    ASSERT_TRUE(game.WaitStarted());
    game.PlayToEnd(false);
    shot(game, "block_offer");
    game.TapObject("BT_NoThanks");
    shot(game, "block_level_failed");
    pics.reset();
  }
  {
    BlockGame game(data.Path(), 2);
    ASSERT_TRUE(checked());
    ASSERT_TRUE(game.WaitStarted());
    game.PlayToEnd(false);
    game.eng().StepUntil([] { return Shown("GamePlay_PopUp_LevelClear"); }, 400);
    shot(game, "block_level_clear");
    game.TapObject("BT_WorldMap");
    game.eng().StepUntil([] { return BlockGame::Map() != nullptr; }, 300);
    game.eng().Step(3);
    shot(game, "block_map");
    BlockGame::Map()->Node(3)->ClickStage();
    shot(game, "block_stage_popup");
    // No life left: the map says when the next one comes.
    WX_PreferenceManager::SetHeartCount(0);
    game.TapObject("BT_Play");
    game.eng().RunSeconds(0.5f);
    shot(game, "block_no_lives");
    pics.reset();
  }
  {
    // In social play the clear shows the stage's friend ranking.
    BlockGame game(data.Path(), 2, {}, 1, social_test::RepoProfile());
    ASSERT_TRUE(checked());
    ASSERT_TRUE(game.WaitStarted());
    game.PlayToEnd(false);
    game.eng().StepUntil([] { return Shown("GamePlay_PopUp_LevelClear"); }, 400);
    game.eng().RunSeconds(1);
    shot(game, "block_level_clear_ranked");
    pics.reset();
  }
  {
    // Too few gems for the whisk: the notice, then the gem shop.
    TempDataDir fresh;
    BlockGame game(fresh.Path(), 3, [](ZESTREL& tree) {
      for (ITEM& it : tree.ITEMINFO->ITEMs) it.unlock_level = "0", it.left_count = "0";
    });
    ASSERT_TRUE(checked());
    ASSERT_TRUE(game.WaitStarted());
    game.eng().TapObject(BlockGame::Stage()->mItems->Item_Whisk.button);
    game.eng().Step(2);
    game.eng().TapObject(BlockGame::Stage()->mBuyItem->Img_Background->FindChild("BT_Buy"));
    game.eng().RunSeconds(0.5f);
    shot(game, "block_short_of_gems");
    game.eng().TapObject(BlockGame::Stage()->mNotice->BT_Action);
    game.eng().RunSeconds(0.5f);
    shot(game, "block_gem_shop");
    pics.reset();
  }
}

}  // namespace
