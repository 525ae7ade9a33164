// The block stage's popups and aims as a player meets them: a press that a
// popup button takes never reaches the board behind it, one aim at a time,
// one champagne charge for one shot.
#include <gtest/gtest.h>

#include <string>

#include "blockpuzzle/BlockGame.h"
#include "blockpuzzle/BlockItems.h"
#include "blockpuzzle/BlockStagePopups.h"
#include "blockpuzzle/BlockTouchManager.h"
#include "blockpuzzle/GameMoveManager.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/GameScoreManager.h"
#include "platform/core/BoxCollider.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/stores/TempDataDir.h"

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

}  // namespace
