#pragma once
// A sprite button's pressed look: the toolkit's clickable swaps in the
// "<sprite>_Pressed" art while the button is held, and since that art draws
// its face lower, the button's children (label, icon) drop with the face.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Clickable;
}

class ButtonPressedLook : public engine::Component {
 public:
  ButtonPressedLook(engine::Clickable* clickable, float faceDrop);

  // Adds the clickable with the pressed art and this look to a button whose
  // Sprite shows `sprite`. faceDrop: how far the face sits lower when pressed,
  // in the button's local units.
  static engine::Clickable* Apply(engine::GameObject* button, const std::string& sprite, float faceDrop);

  bool faceDown() const { return down_; }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Shift(bool down);

  engine::ComponentRef<engine::Clickable> clickable_;
  float faceDrop_ = 0;
  bool down_ = false;
};
