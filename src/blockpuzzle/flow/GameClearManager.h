#pragma once
// The block stage's goals and its two ends: the clear posts the game end and
// its answer stores the stars and the last open stage, gives a life back
// and shows the result popups; the game over holds the board and runs the
// fail panels, with the +5 moves offer where it is unlocked. A stage ends
// once: later end reports of the same play are dropped.
#include <any>

#include "blockpuzzle/board/BlockBoardLinks.h"
#include "platform/core/Component.h"
#include "platform/core/messages/Messages.h"

namespace engine {
class GameObject;
class Sprite;
class TextMesh;
}  // namespace engine

class HeartManager;

namespace blockpuzzle {

class GameScoreManager;
class GameMoveManager;
class BlockPercentChecker;
class GamePlay_ItemManager;
class GamePlay_PopUp_GameStart;
class GamePlay_PopUp_GameResult;
class GamePlay_PopUp_GameFailed;
class GamePlay_PopUp_LevelClear;
class GamePlay_PopUp_LevelFailed;
class GameClearManager;
struct BlockBoardParts;
class UI_Coin;

class GamePlay_Img_Goals : public engine::Component, public BlockGoalPanelLink {
 public:
  enum class DefGoalType : int { None = 0, GetA1Star = 1, RemoveCube = 2, CollectMat = 3, CollectSugar = 4 };

  engine::TextMesh* Label_Info = nullptr;
  engine::GameObject* Img_Star = nullptr;
  engine::TextMesh* Label_GoalCount = nullptr;
  engine::GameObject* Img_GuageBack = nullptr;
  engine::GameObject* Img_GuagePoint = nullptr;
  engine::GameObject* Img_Guage = nullptr;
  engine::GameObject* Mask_Guage = nullptr;
  engine::GameObject* Img_IceBlock = nullptr;
  engine::GameObject* Img_Apple = nullptr;
  engine::GameObject* Img_Carrot = nullptr;
  DefGoalType goalType = DefGoalType::None;
  GameClearManager* mGameClearManager = nullptr;

  void Start() override { CheckGoals(); }
  virtual void CheckGoals();
  void SetGoals(DefGoalType type);
  void ResetGoals();
  void SetMatGuage();
  void SetSugarGuage() override;
  void SetGuage(int per) override;
  bool ShowsRemoveCube() const override { return goalType == DefGoalType::RemoveCube; }
};

class GameClearManager : public engine::Component, public BlockGoalsLink {
 public:
  static constexpr const char* ObjectName = "GameClearManager";

  HeartManager* mHeartManager = nullptr;
  BlockClearGoals goals;
  int CurrentCollectMaterial = 0;
  int CurrentCollectSugar = 0;
  GamePlay_PopUp_GameStart* mGamePlay_PopUp_GameStart = nullptr;
  GamePlay_PopUp_GameResult* mGamePlay_PopUp_GameResult = nullptr;
  GameScoreManager* mGameScoreManager = nullptr;
  GameMoveManager* mGameMoveManager = nullptr;
  BlockPercentChecker* mBlockPercentChecker = nullptr;
  GamePlay_ItemManager* mGamePlay_ItemManager = nullptr;
  GamePlay_PopUp_GameFailed* mPopUp_GameFailed_01 = nullptr;
  GamePlay_PopUp_GameFailed* mPopUp_GameFailed_02 = nullptr;
  GamePlay_Img_Goals* mGamePlay_Img_Goals = nullptr;
  GamePlay_PopUp_LevelClear* mGamePlay_PopUp_LevelClear = nullptr;
  GamePlay_PopUp_LevelFailed* mGamePlay_PopUp_LevelFailed = nullptr;
  // The board the goals are played on: whether more moves can be used on it.
  BlockBoardParts* mParts = nullptr;
  // The top bar's coins, which a clear's reward raises.
  UI_Coin* mUI_Coin = nullptr;

  // How the play ended, once: none while it goes on.
  enum class End { None, Clear, Over };
  End ended = End::None;

  BlockClearGoals& Goals() override { return goals; }
  bool CheckGameClear() override;
  bool CheckScoreForClear() const;
  bool CheckMaterialForClear() const;
  bool CheckPercentForClear() const;
  bool CheckSugarForClear() const;
  bool CheckPercentForMiss() override;
  void GameClear() override;
  void GameOver() override;
  void AddCollectMaterial(int count) override;
  void AddCollectSugar(int count) override { CurrentCollectSugar += count; }
  void Reset();
  void Protocol_GameEnd_Response(const std::any& arg);
  engine::Routine ShowUI_GameClearResult();
  engine::Routine Close_mPopUp_GameFailed_01();
  void SetVisible_UI_GameClearCondition(bool isView);
  void SetGameClearUI() {}

  bool IsOver() const { return ended == End::Over; }
  // Five more moves bought after a game over: play goes on.
  void ContinueAfterMoves();
  // The offer declined or not bought: the level-failed popup.
  void ShowLevelFailed();

  WX_MESSAGES(GameClearManager, {"Protocol_GameEnd_Response", &GameClearManager::Protocol_GameEnd_Response})
};

}  // namespace blockpuzzle
