// The parts of a block stage through the real stage scene: the score and
// star table, the champagne gauge and its column shot, the colour pot and
// the whisk on fixture boards; the whisk's plan on small grids; and the
// block requests as the stand-in answers and routes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/StaticSet.h"
#include "blockpuzzle/records/BlockAnswerRecords.h"
#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/flow/BlockChampagne.h"
#include "blockpuzzle/BlockGame.h"
#include "blockpuzzle/records/BlockGuestAnswers.h"
#include "blockpuzzle/flow/BlockItems.h"
#include "blockpuzzle/map/BlockMap.h"
#include "blockpuzzle/records/BlockProtocol.h"
#include "blockpuzzle/BlockStage.h"
#include "blockpuzzle/flow/BlockStagePopups.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/flow/GameClearManager.h"
#include "blockpuzzle/flow/GameMoveManager.h"
#include "blockpuzzle/flow/GamePlay.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/flow/GameScoreManager.h"
#include "blockpuzzle/board/GameViewer.h"
#include "blockpuzzle/records/ZRPreferenceManager.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"
#include "protocol/ProtocolHost.h"

namespace {

using namespace blockpuzzle;
using block_test::BlockGame;
using block_test::Rows;

// Stage 1 with star points 1000, 2000, 3000 and, when given, these rows.
BlockGame::Tweak Stage1(const Rows& rows = {}) {
  return [rows](ZESTREL& tree) {
    GAME& g = tree.GAMEINFO->GAMEs[0];
    if (!rows.empty()) {
      const GAME fixture = block_test::BlockStage::Record(rows);
      g.cube_map_image = fixture.cube_map_image;
      g.cube_map_type = fixture.cube_map_type;
    }
    g.star_point_1 = "1000";
    g.star_point_2 = "2000";
    g.star_point_3 = "3000";
    g.clearScore = "1000";
    g.moveCount = "25";
    // Every item open from stage 1 with three of each.
    for (ITEM& it : tree.ITEMINFO->ITEMs) {
      it.unlock_level = "0";
      it.left_count = "3";
    }
  };
}

// Column 0 from the bottom: a ripped red, then blues; a bomb in column 8;
// rows of three at the right keep groups on the board.
const Rows kShotRows = {
    "B G Y G Y G Y Y Y", "B Y G Y G Y G G G", "B G Y G Y G Y Y Y", "B Y G Y G Y G G O", "B G Y G Y G Y Y Y",
    "B Y G Y G Y G G G", "B G Y G Y G Y Y Y", "B Y G Y G Y G G G", "Rr G Y G Y G Y Y Y",
};

int CountInView(const GameViewer& view, BlockColor color) {
  int n = 0;
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y)
      if (const Data_Block* c = GamePlayDatas::Cell(x, y); c && c->BlockColor == color) ++n;
  return n;
}

// Our stages' goal panels: each stage's main goal with its picture; the
// board's ingredient is a carrot on every stage, so the panel's is too.
TEST(BlockGoalPanel, EveryStageShowsItsGoalAndEveryIngredientStageTheCarrot) {
  std::vector<int> stages;
  int ingredientStages = 0;
  {
    TempDataDir data;
    BlockGame map(data.Path(), 0);
    const auto& games = GamePlayDatas::GAMEINFOs->GAMEINFO->GAMEs;
    std::set<std::string> kinds;
    for (std::size_t i = 0; i < games.size(); ++i) {
      const GAME& g = games[i];
      const std::string kind = g.removeCubePer != "0" ? "share" : g.collectMaterial != "0" ? "carrots"
                               : g.pollutionRemoveGoal != "0" ? "sugar" : "score";
      // Every ingredient stage, the first of each other kind.
      if (kind == "carrots" || kinds.insert(kind).second) stages.push_back(static_cast<int>(i) + 1);
      ingredientStages += kind == "carrots";
    }
  }
  ASSERT_GE(ingredientStages, 3);
  for (int n : stages) {
    SCOPED_TRACE("stage " + std::to_string(n));
    TempDataDir data;
    BlockGame game(data.Path(), n);
    ASSERT_TRUE(game.WaitStarted());
    const GAME& g = *StageRecordAt(n);
    const GamePlay_Img_Goals& panel = *BlockGame::Stage()->mGameClearManager->mGamePlay_Img_Goals;
    const bool carrots = g.removeCubePer == "0" && g.collectMaterial != "0";
    const bool sugar = g.removeCubePer == "0" && !carrots && g.pollutionRemoveGoal != "0";
    EXPECT_EQ(panel.Img_Carrot->activeSelf(), carrots);
    EXPECT_FALSE(panel.Img_Apple->activeSelf());
    EXPECT_EQ(panel.Img_IceBlock->activeSelf(), sugar);
    EXPECT_EQ(panel.Label_GoalCount->gameObject()->activeSelf(), g.removeCubePer != "0");
    const std::string info = carrots ? "0 / " + *g.collectMaterial
                             : sugar ? "0 / " + *g.pollutionRemoveGoal
                             : g.removeCubePer == "0" ? "Get a 1 star" : panel.Label_Info->text();
    EXPECT_EQ(panel.Label_Info->text(), info);
  }
}

TEST(BlockScore, ActionsScoreTheSquareAndLightTheLampsAndEveryPlaceCountsStarsByOneRule) {
  TempDataDir data;
  BlockGame game(data.Path(), 1, Stage1());
  GamePlay* stage = BlockGame::Stage();
  ASSERT_TRUE(game.WaitStarted());
  GameScoreManager& score = *stage->mGameScoreManager;
  const auto lit = [&] {
    int n = 0;
    for (engine::Sprite* s : {score.Img_Star_1, score.Img_Star_2, score.Img_Star_3})
      n += s->spriteName() == "Ui_starIngame" ? 1 : 0;
    return n;
  };
  struct Case {
    int blocks;
    double total;
    int lamps;
  };
  // 40, 90, 250, 810, 4000 on top of each other.
  const Case cases[] = {{2, 40, 0}, {3, 130, 0}, {5, 380, 0}, {9, 1190, 1}, {20, 5190, 3}};
  score.ResetScore();
  for (const Case& c : cases) {
    score.AddScore(c.blocks);
    EXPECT_EQ(score.currentScore, c.total) << c.blocks;
    EXPECT_EQ(lit(), c.lamps) << c.blocks;
  }
  EXPECT_EQ(score.Img_ScoreGauge->size().x, GameScoreManager::kBarWidth);
  // The third marker sits at the bar's right end.
  EXPECT_FLOAT_EQ(score.Img_IngameUIBox_3->localPosition().x, 73);
  EXPECT_FLOAT_EQ(score.Img_IngameUIBox_1->localPosition().x, 1000.0f / 3000 * 146 - 73);

  // An action of a group and a bomb chain is scored once, when both ended.
  score.ResetScore();
  for (int i = 0; i < 3; ++i) score.AddScoreThread("Bomb");
  score.AddScoreThread("DestroyBlocks");
  score.AddScoreThread("DestroyBlocks");
  score.AddScoreThreadComplete("DestroyBlocks");
  EXPECT_EQ(score.currentScore, 0);
  score.AddScoreThreadComplete("Bomb");
  EXPECT_EQ(score.currentScore, 250);

  // One rule everywhere: a score on a star point lights its lamp, is stored
  // with its stars, and the level-clear popup shows as many and the reward
  // of that many (a clear below the first star is paid as one).
  struct End {
    double score;
    int stars;
    const char* reward;
  };
  // In rising order: the stored stars only ever rise.
  for (const End& e : {End{999, 0, "Rewards : 10 Coins"}, End{2000, 2, "Rewards : 20 Coins"},
                       End{2999, 2, "Rewards : 20 Coins"}, End{3000, 3, "Rewards : 30 Coins"}}) {
    score.ResetScore();
    score.currentScore = e.score;
    score.SetEnableStarFromScore();
    EXPECT_EQ(lit(), e.stars) << e.score;
    EXPECT_EQ(stage->mLevelClear->CalcStarCount(), e.stars) << e.score;
    stage->mLevelClear->SetTextRewards();
    EXPECT_EQ(stage->mLevelClear->Label_Reward->text(), e.reward) << e.score;
    ZESTREL_GameEnd won;
    won.result = "success";
    won.game_level = "2";
    stage->mGameClearManager->Protocol_GameEnd_Response(std::any(won));
    EXPECT_EQ(ZRPreferenceManager::GetStarCount(1), e.stars) << e.score;
  }
  // Stars only rise: a poorer clear keeps three.
  score.currentScore = 3500;
  ZESTREL_GameEnd won;
  won.result = "success";
  stage->mGameClearManager->Protocol_GameEnd_Response(std::any(won));
  score.currentScore = 1200;
  stage->mGameClearManager->Protocol_GameEnd_Response(std::any(won));
  EXPECT_EQ(ZRPreferenceManager::GetStarCount(1), 3);

  for (auto [in, out] : std::map<std::string, std::string>{
           {"40", "40"}, {"999", "999"}, {"1234", "1,234"}, {"1234567", "1234,567"}})
    EXPECT_EQ(GamePlay_PopUp_LevelClear::AddCommaScore(in), out);
}

TEST(BlockChampagne, TheGaugeFillsByActionSizeArmsAtTwentyAndShootsAColumn) {
  EXPECT_EQ((std::vector<int>{0, 0, 1, 1, 2, 2, 4, 4, 8, 8}),
            ([] {
              std::vector<int> v;
              for (int n = 1; n <= 10; ++n) v.push_back(ChampaginPointChecker::PointsFor(n));
              return v;
            }()));
  TempDataDir data;
  BlockGame game(data.Path(), 1, Stage1(kShotRows));
  GamePlay* stage = BlockGame::Stage();
  ASSERT_TRUE(game.WaitStarted());
  ChampaginPointChecker& gauge = *stage->mChampaginPointChecker;
  GamePlay_BT_Item_Champagin_Excute& bottle = *stage->mGamePlay_BT_Item_Champagin_Excute;
  for (int n : {3, 5, 7, 9}) gauge.AddChampaginPoint(n);
  EXPECT_EQ(gauge.CurrentChampaginPoint, 15);
  EXPECT_FLOAT_EQ(bottle.Img_Bottle->localPosition().y, 20 + 75 * 0.7f);
  gauge.AddChampaginPoint(3);
  gauge.AddChampaginPoint(9);
  EXPECT_TRUE(gauge.isReadyChampagin);
  EXPECT_EQ(gauge.CurrentChampaginPoint, 0);
  EXPECT_TRUE(bottle.isShoot);
  gauge.AddChampaginPoint(9);
  EXPECT_EQ(gauge.CurrentChampaginPoint, 0);

  // Aim at column 0 and shoot: the cover comes off the red, which stays;
  // the eight blues go as one action.
  const BlockColor red = GamePlayDatas::Cell(0, 0)->BlockColor;
  bottle.ClickChampagin();
  EXPECT_TRUE(stage->mUseItem->Switch->activeSelf());
  EXPECT_TRUE(stage->mUI_Rocket->BT_Shoot->activeSelf()) << "the rocket offers the same charge";
  stage->mUseItem->ClickOK();
  EXPECT_FALSE(stage->mUseItem->Switch->activeSelf());
  EXPECT_FALSE(gauge.isReadyChampagin);
  EXPECT_FALSE(bottle.isShoot);
  EXPECT_FALSE(stage->mUI_Rocket->BT_Shoot->activeSelf()) << "one charge, one shot";
  ASSERT_TRUE(game.Settle());
  EXPECT_EQ(stage->mGameScoreManager->currentScore, 8 * 8 * 10);
  EXPECT_EQ(GamePlayDatas::Cell(0, 0)->BlockColor, red);
  EXPECT_EQ(GamePlayDatas::Cell(0, 0)->BlockType, BlockType::Basic);
  EXPECT_TRUE(GamePlayDatas::Cell(0, 1)->IsEmpty());
  EXPECT_EQ(stage->mGameMoveManager->currentMoves, 25);

  // The champagne item arms the bottle at once; a shot over the bomb's
  // column scores the shot and the blast as one action once the blast ends.
  stage->mChampagneItem->ExcuteItem();
  EXPECT_TRUE(gauge.isReadyChampagin);
  bottle.ClickChampagin();
  bottle.SetPosPointImg(8, 0);
  const double before = stage->mGameScoreManager->currentScore;
  stage->mUseItem->ClickOK();
  EXPECT_EQ(stage->mGameScoreManager->currentScore, before);
  ASSERT_TRUE(game.Settle());
  EXPECT_GT(stage->mGameScoreManager->currentScore, before);
  EXPECT_EQ(GamePlayDatas::GAMEINFOs->ITEMINFO->ITEMs[1].left_count, "2");
}

// The rocket panel through taps: offered when the gauge arms, aimed by a
// finger on a column, cancelled, then fired.
TEST(BlockRocket, OfferedWhenTheGaugeArmsAimedByAColumnAndFiredWithoutAMove) {
  TempDataDir data;
  BlockGame game(data.Path(), 1, Stage1(kShotRows));
  GamePlay* stage = BlockGame::Stage();
  ASSERT_TRUE(game.WaitStarted());
  UI_Rocket& rocket = *stage->mUI_Rocket;
  ChampaginPointChecker& gauge = *stage->mChampaginPointChecker;
  const auto aiming = [&](bool on) {
    for (engine::GameObject* go : {rocket.BT_OK, rocket.BT_Cancel, rocket.Img_Rocket})
      if (go->activeSelf() != on) return false;
    for (engine::GameObject* go : rocket.TouchPoint)
      if (go->activeSelf() != on) return false;
    return rocket.BT_Shoot->activeSelf() != on && BlockTouchManager::HoldCount(UI_Rocket::kHold) == (on ? 1 : 0);
  };
  const int moves = stage->mGameMoveManager->currentMoves;
  EXPECT_FALSE(rocket.BT_Shoot->activeSelf());
  EXPECT_EQ(rocket.selectLine, 5);
  gauge.AddChampaginPoint(9);
  gauge.AddChampaginPoint(9);
  EXPECT_FALSE(rocket.BT_Shoot->activeSelf());
  gauge.AddChampaginPoint(9);
  ASSERT_TRUE(rocket.BT_Shoot->activeSelf());

  game.TapObject("BT_Shoot");
  EXPECT_TRUE(aiming(true));
  EXPECT_EQ(rocket.selectLine, 4);
  EXPECT_FLOAT_EQ(rocket.Img_Rocket->localPosition().x, rocket.TouchPoint[4]->localPosition().x);
  // A pointer passing over a column unpressed, as a mouse on its way to
  // Fire, leaves the aim where it is.
  const engine::Vec3 over6 = stage->mBoard->Canvas->TransformPoint(GamePlayDatas::CellPosition(6, 3));
  game.eng().PointerMove(engine::Camera::Main()->WorldToDesign(over6));
  game.eng().Step(2);
  EXPECT_EQ(rocket.selectLine, 4);
  // The board takes no tap while aiming; a finger on a column takes the rocket there.
  game.TapCell(0, 3);
  EXPECT_EQ(stage->mGameMoveManager->currentMoves, moves);
  EXPECT_EQ(rocket.selectLine, 0);
  EXPECT_FLOAT_EQ(rocket.Img_Rocket->localPosition().x, rocket.TouchPoint[0]->localPosition().x);
  game.TapObject("BT_Cancel");
  EXPECT_TRUE(aiming(false));
  EXPECT_TRUE(gauge.isReadyChampagin);
  // Neither aim opens over the other.
  stage->mGamePlay_BT_Item_Champagin_Excute->ClickChampagin();
  game.TapObject("BT_Shoot");
  EXPECT_FALSE(rocket.IsAiming());
  stage->mUseItem->ClickCancel();
  game.TapObject("BT_Shoot");
  stage->mGamePlay_BT_Item_Champagin_Excute->ClickChampagin();
  EXPECT_FALSE(stage->mUseItem->Switch->activeSelf());
  game.TapObject("BT_Cancel");

  game.TapObject("BT_Shoot");
  game.TapCell(0, 5);
  EXPECT_EQ(rocket.selectLine, 0);
  game.TapObject("BT_OK");
  EXPECT_FALSE(rocket.BT_Shoot->activeSelf());
  EXPECT_FALSE(rocket.IsAiming());
  EXPECT_FALSE(rocket.TouchPoint[0]->activeSelf());
  EXPECT_EQ(BlockTouchManager::HoldCount(UI_Rocket::kHold), 0);
  // One charge, one shot: the gauge fills again and the bottle is not armed.
  EXPECT_FALSE(gauge.isReadyChampagin);
  EXPECT_FALSE(stage->mGamePlay_BT_Item_Champagin_Excute->isShoot);
  stage->mGamePlay_BT_Item_Champagin_Excute->ClickChampagin();
  EXPECT_FALSE(stage->mUseItem->Switch->activeSelf());
  ASSERT_TRUE(game.Settle());
  EXPECT_EQ(stage->mGameScoreManager->currentScore, 8 * 8 * 10);
  EXPECT_EQ(GamePlayDatas::Cell(0, 0)->BlockType, BlockType::Basic);
  EXPECT_TRUE(GamePlayDatas::Cell(0, 1)->IsEmpty());
  EXPECT_EQ(stage->mGameMoveManager->currentMoves, moves);
  // The shot's eight blocks already count towards the next gauge.
  EXPECT_EQ(gauge.CurrentChampaginPoint, ChampaginPointChecker::PointsFor(8));
}

TEST(BlockItems, TheColourPotTakesOneColourOfTheViewAndIsRefusedOnAnEmptyCell) {
  TempDataDir data;
  BlockGame game(data.Path(), 1, Stage1());
  GamePlay* stage = BlockGame::Stage();
  ASSERT_TRUE(game.WaitStarted());
  const GameViewer& view = *stage->Parts().viewer;
  BT_Item_ColorPot& pot = *stage->mColorPot;
  const auto potLeft = [] { return GamePlayDatas::GAMEINFOs->ITEMINFO->ITEMs[3].left_count; };

  // The aim follows the pointer over the aim cells.
  pot.ExcuteItem();
  ASSERT_TRUE(stage->mUseItem->Switch->activeSelf());
  game.eng().PointerDown({BlockBoard::kOriginX + 65 * 4, BlockBoard::kOriginY + 56 * 2});
  game.eng().Step();
  EXPECT_EQ(pot.posX, 4);
  EXPECT_EQ(pot.posY, 2);
  game.eng().PointerMove({BlockBoard::kOriginX + 65 * 3, BlockBoard::kOriginY + 56 * 2});
  game.eng().Step();
  game.eng().PointerUp({BlockBoard::kOriginX + 65 * 3, BlockBoard::kOriginY + 56 * 2});
  EXPECT_EQ(pot.posX, 3);
  const BlockColor color = GamePlayDatas::Cell(3, 2)->BlockColor;
  const int n = CountInView(view, color);
  ASSERT_GT(n, 1);
  stage->mUseItem->ClickOK();
  ASSERT_TRUE(game.Settle());
  EXPECT_EQ(stage->mGameScoreManager->currentScore, n * n * 10);
  EXPECT_EQ(potLeft(), "2");
  EXPECT_EQ(stage->mItems->ItemCount_ColorPot, 2);
  EXPECT_EQ(stage->mGameMoveManager->currentMoves, 25);

  // An empty cell: nothing goes, nothing is spent.
  GamePlayDatas::Cell(3, 8)->BlockColor = BlockColor::NoBlock;
  pot.ExcuteItem();
  pot.posX = 3;
  pot.posY = 8;
  const double score = stage->mGameScoreManager->currentScore;
  EXPECT_FALSE(pot.DestroyPointBlock());
  stage->mUseItem->ClickCancel();
  EXPECT_EQ(stage->mGameScoreManager->currentScore, score);
  EXPECT_EQ(potLeft(), "2");
}

TEST(BlockItems, TheWhiskStirsTheViewWithoutAMoveAndAnEmptyCountOpensTheBuyPopup) {
  TempDataDir data;
  BlockGame game(data.Path(), 1, Stage1());
  GamePlay* stage = BlockGame::Stage();
  ASSERT_TRUE(game.WaitStarted());
  const GameViewer& view = *stage->Parts().viewer;
  std::map<BlockColor, int> before;
  for (BlockColor c : kBasicColors) before[c] = CountInView(view, c);
  stage->mWhisk->ExcuteItem();
  EXPECT_EQ(BlockTouchManager::HoldCount("RunWhisk"), 1);
  ASSERT_TRUE(game.Settle());
  for (BlockColor c : kBasicColors) EXPECT_EQ(CountInView(view, c), before[c]);
  EXPECT_EQ(stage->mGameMoveManager->currentMoves, 25);
  EXPECT_EQ(stage->mGameScoreManager->currentScore, 0);
  // Every view sits on its cell after the slide.
  for (int x = 0; x < 9; ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y)
      if (const Data_Block* c = GamePlayDatas::Cell(x, y); c && !c->IsEmpty()) {
        const engine::Vec3 at = c->BlockGameObject->localPosition(), cell = GamePlayDatas::CellPosition(x, y);
        EXPECT_EQ((std::pair{at.x, at.y}), (std::pair{cell.x, cell.y}));
      }

  stage->mItems->ItemCount_Whisk = 0;
  stage->mWhisk->ExcuteItem();
  EXPECT_EQ(stage->mBuyItem->Label_Item->text(), "Whisk x1");
  EXPECT_EQ(stage->mBuyItem->Label_Cost->text(), "Gem 19");
  // 10 gems do not cover it: nothing changes.
  stage->mBuyItem->ClickBuy();
  EXPECT_FALSE(Protocol_Exchange_Credit::LastAnswered);
  EXPECT_EQ(GamePlayDatas::GAMEINFOs->credit, "10");
}

TEST(BlockWhiskPlan, PairsTheSecondBlockOfAColourBesideTheFirstWhereACellAllows) {
  const auto plan = [](const Rows& rows, std::function<int(int)> draw) {
    BlockGrid grid = block_test::MakeGrid(rows);
    return WhiskMoves(grid, ViewWindow{}, draw);
  };
  const Rows nine(8, "X X X X X X X X X");
  const auto with = [&](const std::string& bottom) {
    Rows r = nine;
    r.push_back(bottom);
    return r;
  };
  // Always the first of the pool: each block redraws ten times and keeps
  // its own cell, then the second red is swapped beside the first.
  std::vector<Data_XYMove> moves = plan(with("R B X X R X X X X"), [](int) { return 0; });
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ((std::pair{moves[2].MoveX, moves[2].MoveY}), (std::pair{1, 0}));
  EXPECT_EQ((std::pair{moves[1].MoveX, moves[1].MoveY}), (std::pair{4, 0}));
  // Two reds with no cell beside the first's: they stay apart.
  moves = plan(with("R X X X R X X X X"), [](int n) { return n - 1; });
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].MoveX, 4);
  EXPECT_EQ(moves[1].MoveX, 0);
  // A single block takes its own cell after ten redraws.
  int draws = 0;
  moves = plan(with("X X X G X X X X X"), [&draws](int) { return ++draws, 0; });
  EXPECT_EQ(draws, 11);
  EXPECT_EQ(moves[0].MoveX, 3);
  // No basic block: no plan.
  EXPECT_TRUE(plan(with("X X X X X X X X X"), [](int) { return 0; }).empty());
}

// What answers reach: a recorder in place of the scene.
struct Sent {
  std::string object, method;
};

TEST(BlockRequests, TheStandInAnswersEachRequestAndTheTagsRouteTheAnswers) {
  TempDataDir data;
  BlockGame game(data.Path(), 0);
  ASSERT_TRUE(GamePlayDatas::GAMEINFOs);
  ZESTREL& tree = *GamePlayDatas::GAMEINFOs;
  std::vector<Sent> sent;
  ProtocolHost::SetSender([&sent](const std::string& o, const std::string& m, const std::any&) {
    sent.push_back({o, m});
    return true;
  });

  EXPECT_EQ(Protocol_GameStart::Fields("3", "0", "0", "0").size(), 5u);
  const ZESTREL_GameStart start = BlockGuestAnswers::GameStart("3");
  EXPECT_EQ(start.result, "success");
  EXPECT_FALSE(start.session_key.value_or("").empty());

  // The latest tag of a class routes every answer of that class.
  Protocol_GameStart::Request("GameStartManager", "3", "0", "0", "0", "0");
  Protocol_GameStart::Request("GamePlay_PopUp_LevelFailed", "3", "0", "0", "0", "0");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].object, "GameStartManager");
  EXPECT_EQ(sent[1].object, "PopUp_LevelFailed");

  // A clear opens the next stage; the ranking row keeps the best.
  ZESTREL_GameEnd end = BlockGuestAnswers::GameEnd("3", "success", "99999");
  EXPECT_EQ(end.result, "success");
  EXPECT_EQ(end.game_level, "4");
  EXPECT_EQ(tree.game_level, "4");
  const RANK& row = tree.GAMEINFO->GAMEs[2].RANKINFO->RANKs.at(0);
  EXPECT_EQ(row.star_point, "3");
  BlockGuestAnswers::GameEnd("3", "success", "10");
  EXPECT_EQ(row.star_point, "3");
  EXPECT_EQ(row.best_score, "99999");
  EXPECT_EQ(BlockGuestAnswers::GameEnd("3", "fail", "10").result, "fail");
  EXPECT_EQ(BlockGuestAnswers::GameEnd("99", "success", "10").result, "fail");
  EXPECT_EQ(tree.game_level, "4");

  // Exchanges charge what the buy popup shows and are refused when short.
  tree.credit = "50";
  const std::string champagne = tree.ITEMINFO->ITEMs[1].left_count.value_or("");
  auto bought = BlockGuestAnswers::ExchangeCredit("item", "2");
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->credit, "31");
  EXPECT_EQ(bought->ITEMINFO->ITEMs[1].left_count, std::to_string(std::stoi(champagne) + 3));
  EXPECT_FALSE(BlockGuestAnswers::ExchangeCredit("item", "1"));  // 3000 coins; 1000 held
  EXPECT_FALSE(BlockGuestAnswers::ExchangeCredit("coin", "2"));
  EXPECT_FALSE(BlockGuestAnswers::ExchangeCredit("item", "9"));

  // Exchange answers by tag; an unknown tag is read and dropped.
  sent.clear();
  for (const char* tag : {"Popup_Coin", "Popup_RankAndStage", "GamePlay_ItemManager", "BuyItemInGamePlay"})
    Protocol_Exchange_Credit::Request("item", "2", tag);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].object, "Popup_RankAndStage");
  EXPECT_EQ(sent[1].method, "Response_Protocol_Exchange_Credit");
  EXPECT_EQ(sent[2].method, "Response_Protocol_Exchange_Credit_BottomItem");

  // Item use takes one off, never below none.
  tree.ITEMINFO->ITEMs[4].left_count = "1";
  ZESTREL_Use_Item used = BlockGuestAnswers::UseItem("5");
  EXPECT_EQ(used.ITEMINFO->ITEMs[4].left_count, "0");
  tree.ITEMINFO = used.ITEMINFO;
  EXPECT_EQ(BlockGuestAnswers::UseItem("5").ITEMINFO->ITEMs[4].left_count, "0");
}

TEST(BlockPreferences, DefaultsKeysAndTheSharedSoundSwitches) {
  TempDataDir data;
  BlockGame game(data.Path(), 0);
  EXPECT_EQ(ZRPreferenceManager::GetLastClearStageNum(), 1);
  EXPECT_TRUE(ZRPreferenceManager::GetIsMusicSound());
  EXPECT_TRUE(ZRPreferenceManager::GetIsEffectSound());
  engine::PlayerPrefs::SetInt("IsMusicSound", 2);
  EXPECT_FALSE(ZRPreferenceManager::GetIsMusicSound());
  EXPECT_FALSE(StaticSet::IS_MUSIC_SOUND);
  ZRPreferenceManager::SetStarCount(7, 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("StarCount_7"), 3);
  // The map's switch shows its off picture for the stored state.
  BlockWorldMap* map = BlockGame::Map();
  ASSERT_NE(map, nullptr);
  auto* music = engine::GameObject::Find("WorldMap_BT_Music")->GetComponent<WorldMap_BT_Music>();
  music->SetState();
  EXPECT_TRUE(music->Img_Disable->activeSelf());
  music->ClickButton();
  EXPECT_FALSE(music->Img_Disable->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsMusicSound"), 1);
}

}  // namespace
