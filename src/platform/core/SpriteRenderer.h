#pragma once
// Draws one sprite "collection/name" at its object's world position. Depth is
// the object's world z plus `zOffset` (smaller z draws on top).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Tinted.h"

namespace engine {

class SpriteRenderer : public Tinted {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string sprite, Vec2 size = {}) : sprite_(std::move(sprite)), size_(size) {}

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string sprite);
  // Size in local units; {0,0} draws the image's own size.
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void SetFlip(bool x, bool y);
  float zOffset() const { return zOffset_; }
  void SetZOffset(float z);

  void Render(DrawList& list, const Camera& camera) override;

 private:
  std::string sprite_;
  Vec2 size_;
  bool flipX_ = false, flipY_ = false;
  float zOffset_ = 0;
};

}  // namespace engine
