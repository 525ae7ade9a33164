#pragma once
// The world rectangle that an object's sprite or text label covers, from its
// drawn size, anchor and world scale (no rotation): for checking that parts
// of a layout stay inside their panel and clear of each other.
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

namespace engine::test {

struct Extent {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Overlaps(const Extent& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Inside(const Extent& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

inline std::optional<Extent> DrawnExtent(const GameObject* go) {
  if (!go) return std::nullopt;
  Vec2 size;
  Anchor anchor = Anchor::MiddleCenter;
  if (auto* s = go->GetComponent<Sprite>()) {
    size = s->DrawnSize();
    anchor = s->anchor();
  } else if (auto* t = go->GetComponent<TextMesh>()) {
    // Measured again by the renderer in use (tests measure real text with
    // the backend renderer).
    const_cast<TextMesh*>(t)->Rebuild();
    size = t->builtSize();
    anchor = t->anchor();
  } else {
    return std::nullopt;
  }
  const Vec3 scale = go->lossyScale();
  size = {size.x * scale.x, size.y * scale.y};
  const Vec3 p = go->position();
  const Vec2 c = CenterFromAnchor(anchor, size);
  return Extent{p.x + c.x - size.x / 2, p.y + c.y - size.y / 2, p.x + c.x + size.x / 2, p.y + c.y + size.y / 2};
}

}  // namespace engine::test
