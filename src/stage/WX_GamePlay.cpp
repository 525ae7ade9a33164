#include "stage/WX_GamePlay.h"

#include "app/ActionEventManager.h"
#include "app/scenes/Depth_1_Controller.h"
#include "app/ui/GamePlay.h"
#include "app/prefs/UserDataManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "board/WX_BackgroundMapManager.h"
#include "board/WX_BoardStage.h"
#include "board/WX_JubbetLineSetter.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_NetworkDataChecker.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_UndoManager.h"
#include "clearing/WX_ClearingForBoard.h"
#include "clearing/WX_ClearingForCreatures.h"
#include "obstacles/WX_ObstacleManagers.h"
#include "clearing/effects/WX_ClearingTemplates.h"
#include "clearing/effects/WX_GamePlay_EffectManager.h"
#include "clearing/WX_Jubbet_Destroyer.h"
#include "clearing/WX_MagicBallLauncher.h"
#include "clearing/WX_MagicJubbetManager.h"
#include "clearing/boosts/WX_PassiveItemManager.h"
#include "clearing/effects/WX_ThrowAnimManager.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/input/Input.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Time.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Sprite.h"
#include "protocol/AppProtocolGame.h"
#include "stage/WX_Depth_0_1_Moving.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GameScoreManager.h"
#include "stage/lessons/WX_StageLessons.h"
#include "stage/WX_StageForBoard.h"
#include "stage/WX_ScoreBox.h"
#include "stage/boosters/WX_StageBoosters.h"
#include "stage/WX_StageSlideLink.h"
#include "stage/slides/SlideHooks.h"
#include "platform/base/Numbers.h"

namespace {
using D = WX_GamePlayDatas;

template <class T>
T* FindComponent(const char* name) {
  auto* go = engine::GameObject::Find(name);
  return go ? go->GetComponent<T>() : nullptr;
}

// A component another part of the game puts in the scene, started by name.
void SendTo(const char* objectName, const char* method) {
  if (auto* go = engine::GameObject::Find(objectName)) engine::SendMessage(go, method);
}
}  // namespace

// ---- creation ---------------------------------------------------------------

WX_GamePlay::WX_GamePlay() = default;
WX_GamePlay::~WX_GamePlay() = default;

void WX_GamePlay::Awake() {
  if (!mInstance) mInstance = this;
  if (!mActionEventManager) mActionEventManager = FindComponent<ActionEventManager>("ActionEventManager");
  if (!mWX_GamePlay_EffectManager)
    mWX_GamePlay_EffectManager = FindComponent<WX_GamePlay_EffectManager>("GamePlay_EffectManager");
  if (!mWX_GameJubbetSetter) mWX_GameJubbetSetter = FindComponent<WX_GameJubbetSetter>("GameJubbetSetter");
}

void WX_GamePlay::OnDestroy() {
  RemoveLinks();
  if (mInstance.get() == this) mInstance = nullptr;
}

void WX_GamePlay::InstallLinks() {
  AppProtocolGame::JoinStage(stageForBoard_.get());
  SlideHooks::Set(slideLink_);
}

void WX_GamePlay::RemoveLinks() {
  AppProtocolGame::JoinStage(nullptr);
  SlideHooks::Set(nullptr);
}

// ---- scene start ------------------------------------------------------------

void WX_GamePlay::Managed_Start() {
  InstallLinks();
  started_ = false;
  BroadcastMessage_ChangeOrientation();
  if (mActionEventManager) mActionEventManager->Managed_Start();
  SendTo("Popup_BuyBooster", "ClosePopup");
  SendTo("TutorialChecker", "Managed_Start");
  SendTo("WX_GamePlay_BringDownManager", "Managed_Start");
  if (mWX_GameClearManager) mWX_GameClearManager->Managed_Start();
  if (mBoard && mBoard->mUndo) mBoard->mUndo->Managed_Start();
  if (mWX_Depth_0_1_Moving) mWX_Depth_0_1_Moving->Managed_Start();
  if (mBoard && mBoard->mMover) {
    mBoard->mMover->Managed_Start();
    mBoard->mMover->AllowUseItem = true;
    mBoard->mMover->IsItemUseForActiveItem = false;
  }
  if (mBoosters) mBoosters->Managed_Start();
  SendTo("WX_GamePlay_NinjaManager", "ResetLoopForAllDestroyJubbet");
  SendTo("WX_GamePlay_TimeBombManager", "Managed_Start");
  if (mWX_GameScoreManager) mWX_GameScoreManager->Managed_Start();
  if (mWX_MagicJubbetManager) {
    mWX_MagicJubbetManager->Managed_Start();
    mWX_MagicJubbetManager->ForceDelete();
  }
  if (mSlides.settings) mSlides.settings->Managed_Start();
  if (mBoard && mBoard->mDrag) mBoard->mDrag->Managed_Start();
  if (mBoard && mBoard->mLines) mBoard->mLines->Managed_Start();
  if (mWX_ThrowAnimManager) mWX_ThrowAnimManager->Managed_Start();
  if (mWX_ScoreBox) mWX_ScoreBox->Managed_Start();
  if (mWX_ScoreBox_Land) mWX_ScoreBox_Land->Managed_Start();
  if (mBoard && mBoard->mBackground) mBoard->mBackground->Managed_Start();
  if (mSlides.levelComplete) mSlides.levelComplete->Managed_Start();
  if (mWX_Jubbet_Destroyer) mWX_Jubbet_Destroyer->Managed_Start();
  SendTo("ButterFlyManager", "Managed_Start");
  SendTo("SnowBombManager", "Managed_Start");
  WX_SoundManager::PlaySound_BGMGamePlay();
  engine::Tween::MoveLocalTo(gameObject(), {0, 0, 0}, 0.1f, engine::Ease::QuadIn);
  WX_JubbetTouchManager::Reset();
  if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading();
  StartRoutine(GameStart());
}

void WX_GamePlay::BroadcastMessage_ChangeOrientation() {
  // Portrait only.
  if (auto* t = Top_Port.get()) t->SetActive(true);
  if (auto* t = Top_Land.get()) t->SetActive(false);
  if (auto* d = Depth_0.get()) d->SetLocalScale({1.25f, 1.25f, 1});
  if (auto* u = UI_Tutorial.get()) {
    u->SetLocalPosition({0, 0, kTutorialZ});
    u->SetLocalScale({1, 1, 1});
  }
  if (mDepth_1_Controller) mDepth_1_Controller->BroadcastMessage_ChangeOrientation();
  if (mBoosters) mBoosters->BroadcastMessage_ChangeOrientation();
  if (mSlides.gameFailed) mSlides.gameFailed->BroadcastMessage_ChangeOrientation();
  if (mSlides.goals) mSlides.goals->BroadcastMessage_ChangeOrientation();
  if (mSlides.levelComplete) mSlides.levelComplete->BroadcastMessage_ChangeOrientation();
  if (mSlides.bombExplode) mSlides.bombExplode->BroadcastMessage_ChangeOrientation();
  if (mSlides.noMoreMoves) mSlides.noMoreMoves->BroadcastMessage_ChangeOrientation();
  SendTo("Popup_BuyBooster", "BroadcastMessage_ChangeOrientation");
  if (mSlides.buyExtraMoves) mSlides.buyExtraMoves->BroadcastMessage_ChangeOrientation();
  if (mSlides.settings) mSlides.settings->BroadcastMessage_ChangeOrientation();
  for (const char* popup : {"Popup_NeedMoreLives", "PopUp_Heart", "Popup_NeedMoreJewels", "Popup_AskLives", "PopUp_Ruby"})
    SendTo(popup, "BroadcastMessage_ChangeOrientation");
  if (mWX_Jubbet_Destroyer) mWX_Jubbet_Destroyer->BroadcastMessage_ChangeOrientation();
  SendTo("WX_GamePlay_BringDownManager", "BroadcastMessage_ChangeOrientation");
  SendTo("PopupLoginFacebook", "BroadcastMessage_ChangeOrientation");
}

bool WX_GamePlay::ApplyStageSettings() {
  // The board decodes the stage record and builds its pieces; what the
  // stage flow's managers take from the record comes back here.
  if (!mBoard) return false;
  const auto settings = mBoard->StartStage(D::GameStageNum);
  if (!settings) return false;
  if (mWX_GameMoveManager) mWX_GameMoveManager->ResetMoves(settings->moves);
  if (mWX_GameClearManager) mWX_GameClearManager->ApplyStageSettings(*settings);
  if (mWX_ScoreBox) mWX_ScoreBox->SetFlowerPos(settings->star_point_1, settings->star_point_2, settings->star_point_3);
  if (mWX_ScoreBox_Land)
    mWX_ScoreBox_Land->SetFlowerPos(settings->star_point_1, settings->star_point_2, settings->star_point_3);
  return true;
}

engine::Routine WX_GamePlay::GameStart() {
  D::IsGamePlay = true;
  D::MoveCount = 0;
  D::Is_Success_GamePlay = 0;
  D::Is_Success_ClearTypeQUOTA = D::Is_Success_ClearTypeSCORE = 0;
  D::Is_Success_ClearTypeTGTBRK = D::Is_Success_ClearTypeTGTDRP = 0;
  D::TimeJubbet_Limit_ScoreCount = D::TimeJubbet_Current_ScoreCount = D::TimeJubbet_Current_JubbetCount = 0;
  if (mWX_GameScoreManager) mWX_GameScoreManager->ResetScore();
  if (mWX_GameClearManager) mWX_GameClearManager->Reset();
  // Warp layer, record, background, pieces and a board with a line on it.
  if (!ApplyStageSettings()) {
    // Nothing to play: back to the map rather than an empty board.
    spdlog::error("WX_GamePlay: stage {} cannot start; back to the map", D::GameStageNum);
    SlideHooks::Move("WorldMap");
    co_return;
  }
  if (!mBoard->Playable()) {
    // No repaint gives this board a line: the stage fails at once with the
    // failed slide instead of leaving the player a board with no move.
    spdlog::warn("WX_GamePlay: stage {} has no line to draw; the stage fails", D::GameStageNum);
    if (mWX_GameClearManager) mWX_GameClearManager->ExcuteFailProcess_NoMatch();
    if (!mWX_GameClearManager || !mWX_GameClearManager->isAlreadyFail) {
      // Its goals are met before any move: nothing to play, nothing to fail.
      spdlog::error("WX_GamePlay: stage {} cannot be played; back to the map", D::GameStageNum);
      SlideHooks::Move("WorldMap");
    }
    co_return;
  }
  // The board's start clears every lock, so the start lock is taken after it,
  // within the same frame: no line can be drawn until the goals have gone.
  WX_JubbetTouchManager::AddTouch("GameStart");
  if (mWX_GameClearManager) mWX_GameClearManager->CheckClearConditionCount();
  co_await ViewGameClearCondition();
  WX_JubbetTouchManager::RemoveTouch("GameStart");
  started_ = true;
}

engine::Routine WX_GamePlay::ViewGameClearCondition() {
  std::vector<std::function<void()>> whileShown{[this] { mWX_Depth_0_1_Moving->ShowPopup(); }};
  co_await mSlides.goals->PlayGoalsView(std::move(whileShown));
  co_await engine::WaitSeconds{0.5f};
  if (mWX_PassiveItemManager) mWX_PassiveItemManager->ExcuteItem();
  SendTo("TutorialChecker", "FirstOrNextShowTutorial");
}

void WX_GamePlay::GameReplay() {
  if (mBoard && mBoard->mUndo) mBoard->mUndo->Init();
  D::MoveCount = 0;
  if (mBoard && mBoard->mDrag) mBoard->mDrag->StopHintIfNoAction();
  if (mWX_GameClearManager) mWX_GameClearManager->Reset();
  const auto settings = WX_NetworkDataChecker::DistributeNetworkDatas();
  if (settings) {
    if (mWX_GameMoveManager) mWX_GameMoveManager->ResetMoves(settings->moves);
    if (mWX_GameClearManager) mWX_GameClearManager->ApplyStageSettings(*settings);
  }
  if (mWX_GameScoreManager) mWX_GameScoreManager->ResetScore();
  if (mWX_ScoreBox) mWX_ScoreBox->SetFlowerGauge();
  if (mWX_ScoreBox_Land) mWX_ScoreBox_Land->SetFlowerGauge();
  WX_JubbetTouchManager::RemoveTouch("GameOver");
  StartRoutine(GameReplay_Coroutine());
}

engine::Routine WX_GamePlay::GameReplay_Coroutine() {
  std::vector<std::function<void()>> whileShown{
      [this] { mWX_Depth_0_1_Moving->ClosePopup(); },
      [this] {
        // The board keeps its locks across a replay.
        const auto locks = WX_JubbetTouchManager::touchIDList;
        if (mBoard) mBoard->StartBoard();
        WX_JubbetTouchManager::touchIDList = locks;
        if (mWX_GameClearManager) mWX_GameClearManager->CheckClearConditionCount();
        mWX_Depth_0_1_Moving->ShowPopup();
      },
  };
  co_await mSlides.goals->PlayGoalsView(std::move(whileShown));
}

// ---- per frame --------------------------------------------------------------

bool WX_GamePlay::DeveloperMode() { return engine::Engine::Options().developer; }

void WX_GamePlay::DeveloperKeys() {
  const float scales[] = {0.1f, 0.3f, 0.6f, 1.0f};
  const char* keys[] = {"1", "2", "3", "4"};
  for (int i = 0; i < 4; ++i)
    if (engine::Input::GetKeyDown(keys[i])) engine::Time::SetTimeScale(scales[i]);
  if (engine::Input::GetKeyDown("M")) Cheet_ChangeMagicJubbet();
  if (!mWX_GameClearManager) return;
  if (engine::Input::GetKeyDown("C")) mWX_GameClearManager->GameClearStar(1);
  if (engine::Input::GetKeyDown("V")) mWX_GameClearManager->GameClearStar(2);
  if (engine::Input::GetKeyDown("B")) mWX_GameClearManager->GameClearStar(3);
  // The chapter skip has its own key: A is the undo snapshot's.
  if (engine::Input::GetKeyDown(kChapterSkipKey)) {
    auto& user = UserDataManager::Instance();
    user.SetGameLevel(engine::SatAdd(user.GameLevel() - user.GameLevel() % 10, 10));
    D::GameStageNum = user.GameLevel();
    mWX_GameClearManager->GameClearStar(1);
    mWX_GameClearManager->GameClearStar(3);
  }
}

void WX_GamePlay::Update() {
  if (DeveloperMode() && WX_SceneManager::CurrentSceneName == "GamePlay") DeveloperKeys();
  CheckAndroidBackKey();
}

void WX_GamePlay::CheckAndroidBackKey() {
  if (WX_SceneManager::CurrentSceneName != "GamePlay") return;
  if (engine::Input::GetKeyDown("Escape") && mSlides.settings) mSlides.settings->ShowPopup_Force();
}

void WX_GamePlay::ClearLevelStar1() {
  if (DeveloperMode() && mWX_GameClearManager) mWX_GameClearManager->GameClearStar(1);
}
void WX_GamePlay::ClearLevelStar2() {
  if (DeveloperMode() && mWX_GameClearManager) mWX_GameClearManager->GameClearStar(2);
}
void WX_GamePlay::ClearLevelStar3() {
  if (DeveloperMode() && mWX_GameClearManager) mWX_GameClearManager->GameClearStar(3);
}

void WX_GamePlay::ClearSpecificLevel() {
  if (!DeveloperMode() || levelInput.empty() || !mWX_GameClearManager) return;
  int level = 0;
  try {
    level = std::stoi(levelInput);
  } catch (const std::exception&) {
    spdlog::warn("WX_GamePlay: '{}' is not a stage number", levelInput);
    return;
  }
  UserDataManager::Instance().SetGameLevel(level);
  D::GameStageNum = level;
  mWX_GameClearManager->GameClearStar(1);
}

void WX_GamePlay::Cheet_ChangeMagicJubbet() {
  if (DeveloperMode() && mWX_MagicBallLauncher) mWX_MagicBallLauncher->ChangeMagicJubbetForParade(1);
}

void WX_GamePlay::RefreshAllSceneText(engine::GameObject* obj) {
  if (obj) GamePlay::RefreshAllSceneText(obj);
}

// ---- the scene --------------------------------------------------------------

void WX_GamePlay::BuildScene(engine::Scene& scene) {
  engine::GameObject* root = scene.root();
  root->AddComponent<WX_GamePlay>()->Build(root);
}
