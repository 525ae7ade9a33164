#pragma once
// The root controller of a scene ("WorldMap", "GamePlay"): the scene manager
// starts it by an explicit Managed_Start after every move to its scene, and
// the layout message reaches it by name on the scene's root object.
#include <string_view>

#include "platform/core/messages/Messages.h"

class WX_SceneController : public engine::Component {
 public:
  // The scene whose moves start this controller.
  virtual std::string_view ControlledScene() const = 0;
  virtual void Managed_Start() = 0;
  virtual void BroadcastMessage_ChangeOrientation() {}

  WX_MESSAGES(WX_SceneController, {"BroadcastMessage_ChangeOrientation",
                                   &WX_SceneController::BroadcastMessage_ChangeOrientation})
};
