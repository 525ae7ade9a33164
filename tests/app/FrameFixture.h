#pragma once
// A headless engine with an empty data folder and every frame static reset,
// plus "WorldMap" and "GamePlay" test scenes whose controllers record when the
// scene manager starts them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ActionLoopManager.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/ui/Indicator.h"
#include "app/start/Loader.h"
#include "app/scenes/OrientationManager.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/start/TitleButtons.h"
#include "app/prefs/UserDataManager.h"
#include "app/FakeAppNeighbours.h"
#include "app/WX_AppNeighbours.h"
#include "app/WX_Utils.h"
#include "app/scenes/WX_BackBTManager.h"
#include "app/scenes/WX_SceneController.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/start/WX_StartUp.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/SceneManager.h"
#include "platform/sound/Sound.h"
#include "platform/stores/TempDataDir.h"

namespace frame_test {

inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class RecordingController : public WX_SceneController {
 public:
  explicit RecordingController(std::string scene) : scene_(std::move(scene)) {}
  std::string_view ControlledScene() const override { return scene_; }
  // Appended to the start event when set: what the scene looked like then.
  static inline std::function<std::string()> Probe;
  void Managed_Start() override {
    Events().push_back(scene_ + " start" + (Probe ? Probe() : ""));
    // Built at once: it lets the start-up cover go, as the map does once built.
    if (scene_ == "WorldMap")
      if (auto* m = WX_SceneManager::FindInstance()) m->ReleaseStartCover();
  }
  void BroadcastMessage_ChangeOrientation() override { Events().push_back(scene_ + " layout"); }

 private:
  std::string scene_;
};

// The frame's neighbours, fresh and joined for every test.
inline app_test::FakeAppNeighbours& AppFakes() {
  static app_test::FakeAppNeighbours fakes;
  return fakes;
}

inline void ResetFrame() {
  WX_SceneManager::Reset();
  WX_AppJoin::Reset();
  AppFakes() = app_test::FakeAppNeighbours{};
  AppFakes().Join();
  OrientationManager::Reset();
  WX_StartUp::Reset();
  Indicator::Reset();
  ActionLoopManager::Reset();
  SyncManager::Reset();
  UserDataManager::Reset();
  StaticSet::Reset();
  GamePlayDatasLink::Reset();
  engine::Sound::Reset();
  Events().clear();
  RecordingController::Probe = nullptr;
}

// Each test scene: its root carries a recording controller, with two children.
inline void RegisterTestScenes() {
  for (const char* name : {"WorldMap", "GamePlay", "Other"}) {
    engine::SceneManager::Register(name, [name](engine::Scene& scene) {
      if (std::string(name) != "Other") scene.root()->AddComponent<RecordingController>(name);
      engine::GameObject::Create(std::string(name) + "_A", scene.root());
      engine::GameObject::Create(std::string(name) + "_B", scene.root());
    });
  }
}

class FrameTest : public ::testing::Test {
 protected:
  FrameTest() { ResetFrame(); }
  ~FrameTest() override { ResetFrame(); }

  // The persistent scene manager with its cover, as the title scene has it.
  WX_SceneManager* MakeSceneManager() {
    auto* go = engine::GameObject::Create(WX_SceneManager::ObjectName);
    auto* cover = engine::GameObject::Create("UI_Loading", go);
    auto* sprite = cover->AddComponent<engine::Sprite>("title/Loading_Cover");
    cover->SetActive(false);
    auto* m = go->AddComponent<WX_SceneManager>();
    m->UI_Loading = cover;
    m->mUI_LoadingSpriteRenderer = sprite;
    engine::GameObject::DontDestroyOnLoad(go);
    return m;
  }

  static bool ChildrenActive(const std::string& scene) {
    auto* root = engine::SceneManager::SceneRoot(scene);
    if (!root) return false;
    for (auto* c : root->children())
      if (!c->activeSelf()) return false;
    return true;
  }

  engine::test::HeadlessEngine engine;
  TempDataDir dir;
};

}  // namespace frame_test
