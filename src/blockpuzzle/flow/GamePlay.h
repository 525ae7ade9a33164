#pragma once
// The block stage scene ("Block/GamePlay") and its controller: the stage
// record is applied when the scene is built, the board is made on the first
// frame behind the hold "GameStart" while the goals popup shows for three
// seconds, and a replay rebuilds the same stage in place.
#include "platform/core/Component.h"
#include "platform/core/time/Routine.h"

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace blockpuzzle {

class BlockBoard;
struct BlockBoardParts;
class GameClearManager;
class GameScoreManager;
class GameMoveManager;
class GamePlay_Img_Goals;
class ChampaginPointChecker;
class GamePlay_BT_Item_Champagin_Excute;
class UI_Rocket;
class GamePlay_ItemManager;
class GamePlay_PopUp_GameStart;
class GamePlay_PopUp_UseItem;
class WorldMap_Popup_BuyItem;
class GamePlay_BT_Item_Whisk;
class BT_Item_ColorPot;
class GamePlay_BT_Item_Champagin;
class GamePlay_PopUp_LevelClear;
class GamePlay_PopUp_LevelFailed;
class GamePlay_PopUp_GameFailed;
class GamePlay_PopUp_GamePause;
class UI_Ruby;
class Popup_BlockNotice;

class GamePlay : public engine::Component {
 public:
  static constexpr const char* kSceneName = "GamePlay";
  static constexpr float kGoalsSeconds = 3.0f;
  static void BuildScene(engine::Scene& scene);
  // The controller of the block stage scene showing; null when none.
  static GamePlay* Find();

  BlockBoard* mBoard = nullptr;
  GameClearManager* mGameClearManager = nullptr;
  GameScoreManager* mGameScoreManager = nullptr;
  GameMoveManager* mGameMoveManager = nullptr;
  GamePlay_Img_Goals* mGoals = nullptr;
  ChampaginPointChecker* mChampaginPointChecker = nullptr;
  GamePlay_BT_Item_Champagin_Excute* mGamePlay_BT_Item_Champagin_Excute = nullptr;
  UI_Rocket* mUI_Rocket = nullptr;
  GamePlay_ItemManager* mItems = nullptr;
  GamePlay_PopUp_GameStart* mGamePlay_PopUp_GameStart = nullptr;
  GamePlay_PopUp_UseItem* mUseItem = nullptr;
  WorldMap_Popup_BuyItem* mBuyItem = nullptr;
  GamePlay_BT_Item_Whisk* mWhisk = nullptr;
  BT_Item_ColorPot* mColorPot = nullptr;
  GamePlay_BT_Item_Champagin* mChampagneItem = nullptr;
  GamePlay_PopUp_LevelClear* mLevelClear = nullptr;
  GamePlay_PopUp_LevelFailed* mLevelFailed = nullptr;
  GamePlay_PopUp_GameFailed* mFailed01 = nullptr;
  GamePlay_PopUp_GameFailed* mFailed02 = nullptr;
  GamePlay_PopUp_GamePause* mPause = nullptr;
  Popup_BlockNotice* mNotice = nullptr;
  // The stage record was applied (false: no record, the stage cannot start).
  bool isReady = false;
  // The start sequence has ended and taps are let through.
  bool isStarted = false;

  BlockBoardParts& Parts();
  void Start() override;
  void GameReplay();
  engine::Routine GameStart();
  engine::Routine ViewGameClearCondition();
  void GameSetting() {}
};

// The pause popup's Restart: the stage from its start, for a life.
class GamePlay_BT_Replay : public engine::Component {
 public:
  GamePlay* mGamePlay = nullptr;
  GamePlay_PopUp_GamePause* mPause = nullptr;
  void ButtonClick();
};

}  // namespace blockpuzzle
