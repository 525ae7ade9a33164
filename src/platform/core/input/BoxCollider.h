#pragma once
// A pick target: a box around the object's position (centre offset and size
// in local units). Only clickable colliders of active objects are picked.
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class BoxCollider : public Component {
 public:
  BoxCollider() { Enlist(); }
  explicit BoxCollider(Vec2 size, Vec3 center = {}) : center_(center), size_(size) { Enlist(); }
  ~BoxCollider() override;
  BoxCollider(const BoxCollider&) = delete;
  BoxCollider& operator=(const BoxCollider&) = delete;

  Vec3 center() const { return center_; }  // z moves the box in depth
  void SetCenter(Vec3 c) { center_ = c; }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  bool clickable() const { return clickable_; }
  void SetClickable(bool c) { clickable_ = c; }
  // A platform's own dialog over the game (a store's confirmation): it takes
  // touches while the game's interface is held (Input::SetUIEnabled).
  bool overlay() const { return overlay_; }
  void SetOverlay(bool o) { overlay_ = o; }

  // World depth of the box and whether a world point lies inside it.
  float WorldZ() const;
  bool Contains(Vec2 worldPoint) const;

  // Every collider there is, in no order: picking looks through these, not
  // through every component of the tree.
  static const std::vector<BoxCollider*>& All() { return Live(); }

 private:
  static std::vector<BoxCollider*>& Live();
  void Enlist();
  std::size_t index_ = 0;
  Vec3 center_;
  Vec2 size_{100, 100};
  bool overlay_ = false;
  bool clickable_ = true;
};

}  // namespace engine
