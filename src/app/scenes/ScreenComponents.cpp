/*
 * Fits anchors and cameras to the device screen and applies forced draw orders. The safe-area
 * anchor checks for changes every frame but writes only when the area or its own offset has
 * changed.
 */
#include "app/scenes/ScreenComponents.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/render/Letterbox.h"

void SafeAreaAnchor::Awake() {
  anchor = gameObject()->GetComponent<engine::ScreenAnchor>();
  // The starting offset is the base for every later adjustment.
  if (auto* a = anchor.get()) initOffset = a->offset();
  Refresh();
}

void SafeAreaAnchor::Refresh() {
  auto* a = anchor.get();
  if (!a) return;
  const engine::PixelRect r = engine::Screen::SafeArea();
  const engine::Vec2 now = a->offset();
  // Someone else moving the anchor counts as a change too.
  if (!(r == LastSafeArea) || now.x != LastAnchor.x || now.y != LastAnchor.y) ApplySafeArea(r);
}

// The safe area's y counts from the bottom of the screen. With a screen of 2000, a safe area at y
// 0 of height 1900, canvasTop 40, canvasPixels 1920 and canvasHeight 960, the cut is 100 - 40 = 60
// pixels, which gives 30 units. With canvasTop 120 the result is 0.
int SafeAreaAnchor::TopInsetUnits(int screenHeight, engine::PixelRect safeArea, float canvasTop, float canvasPixels,
                                  float canvasHeight) {
  if (canvasPixels <= 0) return 0;
  const int y = static_cast<int>(safeArea.y);
  const int h = static_cast<int>(safeArea.height);
  const double insetPixels = std::max(0.0, static_cast<double>(screenHeight - y - h) - canvasTop);
  return static_cast<int>(std::trunc(static_cast<double>(canvasHeight) * insetPixels / canvasPixels));
}

void SafeAreaAnchor::ApplySafeArea(engine::PixelRect r) {
  LastSafeArea = r;
  const engine::Letterbox box = engine::Letterbox::Fit(engine::Screen::width(), engine::Screen::height());
  const int d = TopInsetUnits(engine::Screen::height(), r, box.offsetY, engine::kDesignHeight * box.scale, canvas);
  // Taken from initOffset, not from the current offset, so repeated calls don't add up.
  LastAnchor = {initOffset.x, initOffset.y - static_cast<float>(d)};
  if (auto* a = anchor.get()) a->SetOffset(LastAnchor);
}

// Keeps the fixed width in view: at 640 x 960 fixed, a 600 x 1200 picture gives 2 * 480 / 1.5 =
// 640, while 960 x 640 gives about 213 and is raised to 480.
float MultipleScreenCamera::OrthographicSize(float w, float h, float fw, float fh) {
  const float size = (h / w) * (fh * 0.5f) / (fh / fw);
  return size < 480.0f ? 480.0f : size;
}

void MultipleScreenCamera::Start() {
  auto* cam = mCamera.get();
  if (!cam) return;
  const engine::Letterbox box = engine::Letterbox::Fit(engine::Screen::width(), engine::Screen::height());
  cam->SetOrthographicSize(
      OrthographicSize(engine::kDesignWidth * box.scale, engine::kDesignHeight * box.scale, FixedWidth, FixedHeight));
}

void SpriteCameraSetting::Start() {
  forcedWidth = engine::Screen::width();
  forcedHeight = engine::Screen::height();
}

void StandloneScreen::RuntimeInit() {
  // Only the macOS and Windows players had a fixed window; the window size
  // here comes from the command line.
  spdlog::debug("start-up: StandloneScreen");
}

void exRenderQueueManager::ChangeRenderQueue() {
  for (auto& d : mData_RenderQueue)
    if (d.mMaterial) d.mMaterial->renderQueue = d.RenderQueueCount;
}

bool exRenderQueueManager::CheckMat(const std::shared_ptr<RenderMaterial>& material) const {
  // Compares pointers, not values: another material with the same renderQueue doesn't match.
  for (auto& d : mData_RenderQueue)
    if (d.mMaterial == material) return true;
  return false;
}
