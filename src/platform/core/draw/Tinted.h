#pragma once
// The colour of a drawing component (sprites and texts alike): what colour
// and alpha tweens, animation clips and a pool's reset go through, so a fade
// works the same on every kind of drawn thing.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Tinted : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c);
  float alpha() const { return color_.a / 255.0f; }
  void SetAlpha(float alpha01) { SetColor(WithAlpha(color_, alpha01)); }

  // The colour of an object is that of its first tinted component (white
  // with none); setting it sets every one of them.
  static Color ColorOf(const GameObject* obj);
  static void SetColorOf(GameObject* obj, Color c);
  // Alpha alone, so a sprite and its label keep their own colours as they fade.
  static void SetAlphaOf(GameObject* obj, float alpha01);

 protected:
  Color color_ = Color::White();
};

}  // namespace engine
