#pragma once
// Slides the board panel in from the right at the stage start and parks it
// off screen.
#include "platform/core/GameObject.h"

class WX_Depth_0_1_Moving : public engine::Component {
 public:
  static constexpr float ParkedX = 1050;

  engine::ObjectRef Main;

  void Managed_Start();
  void ShowPopup();
  void ClosePopup();
  void CloseTweenComplete() {}
};
