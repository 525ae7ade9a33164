/*
 * Turns a sprite's settings and its object's transform into one draw command in design space. The
 * setters store a value and mark the world dirty; Render reads everything afresh, so no computed
 * result is kept here.
 */
#include "platform/core/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string sprite) {
  sprite_ = std::move(sprite);
  detail::World::MarkDirty();
}
void SpriteRenderer::SetSize(Vec2 s) {
  size_ = s;
  detail::World::MarkDirty();
}
void SpriteRenderer::SetFlip(bool x, bool y) {
  flipX_ = x;
  flipY_ = y;
  detail::World::MarkDirty();
}
void SpriteRenderer::SetZOffset(float z) {
  zOffset_ = z;
  detail::World::MarkDirty();
}

void SpriteRenderer::Render(DrawList& list, const Camera& camera) {
  if (color_.a == 0 || sprite_.empty()) return;
  GameObject* o = gameObject();
  Vec3 p = o->position();
  Vec3 s = o->lossyScale();
  float zoom = camera.Zoom();
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Sprite;
  cmd.sprite = sprite_;
  cmd.z = p.z + zOffset_;
  cmd.center = camera.WorldToDesign(p);
  // A negative scale mirrors the sprite.
  cmd.flipX = flipX_ != (s.x < 0);
  // Flip and negative scale cancel out: flipY_ with a y scale of -1 draws upright.
  cmd.flipY = flipY_ != (s.y < 0);
  // One non-zero axis is enough to use the explicit size. Size {50, 20} with scale {-2, 1} and
  // zoom 2 gives {200, 40}.
  if (size_.x != 0 || size_.y != 0) {
    cmd.size = {size_.x * std::fabs(s.x) * zoom, size_.y * std::fabs(s.y) * zoom};
  } else {
    cmd.scale = {std::fabs(s.x) * zoom, std::fabs(s.y) * zoom};
  }
  cmd.rotation = o->rotationZ();
  cmd.color = color_;
  list.Add(std::move(cmd));
}

}  // namespace engine
