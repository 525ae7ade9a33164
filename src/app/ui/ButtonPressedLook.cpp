/*
 * Polls the clickable each frame and moves the button's children down or up when its pressed state
 * changes.
 */
#include "app/ui/ButtonPressedLook.h"

#include "platform/toolkit/Clickable.h"

ButtonPressedLook::ButtonPressedLook(engine::Clickable* clickable, float faceDrop)
    : clickable_(clickable), faceDrop_(faceDrop) {}

engine::Clickable* ButtonPressedLook::Apply(engine::GameObject* button, const std::string& sprite, float faceDrop) {
  auto* clickable = button->AddComponent<engine::Clickable>();
  clickable->SetNormalSprite(sprite);
  clickable->SetPressedSprite(sprite + "_Pressed");
  button->AddComponent<ButtonPressedLook>(clickable, faceDrop);
  return clickable;
}

void ButtonPressedLook::LateUpdate() {
  const engine::Clickable* c = clickable_.get();
  Shift(c && c->pressed());
}

// Switched off while held: the clickable lets go, so the face comes back up.
void ButtonPressedLook::OnDisable() { Shift(false); }

void ButtonPressedLook::Shift(bool down) {
  // Acts on changes alone; without this the children would sink further on every frame held. With
  // a drop of 6, a label at y 4 goes to -2 and returns to 4. A child added while held would be
  // lifted without having dropped.
  if (down == down_) return;
  down_ = down;
  const float dy = down ? -faceDrop_ : faceDrop_;
  for (engine::GameObject* child : gameObject()->children()) {
    engine::Vec3 p = child->localPosition();
    p.y += dy;
    child->SetLocalPosition(p);
  }
}
