/*
 * Finds the uniform scale and centring offsets for an output size, and maps points both ways with
 * them, flipping y.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
  Letterbox box;
  // The defaults keep scale at 1, so ToDesign has no zero to divide by.
  if (outputWidth <= 0 || outputHeight <= 0) return box;  // minimised window
  box.scale = std::min(outputWidth / kDesignWidth, outputHeight / kDesignHeight);
  // An output of 1280x960 gives a scale of min(2, 1) = 1, so offsetX is (1280 - 640) * 0.5 = 320
  // and offsetY is 0.
  box.offsetX = (outputWidth - kDesignWidth * box.scale) * 0.5f;
  box.offsetY = (outputHeight - kDesignHeight * box.scale) * 0.5f;
  return box;
}

Vec2 Letterbox::ToOutput(Vec2 design) const {
  return {offsetX + (design.x + kDesignWidth * 0.5f) * scale,
          offsetY + (kDesignHeight * 0.5f - design.y) * scale};
}

std::optional<Vec2> Letterbox::ToDesign(Vec2 output, bool clamp) const {
  float x = (output.x - offsetX) / scale - kDesignWidth * 0.5f;
  float y = kDesignHeight * 0.5f - (output.y - offsetY) / scale;
  constexpr float hw = kDesignWidth * 0.5f, hh = kDesignHeight * 0.5f;
  bool inside = x >= -hw && x <= hw && y >= -hh && y <= hh;
  if (!inside) {
    if (!clamp) return std::nullopt;
    x = std::clamp(x, -hw, hw);
    y = std::clamp(y, -hh, hh);
  }
  return Vec2{x, y};
}

}  // namespace engine
