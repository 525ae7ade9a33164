#pragma once
// The stage scene's root controller, on the root object "GamePlay". The scene
// is built once and reused: every entry runs Managed_Start, which brings each
// stage component back to its start state in a fixed order and then runs the
// stage start (load the stage, show the goals, slide the board in, apply the
// boosts, hand the board to the player).
#include <functional>
#include <memory>
#include <string>

#include "app/scenes/WX_SceneController.h"
#include "economy/EconomyScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "stage/slides/SlideScene.h"

class ActionEventManager;
class WX_GamePlay_EffectManager;
class WX_GameJubbetSetter;
class WX_GameMoveManager;
class WX_GameScoreManager;
class WX_GameClearManager;
class WX_ScoreBox;
class WX_ScoreBox_Land;
class WX_Depth_0_1_Moving;
class Depth_1_Controller;
class WX_Jubbet_Destroyer;
class WX_MagicJubbetManager;
class WX_MagicBallLauncher;
class WX_PassiveItemManager;
class WX_ThrowAnimManager;
class WX_UndoManager;
class WX_StageSlideLink;
class WX_BoardStage;
class WX_ObstacleManagers;
class WX_ClearingForBoard;
class WX_ClearingForCreatures;
class WX_StageForBoard;
class WX_TutorialLessons;
class TutorialChecker;
class WX_StageBoosters;
class WX_BoardBoosters;

class WX_GamePlay : public WX_SceneController {
 public:
  static WX_GamePlay* Instance() { return mInstance.get(); }

  // The lesson steps' layer: over the board and the heads-up display, under
  // the popups.
  static constexpr float kTutorialZ = -40;
  // Layout objects.
  engine::ObjectRef Top_Port, Top_Land, Depth_0, UI_Tutorial;
  // The debug cheat panel's stage number field.
  std::string levelInput;

  // The stage's components.
  ActionEventManager* mActionEventManager = nullptr;
  WX_GamePlay_EffectManager* mWX_GamePlay_EffectManager = nullptr;
  WX_GameJubbetSetter* mWX_GameJubbetSetter = nullptr;
  WX_GameMoveManager* mWX_GameMoveManager = nullptr;
  WX_GameScoreManager* mWX_GameScoreManager = nullptr;
  WX_GameClearManager* mWX_GameClearManager = nullptr;
  WX_ScoreBox* mWX_ScoreBox = nullptr;
  WX_ScoreBox_Land* mWX_ScoreBox_Land = nullptr;
  WX_Depth_0_1_Moving* mWX_Depth_0_1_Moving = nullptr;
  // The board's first depth layer, put back in place at each layout.
  Depth_1_Controller* mDepth_1_Controller = nullptr;
  WX_Jubbet_Destroyer* mWX_Jubbet_Destroyer = nullptr;
  WX_MagicJubbetManager* mWX_MagicJubbetManager = nullptr;
  WX_MagicBallLauncher* mWX_MagicBallLauncher = nullptr;
  WX_PassiveItemManager* mWX_PassiveItemManager = nullptr;
  WX_ThrowAnimManager* mWX_ThrowAnimManager = nullptr;
  SlideSet mSlides;
  // The shops a stage's buys fall back to when jewels are short.
  EconomySet mEconomy;
  // The board: pieces, line input, turn routine, undo.
  WX_BoardStage* mBoard = nullptr;
  // The booster buttons, their effects and the buy popup.
  std::shared_ptr<WX_StageBoosters> mBoosters;
  // The stage's obstacle and creature managers.
  std::unique_ptr<WX_ObstacleManagers> mObstacles;

  WX_GamePlay();
  ~WX_GamePlay() override;

  std::string_view ControlledScene() const override { return "GamePlay"; }
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void Managed_Start() override;
  void BroadcastMessage_ChangeOrientation() override;

  engine::Routine GameStart();
  engine::Routine ViewGameClearCondition();
  void GameReplay();
  engine::Routine GameReplay_Coroutine();
  void CheckAndroidBackKey();
  void GameSetting() {}

  // Cheats: only with --developer. The chapter skip's key (A and S are undo's).
  static constexpr const char* kChapterSkipKey = "N";
  void ClearSpecificLevel();
  void ClearLevelStar1();
  void ClearLevelStar2();
  void ClearLevelStar3();
  void Cheet_ChangeMagicJubbet();

  // Rebuilds every text label under the object, not the object's own.
  static void RefreshAllSceneText(engine::GameObject* obj);

  // True once the stage start has handed the board to the player.
  bool IsStarted() const { return started_; }

  // The boosters the board asks (the scene starts with mBoosters).
  void JoinBoosters(WX_BoardBoosters& boosters);

  static void BuildScene(engine::Scene& scene);
  // The stage scene's objects under `root`, wired to this controller.
  void Build(engine::GameObject* root);

 private:
  void InstallLinks();
  void WireComponents();
  void RemoveLinks();
  bool ApplyStageSettings();
  static bool DeveloperMode();
  void DeveloperKeys();

  std::shared_ptr<WX_StageSlideLink> slideLink_;
  // What the board and the obstacles are joined to; built with the scene.
  std::unique_ptr<WX_ClearingForBoard> clearingForBoard_;
  std::unique_ptr<WX_ClearingForCreatures> clearingForCreatures_;
  std::unique_ptr<WX_StageForBoard> stageForBoard_;
  TutorialChecker* mTutorialChecker = nullptr;
  std::unique_ptr<WX_TutorialLessons> lessons_;
  bool started_ = false;
  static inline engine::ComponentRef<WX_GamePlay> mInstance;
};
