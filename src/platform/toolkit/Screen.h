#pragma once
// The device screen as the toolkit sees it: its size in pixels and the safe
// area (the part not covered by a notch or status bar). The design screen of
// 640x960 is letterboxed into it. Headless runs keep 640x960 with no inset.
#include "platform/render/DrawList.h"

namespace engine {

// Pixels, origin at the bottom left.
struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Insets of the design screen in design pixels.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class Screen {
 public:
  static int width();
  static int height();
  // Also resets the safe area to the whole screen.
  static void SetSize(int width, int height);
  static PixelRect SafeArea();
  static void SetSafeArea(PixelRect r);

  // How far the safe area cuts into the letterboxed design screen on each
  // side, in design pixels (a notch over a letterbox bar costs nothing).
  static Insets DesignInsets();

  static void Reset();
};

}  // namespace engine
