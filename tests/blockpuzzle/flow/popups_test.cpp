// The block stage's popups, items and shots as a player meets them: a press
// that a popup button takes never reaches the board behind it, one aim at a
// time, one champagne charge for one shot, and whatever an action leaves in
// the view, its move ends in the end check.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "blockpuzzle/flow/BlockChampagne.h"
#include "blockpuzzle/BlockGame.h"
#include "blockpuzzle/map/BlockGemShop.h"
#include "blockpuzzle/map/BlockMap.h"
#include "blockpuzzle/flow/BlockItems.h"
#include "blockpuzzle/flow/BlockStagePopups.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/flow/GameClearManager.h"
#include "blockpuzzle/flow/GameMoveManager.h"
#include "blockpuzzle/flow/GamePlay.h"
#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/board/BlockChecker.h"
#include "blockpuzzle/board/BlockRules.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/board/GameViewer.h"
#include "blockpuzzle/flow/GameScoreManager.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/input/Input.h"
#include "platform/services/StoreStandIn.h"
#include "platform/stores/TempDataDir.h"
#include "platform/toolkit/TextMesh.h"
#include "app/prefs/WX_PreferenceManager.h"

namespace {

using namespace blockpuzzle;
using block_test::BlockGame;

// Stage 1 all blue: every cell of the view is in a group, so any press that
// reaches the board pops something.
void AllBlue(ZESTREL& tree) {
  std::string map;
  for (int i = 0; i < 81; ++i) map += i ? "^1" : "1";
  tree.GAMEINFO->GAMEs[0].cube_map_image = map;
}

engine::Vec2 DesignOf(engine::GameObject* go) {
  const auto* box = go->GetComponent<engine::BoxCollider>();
  return engine::Camera::Main()->WorldToDesign(go->TransformPoint(box ? box->center() : engine::Vec3{}));
}

// The board has not moved: every cell full, no move spent, nothing scored.
void ExpectBoardUntouched(GamePlay& stage, int moves, const char* what) {
  int empty = 0;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) empty += GamePlayDatas::Cell(x, y)->IsEmpty();
  EXPECT_EQ(empty, 0) << what;
  EXPECT_EQ(stage.mGameMoveManager->currentMoves, moves) << what;
  EXPECT_EQ(stage.mGameScoreManager->currentScore, 0) << what;
  EXPECT_EQ(BlockTouchManager::HoldCount("MoveBlock"), 0) << what;
}

TEST(BlockPopupTaps, AQuickTapOnAPopupButtonOverTheBoardNeverPopsTheBlockBehindIt) {
  TempDataDir data;
  BlockGame game(data.Path(), 1, AllBlue);
  GamePlay& stage = *BlockGame::Stage();
  ASSERT_TRUE(game.WaitStarted());
  const int moves = stage.mGameMoveManager->currentMoves;

  struct Case {
    const char* what;
    const char* open;    // the button that opens the popup
    const char* popup;   // its root
    const char* button;  // pressed and released in one frame
    int movesAfter;
  };
  const Case cases[] = {
      {"pause, Continue", "BT_Pause", "GamePlay_PopUp_GamePause", "BT_Continue", moves},
      {"shop, Close", "BT_5Moves", "WorldMap_Popup_BuyItem", "BT_Close", moves},
      {"shop, Buy", "BT_5Moves", "WorldMap_Popup_BuyItem", "BT_Buy", moves + 5},
  };
  for (const Case& c : cases) {
    game.TapObject(c.open);
    engine::GameObject* button = engine::GameObject::Find(c.popup)->FindChild(c.button);
    ASSERT_TRUE(button && button->activeInHierarchy()) << c.what;
    game.eng().RunSeconds(0.5f);  // slid in
    const engine::Vec2 at = DesignOf(button);
    game.eng().TapSameFrame(at);
    game.eng().Step(2);
    EXPECT_FALSE(engine::GameObject::Find(c.popup)->FindChild("Switch")->activeSelf()) << c.what << ": closed";
    EXPECT_FALSE(BlockTouchManager::IsTouch()) << c.what;
    ExpectBoardUntouched(stage, c.movesAfter, c.what);
    // The popup gone, a block of a group lies where the finger was.
    const engine::Vec3 world = engine::Camera::Main()->DesignToWorld(at);
    engine::BoxCollider* behind = engine::Input::Pick({world.x, world.y});
    EXPECT_TRUE(behind && behind->gameObject()->name().find("Block") != std::string::npos) << c.what;
  }
}

// Stage 1 with the champagne and the colour pot in its bar, each cell's
// colour code given by its place (9 is a bomb).
BlockGame::Tweak Board(std::function<int(int x, int y)> code) {
  return [code](ZESTREL& tree) {
    std::string map, types;
    for (int i = 0; i < 81; ++i) {
      const int c = code(i % 9, 8 - i / 9);
      map += (i ? "^" : "") + std::to_string(c);
      types += (i ? "^" : "") + std::string(c == 9 ? "6" : c < 0 ? "-1" : "1");
    }
    GAME& g = tree.GAMEINFO->GAMEs[0];
    g.cube_map_image = map;
    g.cube_map_type = types;
    for (ITEM& it : tree.ITEMINFO->ITEMs) it.unlock_level = "0";
  };
}
// Blue in one column, the rest empty.
BlockGame::Tweak Column(int column) {
  return Board([column](int x, int) { return x == column ? 1 : -1; });
}

// Whatever an action leaves in the view, even nothing, its move ends in the
// end check: the stage ends with its popup instead of waiting for a tap that
// cannot come.
TEST(BlockEmptyView, AnItemAShotOrABombThatEmptiesTheViewStillEndsTheStage) {
  struct Case {
    const char* what;
    BlockGame::Tweak board;
    std::function<void(BlockGame&, GamePlay&)> act;
  };
  const auto tap = [](BlockGame& game, engine::GameObject* go) {
    game.eng().TapObject(go);
    game.eng().Step(2);
  };
  const Case cases[] = {
      {"the colour pot", Board([](int, int) { return 1; }),
       [&](BlockGame& game, GamePlay& stage) {
         tap(game, stage.mItems->Item_ColorPot.button);
         tap(game, stage.mUseItem->Switch->FindChild("BT_OK"));
       }},
      {"the champagne shot", Column(0),
       [&](BlockGame& game, GamePlay& stage) {
         tap(game, stage.mItems->Item_Champagne.button);
         tap(game, stage.mGamePlay_BT_Item_Champagin_Excute->Img_Bottle);
         tap(game, stage.mUseItem->Switch->FindChild("BT_OK"));
       }},
      {"the rocket", Column(4),
       [&](BlockGame& game, GamePlay& stage) {
         tap(game, stage.mItems->Item_Champagne.button);
         tap(game, stage.mUI_Rocket->BT_Shoot);
         tap(game, stage.mUI_Rocket->BT_OK);
       }},
      // A bomb among three blues, all within its blast.
      {"a bomb chain",
       Board([](int x, int y) { return x == 1 && y == 0 ? 9 : (y == 0 && x != 1 && x <= 2) || (x == 0 && y == 1) ? 1 : -1; }),
       [&](BlockGame& game, GamePlay&) { game.TapCell(1, 0); }},
  };
  for (const Case& c : cases) {
    TempDataDir data;
    BlockGame game(data.Path(), 1, c.board);
    GamePlay& stage = *BlockGame::Stage();
    ASSERT_TRUE(game.WaitStarted()) << c.what;
    c.act(game, stage);
    game.Settle();
    EXPECT_EQ(BlockRules::FirstBlockInView(*GamePlayDatas::BlockTile, stage.Parts().viewer->Window()), nullptr)
        << c.what << ": the view is empty";
    EXPECT_NE(stage.mGameClearManager->ended, GameClearManager::End::None) << c.what;
    EXPECT_TRUE(game.eng().StepUntil(
        [&] { return stage.mLevelClear->Switch->activeSelf() || stage.mLevelFailed->Switch->activeSelf(); }, 600))
        << c.what << ": an end popup";
  }
}

// A board with no group left reaches its end check even where no move led
// there: a first view whose random cell was dealt a colour that pairs with
// nothing ends the stage at once; and more moves are not offered for a view
// that has nothing left to tap.
TEST(BlockEmptyView, ABoardWithNoGroupLeftEndsTheStageWithoutAnOfferOfMoves) {
  // A blue and green chequer, and a random cell between two reds: a third of
  // the deals pair it.
  const auto dealt = Board([](int x, int y) {
    if (x == 0 && y == 0) return 18;
    if ((x == 1 && y == 0) || (x == 0 && y == 1)) return 3;
    return (x + y) % 2 ? 1 : 2;
  });
  bool seen = false;
  for (std::uint64_t seed = 1; seed <= 12 && !seen; ++seed) {
    TempDataDir data;
    BlockGame game(data.Path(), 1, dealt, seed);
    GamePlay& stage = *BlockGame::Stage();
    ASSERT_TRUE(game.eng().StepUntil([&] { return stage.isStarted; }, 900));
    if (stage.Parts().checker->Check2UpMatchBlock()) continue;
    seen = true;
    EXPECT_EQ(stage.mGameClearManager->ended, GameClearManager::End::Over) << "seed " << seed;
    EXPECT_TRUE(game.eng().StepUntil([&] { return stage.mLevelFailed->Switch->activeSelf(); }, 600));
  }
  EXPECT_TRUE(seen) << "no seed dealt a first view without a group";

  // A whisk that parts the only pair: the blue sent to the far cell finds no
  // cell beside it to pair on. The board settles and plays on, or ends.
  const auto whisked = Board([](int x, int y) { return y > 0 ? -1 : x < 2 ? 1 : x == 8 ? 3 : -1; });
  seen = false;
  for (std::uint64_t seed = 1; seed <= 20 && !seen; ++seed) {
    TempDataDir data;
    BlockGame game(data.Path(), 1, whisked, seed);
    GamePlay& stage = *BlockGame::Stage();
    ASSERT_TRUE(game.WaitStarted());
    game.eng().TapObject(stage.mItems->Item_Whisk.button);
    game.eng().RunSeconds(0.5f);  // the blocks slide for a second
    if (stage.Parts().checker->Check2UpMatchBlock()) continue;
    seen = true;
    game.Settle();
    EXPECT_TRUE(stage.Parts().checker->Check2UpMatchBlock() ||
                stage.mGameClearManager->ended != GameClearManager::End::None)
        << "seed " << seed << ": a board with nothing to tap, and the stage goes on";
    EXPECT_TRUE(GamePlayDatas::Cell(8, 0)->IsEmpty()) << "seed " << seed << ": the far block shifted left";
  }
  EXPECT_TRUE(seen) << "no seed parted the pair";

  // The last move takes the last group: out of moves on an empty view, the
  // plain failed panel shows, not the +5 moves offer.
  TempDataDir data;
  BlockGame game(data.Path(), 1, [](ZESTREL& tree) {
    Board([](int x, int y) { return y == 0 && x < 2 ? 1 : -1; })(tree);
    tree.GAMEINFO->GAMEs[0].moveCount = "1";
  });
  GamePlay& stage = *BlockGame::Stage();
  ASSERT_TRUE(game.WaitStarted());
  game.TapCell(0, 0);
  game.eng().RunSeconds(0.5f);
  EXPECT_EQ(stage.mGameClearManager->ended, GameClearManager::End::Over);
  EXPECT_TRUE(stage.mFailed01->Img_Background->activeSelf());
  EXPECT_FALSE(stage.mFailed02->Img_Background->activeSelf());
}

// One aim at a time: the armed bottle does not open its aim over the colour
// pot's, nor the pot over the bottle's, and a cancelled aim leaves no
// cursor or handler behind.
TEST(BlockAims, OneAimAtATimeAndACancelLeavesNothingBehind) {
  TempDataDir data;
  BlockGame game(data.Path(), 1, Board([](int x, int y) { return (x + y) % 3 == 0 ? 1 : (x / 3) % 2 ? 2 : 3; }));
  GamePlay& stage = *BlockGame::Stage();
  ASSERT_TRUE(game.WaitStarted());
  const auto tap = [&](engine::GameObject* go) {
    game.eng().TapObject(go);
    game.eng().Step(2);
  };
  GamePlay_PopUp_UseItem& aim = *stage.mUseItem;
  GamePlay_BT_Item_Champagin_Excute& bottle = *stage.mGamePlay_BT_Item_Champagin_Excute;
  tap(stage.mItems->Item_Champagne.button);
  ASSERT_TRUE(bottle.isShoot);

  tap(stage.mItems->Item_ColorPot.button);
  ASSERT_EQ(aim.CurrentItemType, GamePlay_PopUp_UseItem::DefItemType::ColorPot);
  tap(bottle.Img_Bottle);
  EXPECT_EQ(aim.CurrentItemType, GamePlay_PopUp_UseItem::DefItemType::ColorPot) << "no aim over the pot's";
  EXPECT_EQ(aim.EventTouchPos.size(), 1u);
  EXPECT_FALSE(bottle.Itm_Champagne->activeSelf());
  tap(aim.Switch->FindChild("BT_Cancel"));
  EXPECT_FALSE(aim.IsOpen());
  EXPECT_TRUE(aim.EventTouchPos.empty());
  EXPECT_FALSE(stage.mColorPot->Itm_Cursor->activeSelf());

  tap(bottle.Img_Bottle);
  ASSERT_EQ(aim.CurrentItemType, GamePlay_PopUp_UseItem::DefItemType::Champagin);
  stage.mColorPot->ExcuteItem();  // the bar lies under the aim's own bar; asked all the same
  EXPECT_EQ(aim.CurrentItemType, GamePlay_PopUp_UseItem::DefItemType::Champagin) << "no aim over the bottle's";
  EXPECT_EQ(aim.EventTouchPos.size(), 1u);
  tap(aim.Switch->FindChild("BT_Cancel"));
  EXPECT_TRUE(aim.EventTouchPos.empty());
  EXPECT_TRUE(bottle.isShoot) << "a cancelled aim keeps the charge";
}

// The pause popup's Restart plays the stage again from its start for a
// life, with no champagne charge left from before.
TEST(BlockAims, ARestartTakesALifeAndStartsWithNoCharge) {
  TempDataDir data;
  BlockGame game(data.Path(), 1, Board([](int x, int y) { return (x + y) % 3 == 0 ? 1 : (x / 3) % 2 ? 2 : 3; }));
  GamePlay& stage = *BlockGame::Stage();
  ASSERT_TRUE(game.WaitStarted());
  const int moves = stage.mGameMoveManager->currentMoves;
  game.eng().TapObject(stage.mItems->Item_Champagne.button);
  game.eng().Step(2);
  int x = 0, y = 0;
  ASSERT_TRUE(BlockGame::PickGroup(false, x, y));
  game.TapCell(x, y);
  game.Settle();
  ASSERT_TRUE(stage.mGamePlay_BT_Item_Champagin_Excute->isShoot);
  ASSERT_LT(stage.mGameMoveManager->currentMoves, moves);
  const int lives = WX_PreferenceManager::GetHeartCount();

  game.TapObject("BT_Pause");
  game.TapObject("BT_Replay");
  EXPECT_FALSE(stage.mPause->Img_Background->activeSelf());
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), lives - 1);
  EXPECT_EQ(stage.mGameMoveManager->currentMoves, moves);
  EXPECT_EQ(stage.mGameScoreManager->currentScore, 0);
  EXPECT_FALSE(stage.mGamePlay_BT_Item_Champagin_Excute->isShoot);
  EXPECT_FALSE(stage.mUI_Rocket->BT_Shoot->activeSelf());
  EXPECT_FALSE(stage.mChampaginPointChecker->isReadyChampagin);
  ASSERT_TRUE(game.WaitStarted());

  // With no life left the restart says so and the play goes on.
  WX_PreferenceManager::SetHeartCount(0);
  game.TapObject("BT_Pause");
  game.TapObject("BT_Replay");
  EXPECT_TRUE(stage.mNotice->IsOpen());
  EXPECT_EQ(stage.mNotice->Label_Title->text(), "No lives");
  game.eng().TapObject(stage.mNotice->BT_OK);
  game.eng().Step(2);
  EXPECT_FALSE(BlockTouchManager::IsTouch());
}

// Too few gems in the stage or on the map: a notice says why and offers the
// gem shop, whose packs the store sells; the gems are kept and buy the item.
TEST(BlockShop, TooFewGemsSaysWhyAndTheGemShopSellsThem) {
  TempDataDir data;
  const auto none = [](ZESTREL& tree) {
    Board([](int x, int y) { return (x + y) % 3 == 0 ? 1 : (x / 3) % 2 ? 2 : 3; })(tree);
    for (ITEM& it : tree.ITEMINFO->ITEMs) it.left_count = "0";
  };
  const auto tap = [](BlockGame& game, engine::GameObject* go) {
    game.eng().TapObject(go);
    game.eng().Step(2);
  };
  {
    BlockGame game(data.Path(), 1, none);
    GamePlay& stage = *BlockGame::Stage();
    ASSERT_TRUE(game.WaitStarted());
    ASSERT_EQ(GamePlayDatas::GAMEINFOs->credit, "10");
    tap(game, stage.mItems->Item_Whisk.button);
    ASSERT_TRUE(stage.mBuyItem->Img_Background->activeSelf());
    tap(game, stage.mBuyItem->Img_Background->FindChild("BT_Buy"));
    Popup_BlockNotice& notice = *stage.mNotice;
    ASSERT_TRUE(notice.IsOpen());
    EXPECT_EQ(notice.Label_Title->text(), "Not enough gems");
    EXPECT_EQ(notice.Label_Text->text(), "Whisk x1 costs 19 gems; you have 10.");
    EXPECT_EQ(BlockTouchManager::HoldCount(Popup_BlockNotice::kHold), 1) << "the board waits";

    tap(game, notice.BT_Action);
    Popup_Gem& shop = *Popup_Gem::Find();
    ASSERT_TRUE(shop.IsOpen());
    EXPECT_EQ(shop.Label_Credit->text(), "You have 10 gems");
    tap(game, shop.BT_Packs[0]);
    ASSERT_TRUE(engine::StoreStandIn::Asking());
    EXPECT_EQ(engine::StoreStandIn::AskingText(), "Test store: buy 20 block gems for 1.9 USD?");
    engine::StoreStandIn::PressBuy();
    game.eng().Step(3);
    EXPECT_EQ(GamePlayDatas::GAMEINFOs->credit, "30");
    EXPECT_EQ(shop.Label_Credit->text(), "You have 30 gems");
    EXPECT_EQ(engine::GameObject::Find("Label_RubyCount")->GetComponent<engine::TextMesh>()->text(), "30");
    EXPECT_TRUE(engine::StoreStandIn::UnfinishedTransactions().empty()) << "credited and finished";
    tap(game, shop.Switch->FindChild("BT_Close"));

    // Now the whisk is bought.
    tap(game, stage.mItems->Item_Whisk.button);
    tap(game, stage.mBuyItem->Img_Background->FindChild("BT_Buy"));
    EXPECT_FALSE(notice.IsOpen());
    EXPECT_EQ(stage.mItems->ItemCount_Whisk, 1);
    EXPECT_EQ(GamePlayDatas::GAMEINFOs->credit, "11");
    EXPECT_FALSE(BlockTouchManager::IsTouch());
  }
  // The map, on the kept balance: the stage popup's champagne is refused with
  // its reason, and the stage popup is back under the notice.
  BlockGame game(data.Path(), 0, [](ZESTREL& tree) {
    for (ITEM& it : tree.ITEMINFO->ITEMs) it.unlock_level = "0", it.left_count = "0";
  });
  BlockWorldMap& map = *BlockGame::Map();
  EXPECT_EQ(GamePlayDatas::GAMEINFOs->credit, "11");
  map.Node(1)->ClickStage();
  game.eng().Step(2);
  WorldMap_Popup_RankAndStage_Items& rows = *map.mPopup->mWorldMap_Popup_RankAndStage_Items;
  tap(game, rows.BT_Item_2_Champagne);
  EXPECT_FALSE(map.mPopup->Switch->activeSelf());
  tap(game, map.mBuyItem->Img_Background->FindChild("BT_Buy"));
  ASSERT_TRUE(map.mNotice->IsOpen());
  EXPECT_EQ(map.mNotice->Label_Text->text(), "Champagne x3 costs 19 gems; you have 11.");
  EXPECT_TRUE(map.mPopup->Switch->activeSelf()) << "the stage popup is back";
}

}  // namespace
