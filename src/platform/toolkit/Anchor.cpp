/*
 * Maps an anchor's enum order to box fractions: LowerLeft, 6, gives {-0.5, -0.5}.
 */
#include "platform/toolkit/Anchor.h"

namespace engine {

Vec2 AnchorFraction(Anchor a) {
  int i = static_cast<int>(a);
  int col = i % 3, row = i / 3;
  return {-0.5f + 0.5f * col, 0.5f - 0.5f * row};
}

}  // namespace engine
