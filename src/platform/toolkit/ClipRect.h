#pragma once
// Clips what its descendants draw to a box around its object (scroll areas).
// Sprites and text meshes look for the nearest one above them.
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class ClipRect : public Component {
 public:
  ClipRect() = default;
  explicit ClipRect(Vec2 size, Vec2 center = {}) : size_(size), center_(center) {}

  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
  Vec2 center() const { return center_; }
  void SetCenter(Vec2 c);

  // The box in design space as the camera sees it.
  Rect DesignRect(const Camera& camera) const;

  // The clip of the nearest enabled ClipRect on obj or above it; nested clips
  // intersect.
  static std::optional<Rect> For(const GameObject* obj, const Camera& camera);

 private:
  Vec2 size_{100, 100};
  Vec2 center_;
};

}  // namespace engine
