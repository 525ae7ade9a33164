#pragma once
// The stage's first depth layer: in portrait it sits at its parent's origin
// at design scale.
#include "platform/core/Component.h"
#include "platform/core/messages/Messages.h"

class Depth_1_Controller : public engine::Component {
 public:
  void BroadcastMessage_ChangeOrientation();

  WX_MESSAGES(Depth_1_Controller,
              {"BroadcastMessage_ChangeOrientation", &Depth_1_Controller::BroadcastMessage_ChangeOrientation})
};
