#include "app/scenes/WX_SceneManager.h"

#include "app/start/Loader.h"

#include "app/scenes/OrientationManager.h"
#include "app/progress/SyncManager.h"
#include "app/WX_AppNeighbours.h"
#include "app/scenes/WX_SceneController.h"
#include "platform/base/Log.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/SceneManager.h"
#include "platform/stores/PlayerPrefs.h"
#include "services/Advertisement.h"

namespace {
bool Begins(const std::string& s, std::string_view prefix) { return s.starts_with(prefix); }

// The event log names a load by the scene it goes to; other scenes log nothing.
const char* EventScene(const std::string& name) {
  if (Begins(name, "Loader")) return "Scene_Loader";
  if (Begins(name, "GamePlay")) return "Scene_GamePlay";
  if (Begins(name, "WorldMap")) return "Scene_WorldMap";
  return nullptr;
}

void LoadStartEvent(const std::string& name) {
  if (const char* s = EventScene(name)) WX_AppJoin::Analytics().LoadSceneStart(s);
}
void LoadEndEvent(const std::string& name) {
  if (const char* s = EventScene(name)) WX_AppJoin::Analytics().LoadSceneEnd(s);
}

void LogStageResult() {
  const int stage = WX_AppJoin::Stage().GameStageNum();
  switch (WX_AppJoin::Stage().Is_Success_GamePlay()) {
    case -1:
    case -2:
    case -3: WX_AppJoin::Analytics().LogLevelFailed(stage); break;
    case 1: WX_AppJoin::Analytics().LogLevelSuccess(stage); break;
    default: break;  // left or restarted from the settings
  }
}
}  // namespace

WX_SceneManager* WX_SceneManager::FindInstance() {
  auto* go = engine::GameObject::Find(ObjectName);
  auto* m = go ? go->GetComponent<WX_SceneManager>() : nullptr;
  if (!m) engine::Log::WarnOnce("WX_SceneManager.missing", "no WX_SceneManager object in the scene");
  return m;
}

void WX_SceneManager::RunOrQueue(const std::string& what, std::function<void()> move) {
  // Two loads never run at once: a move asked for during a load runs when it ends.
  if (loading_) {
    spdlog::info("scene move to {} waits for the load under way", what);
    queued_.push_back(std::move(move));
    return;
  }
  move();
}

void WX_SceneManager::RunQueued() {
  while (!loading_ && !queued_.empty()) {
    auto next = std::move(queued_.front());
    queued_.pop_front();
    next();
  }
}

void WX_SceneManager::MoveToScene(const std::string& scene) {
  const std::string sceneName = scene == "WorldMap" ? HomeScene : scene;
  RunOrQueue(sceneName, [this, sceneName] {
    OrientationManager::FixedOrientation();
    if (sceneName == "GamePlay") {
      if (auto* m = FindInstance()) {
        m->AddToScene("GamePlay");
        m->HideAdditiveScene(HomeScene);
      }
      // Every way into a stage counts as its start, so that each result
      // logged on the way back has its start.
      WX_AppJoin::Analytics().LogLevelStart(WX_AppJoin::Stage().GameStageNum());
      return;
    }
    if (sceneName == HomeScene && CurrentSceneName == "GamePlay") {
      AddToScene(HomeScene);
      HideAdditiveScene("GamePlay");
      engine::MessageBroker::Publish(Advertisement::Msg::ConditionInterstitial{});
      LogStageResult();
      return;
    }
    StartRoutine(LoadMyScene(sceneName, true));
  });
}

void WX_SceneManager::MoveToScene(Scene scene) {
  if (scene != Scene::WorldMap && scene != Scene::GamePlay) return;
  RunOrQueue(scene == Scene::WorldMap ? HomeScene : "GamePlay", [this, scene] {
    OrientationManager::FixedOrientation();
    if (scene == Scene::WorldMap) {
      AddToScene(HomeScene);
      HideAdditiveScene("GamePlay");
    } else {
      AddToScene("GamePlay");
      HideAdditiveScene(HomeScene);
      WX_AppJoin::Analytics().LogLevelStart(WX_AppJoin::Stage().GameStageNum());
    }
  });
}

void WX_SceneManager::AddToScene(const std::string& sceneName) {
  OrientationManager::FixedOrientation();
  StartRoutine(AdditiveMyScene(sceneName));
}

void WX_SceneManager::HideAdditiveScene(const std::string& name) {
  auto* root = engine::SceneManager::SceneRoot(name);
  if (!root) return;
  // Only the children: components on the root keep their per-frame work.
  // The ones that were on come back when the scene shows again; a child
  // its scene keeps off (a finale, a booster's mask) stays off.
  auto& shown = hiddenChildren_[name];
  shown.clear();
  for (auto* child : root->children())
    if (child->activeSelf()) {
      shown.emplace_back(child);
      child->SetActive(false);
    }
}

void WX_SceneManager::ReloadWorldMap() {
  RunOrQueue("WorldMap", [this] {
    WX_AppJoin::Map().SetLastPlayedChapter(-1);
    BeforeSceneName = "Loader";
    StartRoutine(LoadMyScene("WorldMap", false));
  });
}

void WX_SceneManager::ShowLoading(bool isHard) {
  // A later show wins over an earlier hide that is still waiting.
  for (auto h : pendingHides_) engine::Routines::Stop(h);
  pendingHides_.clear();
  if (startCoverHeld_) {
    wish_ = CoverWish::Shown;
    wishHard_ = isHard;
    isHard = true;
  }
  if (auto* s = mUI_LoadingSpriteRenderer.get()) s->SetColor({0, 0, 0, isHard ? HardAlpha : SoftAlpha});
  if (auto* cover = UI_Loading.get()) cover->SetActive(true);
}

void WX_SceneManager::OnShowLoading(const std::any& isHard) {
  const bool* hard = std::any_cast<bool>(&isHard);
  ShowLoading(hard && *hard);
}

void WX_SceneManager::OnMoveToScene(const std::any& sceneName) {
  if (auto* name = std::any_cast<std::string>(&sceneName)) MoveToScene(*name);
  else throw std::invalid_argument("MoveToScene wants a scene name");
}

void WX_SceneManager::HideLoading() {
  if (startCoverHeld_) {
    wish_ = CoverWish::HideLater;
    return;
  }
  std::erase_if(pendingHides_, [](auto h) { return !engine::Routines::IsRunning(h); });
  auto h = StartRoutine(HideLoadingLater());
  if (h) pendingHides_.push_back(h);
}

engine::Routine WX_SceneManager::HideLoadingLater() {
  co_await engine::WaitSeconds{HideDelaySeconds};
  if (auto* cover = UI_Loading.get()) cover->SetActive(false);
}

void WX_SceneManager::HideLoading_Force() {
  if (startCoverHeld_) {
    wish_ = CoverWish::HideNow;
    return;
  }
  if (auto* cover = UI_Loading.get()) cover->SetActive(false);
}

void WX_SceneManager::HoldStartCover() {
  startCoverHeld_ = true;
  ShowLoading(true);
}

void WX_SceneManager::ReleaseStartCover() {
  if (!startCoverHeld_) return;
  startCoverHeld_ = false;
  switch (wish_) {
    case CoverWish::Shown: ShowLoading(wishHard_); break;
    case CoverWish::HideNow: HideLoading_Force(); break;
    case CoverWish::HideLater: HideLoading(); break;
  }
}

void WX_SceneManager::ControllerStart(const std::string& name) {
  auto* root = engine::SceneManager::SceneRoot(name);
  if (!root) return;
  for (auto* c : root->GetComponents<WX_SceneController>()) {
    const std::string_view scene = c->ControlledScene();
    if ((scene == "WorldMap" || scene == "GamePlay") && Begins(CurrentSceneName, scene)) {
      c->Managed_Start();
      return;
    }
  }
}

void WX_SceneManager::FinishMove(const std::string& name) {
  ControllerStart(name);
  LoadEndEvent(name);
  OrientationManager::NotFixedOrientation();
  RunQueued();
}

engine::Routine WX_SceneManager::AdditiveMyScene(std::string name) {
  LoadStartEvent(name);
  BeforeSceneName = CurrentSceneName;
  CurrentSceneName = name;
  if (engine::SceneManager::SceneRoot(name)) {
    ShowLoading(false);
    if (auto it = hiddenChildren_.find(name); it != hiddenChildren_.end()) {
      for (auto& child : it->second)
        if (auto* c = child.get()) c->SetActive(true);
      hiddenChildren_.erase(it);
    }
  } else {
    ShowLoading(Begins(CurrentSceneName, "GamePlay") && Begins(BeforeSceneName, HomeScene));
    loading_ = true;
    auto op = engine::SceneManager::LoadSceneAsync(name, engine::LoadMode::Additive);
    co_await op;
    loading_ = false;
  }
  FinishMove(name);
}

engine::Routine WX_SceneManager::LoadMyScene(std::string name, bool recordBefore) {
  LoadStartEvent(name);
  if (recordBefore) BeforeSceneName = CurrentSceneName;
  CurrentSceneName = name;
  ShowLoading(Begins(CurrentSceneName, HomeScene) && Begins(BeforeSceneName, "Loader"));
  loading_ = true;
  auto op = engine::SceneManager::LoadSceneAsync(name, engine::LoadMode::Single);
  co_await op;
  loading_ = false;
  FinishMove(name);
}

void WX_SceneManager::Start() {
  // Without game data the map would be empty: the title stays and says why.
  if (!SyncManager::LoadError().empty()) {
    spdlog::error("no game data ({}); staying on the title", SyncManager::LoadError());
    HideLoading_Force();
    return;
  }
  // The first scene was built before this manager: the map learns it came from the title.
  if (CurrentSceneName.empty()) CurrentSceneName = engine::SceneManager::ActiveSceneName();
  // The title is not the player's to use on the way: no flash of it, nor of
  // a map still being built.
  HoldStartCover();
  if (Loader::HoldsStart()) StartRoutine(LeaveTitle());
  else MoveToScene("WorldMap");
  spdlog::info("is first run ? {}", engine::PlayerPrefs::HasKey("PlayTutorial_1") ? "False" : "True");
}

engine::Routine WX_SceneManager::LeaveTitle() {
  // The title asks for the version; its answer (and an update popup it
  // opens) comes before the map.
  co_await engine::WaitUntil{[] { return !Loader::HoldsStart(); }};
  MoveToScene("WorldMap");
}

void WX_SceneManager::Reset() {
  Loader::Reset();
  CurrentSceneName.clear();
  BeforeSceneName.clear();
  HomeScene = "WorldMap";
}
