#include "stage/WX_GamePlay.h"

#include "app/WX_SceneManager.h"
#include "app/WX_SoundManager.h"
#include "app/WX_StartUp.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/toolkit/Sprite.h"

namespace {
class BT_BackToMap : public engine::Component {
 public:
  void OnClick() override {
    WX_SoundManager::PlaySound_ButtonClick();
    if (auto* m = WX_SceneManager::FindInstance()) m->MoveToScene("WorldMap");
  }
};
}  // namespace

void WX_GamePlay::Managed_Start() {
  if (auto* l = mStageLabel.get()) l->SetText("Stage " + std::to_string(WX_GamePlayDatas::GameStageNum));
  WX_SoundManager::PlaySound_BGMGamePlay();
  if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading();
}

void WX_GamePlay::BuildScene(engine::Scene& scene) {
  engine::GameObject* root = scene.root();
  auto* controller = root->AddComponent<WX_GamePlay>();

  auto* bg = engine::GameObject::Create("Stage_Background", root);
  bg->SetLocalPosition({0, 0, 10});
  bg->AddComponent<engine::Sprite>("board/Stage_Background", engine::Vec2{700, 1050});

  auto* label = engine::GameObject::Create("Stage_Title", root);
  label->SetLocalPosition({0, 250, 0});
  auto* t = label->AddComponent<engine::TextMesh>("Stage", 56);
  t->SetOutline(engine::Color{40, 52, 96, 255});
  controller->mStageLabel = t;

  auto* back = WX_StartUp::MakeButton(root, "BT_BackToMap", "ui/Button_Long_Blue", "BACK TO MAP", 26, {280, 88});
  back->SetLocalPosition({0, -120, -1});
  back->AddComponent<BT_BackToMap>();
}
