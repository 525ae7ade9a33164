/*
 * Blends and fades colours in float, then rounds and clamps to 8-bit channels.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color WithAlpha(Color c, float alpha01) {
  c.a = static_cast<std::uint8_t>(std::clamp(std::round(alpha01 * 255.0f), 0.0f, 255.0f));
  return c;
}

Color Lerp(Color a, Color b, float t) {
  auto ch = [t](std::uint8_t x, std::uint8_t y) {
    // Without the clamp, 100 to 200 at t = 2 would give 300; it is stored as 255.
    float v = std::round(x + (static_cast<float>(y) - x) * t);
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
  };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

}  // namespace engine
