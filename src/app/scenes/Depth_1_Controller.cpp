/*
 * Clears any local offset and scale whenever the layout message arrives.
 */
#include "app/scenes/Depth_1_Controller.h"

#include "platform/core/GameObject.h"

void Depth_1_Controller::BroadcastMessage_ChangeOrientation() {
  gameObject()->SetLocalPosition({0, 0, 0});
  gameObject()->SetLocalScale({1, 1, 1});
}
