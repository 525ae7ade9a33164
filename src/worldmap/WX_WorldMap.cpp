/*
 * Brings up the map scene and passes stage starts on. BuildScene puts the controller and the
 * button in the scene; Managed_Start sets music and orientation, hides the loading view and then
 * enters a pending stage, if there is one. The button and the pending stage both go through
 * RequestStage.
 */
#include "worldmap/WX_WorldMap.h"

#include "app/OrientationManager.h"
#include "app/WX_AppLinks.h"
#include "app/WX_BackBTManager.h"
#include "app/WX_SceneManager.h"
#include "app/WX_SoundManager.h"
#include "app/WX_StartUp.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"
#include "stage/WX_GameStartManager.h"

namespace {
class BT_PlayStage1 : public engine::Component {
 public:
  void OnClick() override {
    WX_SoundManager::PlaySound_ButtonClick();
    WX_WorldMap::RequestStage(1);
  }
};
}  // namespace

void WX_WorldMap::Managed_Start() {
  WX_SoundManager::PlaySound_BGMLobby();
  OrientationManager::Instance()->ChangeOrientation();
  if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading();
  if (PendingStage > 0) {
    const int stage = PendingStage;
    // PendingStage is static and outlives this controller. It is zeroed before the request, or the
    // next start of the map would enter the same stage again.
    PendingStage = 0;
    RequestStage(stage);
  }
}

void WX_WorldMap::RequestStage(int stage) {
  // The one way into a stage: the game-start request spends a life and
  // brings the play's session key before the stage scene opens.
  spdlog::info("stage {} requested", stage);
  WX_GameStartManager::StartStage(stage);
}

void WX_WorldMap::BuildScene(engine::Scene& scene) {
  engine::GameObject* root = scene.root();
  root->AddComponent<WX_WorldMap>();
  root->AddComponent<WX_BackBTManager>();

  auto* bg = engine::GameObject::Create("Map_Background", root);
  // The z values layer the scene: 10 for the background, 0 for the title, -1 for the button.
  bg->SetLocalPosition({0, 0, 10});
  bg->AddComponent<engine::Sprite>("title/Title_Background", engine::Vec2{700, 1050});

  auto* title = engine::GameObject::Create("Map_Title", root);
  title->SetLocalPosition({0, 250, 0});
  auto* t = title->AddComponent<engine::TextMesh>("World Map", 56);
  t->SetOutline(engine::Color{40, 52, 96, 255});

  auto* play = WX_StartUp::MakeButton(root, "BT_PlayStage1", "ui/Button_Long", "PLAY STAGE 1", 26, {280, 88});
  play->SetLocalPosition({0, -120, -1});
  play->AddComponent<BT_PlayStage1>();
}
