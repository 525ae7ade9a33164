#pragma once
// The world map's root controller, on the root object "WorldMap". For now the
// map is a title and a button that starts stage 1; the chapter strip, its
// nodes and popups come with the map itself.
#include "app/WX_SceneController.h"
#include "platform/core/SceneManager.h"

class WX_WorldMap : public WX_SceneController {
 public:
  std::string_view ControlledScene() const override { return "WorldMap"; }
  void Managed_Start() override;
  void BroadcastMessage_ChangeOrientation() override {}

  // The stage-start path: the stage number set, then the move into "GamePlay".
  static void RequestStage(int stage);
  // A stage to enter as soon as the map has started (the --stage testing aid).
  static inline int PendingStage = 0;

  static void BuildScene(engine::Scene& scene);
};
