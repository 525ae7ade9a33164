#pragma once
// A UI-kit image: a toolkit sprite drawn from its centre.
#include "platform/toolkit/Sprite.h"

namespace engine::ui {

class Image : public Sprite {
 public:
  Image() = default;
  explicit Image(std::string sprite, Vec2 size = {}) : Sprite(std::move(sprite), size, Anchor::MiddleCenter) {}
};

}  // namespace engine::ui
