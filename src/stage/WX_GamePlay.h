#pragma once
// The stage scene's root controller, on the root object "GamePlay". For now it
// shows the requested stage's number and a way back to the map; the board and
// the stage flow come with the stage itself.
#include "app/WX_SceneController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/toolkit/TextMesh.h"

class WX_GamePlay : public WX_SceneController {
 public:
  static WX_GamePlay* Instance() { return mInstance.get(); }

  std::string_view ControlledScene() const override { return "GamePlay"; }
  void Awake() override { mInstance = this; }
  void Managed_Start() override;
  void BroadcastMessage_ChangeOrientation() override {}

  engine::ComponentRef<engine::TextMesh> mStageLabel;

  static void BuildScene(engine::Scene& scene);

 private:
  static inline engine::ComponentRef<WX_GamePlay> mInstance;
};
