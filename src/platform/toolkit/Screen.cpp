/*
 * Holds the screen size and safe area in one shared state and converts the safe area into insets
 * of the design screen. SetSize overwrites the safe area, so SetSafeArea has to come after it.
 */
#include "platform/toolkit/Screen.h"

#include <algorithm>

#include "platform/render/Letterbox.h"

namespace engine {

namespace {
struct State {
  int w = 640, h = 960;
  PixelRect safe{0, 0, 640, 960};
};
State& S() {
  static State s;
  return s;
}
}  // namespace

int Screen::width() { return S().w; }
int Screen::height() { return S().h; }

void Screen::SetSize(int width, int height) {
  // At least one pixel each way, so the letterbox fit never gets a zero size.
  S().w = std::max(width, 1);
  S().h = std::max(height, 1);
  S().safe = {0, 0, float(S().w), float(S().h)};
}

PixelRect Screen::SafeArea() { return S().safe; }
void Screen::SetSafeArea(PixelRect r) { S().safe = r; }

Insets Screen::DesignInsets() {
  const State& s = S();
  Letterbox box = Letterbox::Fit(s.w, s.h);
  // Edges of the design screen in output pixels, y down from the top.
  float dl = box.offsetX, dr = box.offsetX + kDesignWidth * box.scale;
  float dt = box.offsetY, db = box.offsetY + kDesignHeight * box.scale;
  // The safe area in the same terms.
  float sl = s.safe.x, sr = s.safe.x + s.safe.width;
  // Flips y: on a screen 960 high, a safe area from 0 to 900 has its top edge at 60.
  float st = s.h - (s.safe.y + s.safe.height), sb = s.h - s.safe.y;
  Insets in;
  // A bar absorbs the cut first. With a top bar of 100 and scale 1, a cut of 60 costs nothing and
  // one of 120 leaves 20.
  in.left = std::max(0.0f, sl - dl) / box.scale;
  in.right = std::max(0.0f, dr - sr) / box.scale;
  in.top = std::max(0.0f, st - dt) / box.scale;
  in.bottom = std::max(0.0f, db - sb) / box.scale;
  return in;
}

void Screen::Reset() { S() = State{}; }

}  // namespace engine
