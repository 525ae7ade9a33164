#pragma once
// The pre-stage boost panel's objects: four boost slots with their picked
// marks, prices and the bonus-moves count, built under a parent for the
// popup that hosts it. The scene "BoostPanel" shows the panel on its own
// (a testing aid, --scene BoostPanel): opened as the start view opens it,
// with a back button that leaves as the popup does.
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

class WX_BoostsBuyManager;
class WX_BoostPanelHost;

class WX_BoostPanelView {
 public:
  static WX_BoostsBuyManager* Build(engine::GameObject* parent, engine::Vec3 at, WX_BoostPanelHost& host);
  static void BuildScene(engine::Scene& scene);
};
