#pragma once
// The 640x960 design screen fitted into an output of any size: uniform scale,
// centred, bars on the two sides that are left over.
#include <optional>

#include "platform/render/DrawList.h"

namespace engine {

inline constexpr float kDesignWidth = 640.0f;
inline constexpr float kDesignHeight = 960.0f;

struct Letterbox {
  float scale = 1;             // output pixels per design pixel
  float offsetX = 0, offsetY = 0;  // top-left of the design screen in output pixels

  static Letterbox Fit(int outputWidth, int outputHeight);

  // Design space (origin at the centre, y up) to output pixels (y down).
  Vec2 ToOutput(Vec2 design) const;

  // Output pixels to design space. A point in the bars is clamped to the edge
  // of the design screen when clamp is set, and refused otherwise.
  std::optional<Vec2> ToDesign(Vec2 output, bool clamp) const;
};

}  // namespace engine
