#pragma once
// A pick target: a box around the object's position (centre offset and size
// in local units). Only clickable colliders of active objects are picked.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class BoxCollider : public Component {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec2 size, Vec3 center = {}) : center_(center), size_(size) {}

  Vec3 center() const { return center_; }  // z moves the box in depth
  void SetCenter(Vec3 c) { center_ = c; }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  bool clickable() const { return clickable_; }
  void SetClickable(bool c) { clickable_ = c; }

  // World depth of the box and whether a world point lies inside it.
  float WorldZ() const;
  bool Contains(Vec2 worldPoint) const;

 private:
  Vec3 center_;
  Vec2 size_{100, 100};
  bool clickable_ = true;
};

}  // namespace engine
