#pragma once
// Where a sprite or label sits relative to its object's position, and which
// point of the screen a screen anchor follows.
#include "platform/render/DrawList.h"

namespace engine {

enum class Anchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

// The anchor as a fraction of a box, from its centre: x in -0.5..0.5 (left to
// right), y in -0.5..0.5 (bottom to top).
Vec2 AnchorFraction(Anchor a);

// The offset from the anchor point to the centre of a box of this size.
inline Vec2 CenterFromAnchor(Anchor a, Vec2 size) {
  Vec2 f = AnchorFraction(a);
  return {-f.x * size.x, -f.y * size.y};
}

}  // namespace engine
