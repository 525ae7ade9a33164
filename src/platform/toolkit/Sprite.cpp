#include "platform/toolkit/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/core/draw/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/core/draw/ClipRect.h"

namespace engine {

Sprite::Sprite(std::string sprite, Vec2 size, Anchor anchor) : size_(size), anchor_(anchor) {
  SetSprite(sprite);
}

void Sprite::SetCollection(std::string collection) {
  collection_ = std::move(collection);
  Named();
}

// Drawn every frame: the full name is made when the name changes, not then.
void Sprite::Named() {
  full_ = name_.empty() ? std::string() : collection_.empty() ? name_ : collection_ + "/" + name_;
  detail::World::MarkDirty();
}

// Clips set the sprite of their key every frame: the same name changes nothing,
// so a held key does not redraw the screen.
void Sprite::SetSprite(std::string_view name) {
  auto slash = name.rfind('/');
  std::string_view collection = slash != std::string_view::npos ? name.substr(0, slash) : collection_;
  std::string_view bare = slash != std::string_view::npos ? name.substr(slash + 1) : name;
  if (collection == collection_ && bare == name_) return;
  collection_ = std::string(collection);
  name_ = std::string(bare);
  Named();
}

void Sprite::SetSize(Vec2 s) {
  if (s == size_) return;
  size_ = s;
  detail::World::MarkDirty();
}

Vec2 Sprite::DrawnSize() const {
  if (size_.x != 0 && size_.y != 0) return size_;
  Vec2 natural = name_.empty() ? Vec2{} : Engine::GetRenderer().SpriteSize(FullName());
  return {size_.x != 0 ? size_.x : natural.x, size_.y != 0 ? size_.y : natural.y};
}

void Sprite::SetSliced(bool sliced) {
  sliced_ = sliced;
  detail::World::MarkDirty();
}

void Sprite::SetBorders(SliceBorders b) {
  borders_ = b;
  sliced_ = true;
  detail::World::MarkDirty();
}

void Sprite::SetAnchor(Anchor a) {
  anchor_ = a;
  detail::World::MarkDirty();
}

void Sprite::SetFlip(bool x, bool y) {
  flipX_ = x;
  flipY_ = y;
  detail::World::MarkDirty();
}

void Sprite::SetZOffset(float z) {
  zOffset_ = z;
  detail::World::MarkDirty();
}

Vec2 Sprite::LocalCenter() const { return CenterFromAnchor(anchor_, DrawnSize()); }

void Sprite::Render(DrawList& list, const Camera& camera) {
  if (color_.a == 0 || name_.empty()) return;
  GameObject* o = gameObject();
  Vec2 size = DrawnSize();
  Vec2 lc = CenterFromAnchor(anchor_, size);
  // Centred, it sits at the object's own (kept) world position.
  Vec3 centre = lc.x == 0 && lc.y == 0 ? o->position() : o->TransformPoint({lc.x, lc.y, 0});
  Vec3 s = o->lossyScale();
  float zoom = camera.Zoom();
  DrawCommand& cmd = list.Emplace();
  cmd.kind = sliced_ ? DrawCommand::Kind::Sliced : DrawCommand::Kind::Sprite;
  cmd.sprite = FullName();
  cmd.z = o->position().z + zOffset_;
  cmd.center = camera.WorldToDesign(centre);
  // A negative scale mirrors the sprite.
  cmd.flipX = flipX_ != (s.x < 0);
  cmd.flipY = flipY_ != (s.y < 0);
  if (sliced_) {
    // Through scale, so the corners grow and shrink with the object too.
    cmd.size = {size.x * zoom, size.y * zoom};
    cmd.scale = {std::fabs(s.x), std::fabs(s.y)};
  } else if (size.x != 0 || size.y != 0) {
    cmd.size = {size.x * std::fabs(s.x) * zoom, size.y * std::fabs(s.y) * zoom};
  } else {
    cmd.scale = {std::fabs(s.x) * zoom, std::fabs(s.y) * zoom};
  }
  if (sliced_) {
    cmd.borderL = borders_.left;
    cmd.borderT = borders_.top;
    cmd.borderR = borders_.right;
    cmd.borderB = borders_.bottom;
  }
  cmd.rotation = o->rotationZ();
  cmd.color = color_;
  cmd.clip = ClipRect::For(o, camera, list);
}

}  // namespace engine
