#include "platform/core/draw/Tinted.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

// Colour never changes a text's shape, so no component rebuilds for it.
void Tinted::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  detail::World::MarkDirty();
}

Color Tinted::ColorOf(const GameObject* obj) {
  if (obj)
    if (auto* t = obj->GetComponent<Tinted>()) return t->color();
  return Color::White();
}

// Animation tracks set these every frame: no list of the parts is made.
void Tinted::SetColorOf(GameObject* obj, Color c) {
  if (!obj) return;
  for (auto& part : obj->components())
    if (auto* t = dynamic_cast<Tinted*>(part.get())) t->SetColor(c);
}

void Tinted::SetAlphaOf(GameObject* obj, float alpha01) {
  if (!obj) return;
  for (auto& part : obj->components())
    if (auto* t = dynamic_cast<Tinted*>(part.get())) t->SetAlpha(alpha01);
}

}  // namespace engine
