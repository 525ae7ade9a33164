#pragma once
// Clips what its descendants draw to a box around its object (scroll areas).
// Sprites and text meshes look for the nearest one above them.
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace engine {

class ClipRect : public Component {
 public:
  ClipRect() { Live().push_back(this); }
  explicit ClipRect(Vec2 size, Vec2 center = {}) : ClipRect() {
    size_ = size;
    center_ = center;
  }
  ~ClipRect() override;

  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
  Vec2 center() const { return center_; }
  void SetCenter(Vec2 c);

  // The box in design space as the camera sees it.
  Rect DesignRect(const Camera& camera) const;

  // The clip of the nearest enabled ClipRect on obj or above it; nested clips
  // intersect.
  static std::optional<Rect> For(const GameObject* obj, const Camera& camera);
  // The same for an active object drawn into list: the clips that are on and
  // their boxes are found once per filling of the list, not once per sprite.
  static std::optional<Rect> For(const GameObject* obj, const Camera& camera, const DrawList& list);

 private:
  // Every clip there is, so the sprites and texts that ask each frame need not
  // look through their ancestors' components (usually there are none).
  static std::vector<const ClipRect*>& Live();

  Vec2 size_{100, 100};
  Vec2 center_;
};

}  // namespace engine
