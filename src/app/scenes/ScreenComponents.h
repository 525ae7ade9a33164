#pragma once
// Small screen components: the safe-area anchor that keeps top groups clear
// of a notch, camera fitting, the desktop window size, forced draw orders,
// and three leftovers that only carry set-up values.
#include <memory>
#include <vector>

#include "platform/core/draw/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Screen.h"
#include "platform/toolkit/ScreenAnchor.h"

// The canvas is the design screen, letterboxed into the screen: what the safe
// area cuts off above it counts, a notch over a letterbox bar costs nothing.
class SafeAreaAnchor : public engine::Component {
 public:
  // canvasHeight: the layout canvas's height, which turns pixels into layout units.
  explicit SafeAreaAnchor(float canvasHeight = 960) : canvas(canvasHeight) {}

  float canvas = 960;
  engine::ComponentRef<engine::ScreenAnchor> anchor;
  engine::Vec2 initOffset;
  engine::PixelRect LastSafeArea;
  engine::Vec2 LastAnchor;

  void Awake() override;
  void OnEnable() override { LastSafeArea = {}; }
  void Update() override { Refresh(); }
  void Refresh();
  void ApplySafeArea(engine::PixelRect r);
  engine::PixelRect GetSafeArea() const { return engine::Screen::SafeArea(); }

  // The pixels the safe area cuts off the top of the canvas (its top edge
  // canvasTop pixels below the screen's, canvasPixels tall), in layout units
  // (truncated).
  static int TopInsetUnits(int screenHeight, engine::PixelRect safeArea, float canvasTop, float canvasPixels,
                           float canvasHeight);
};

class MultipleScreenCamera : public engine::Component {
 public:
  MultipleScreenCamera(engine::Camera* camera = nullptr, float fixedWidth = 640, float fixedHeight = 960)
      : mCamera(camera), FixedWidth(fixedWidth), FixedHeight(fixedHeight) {}
  engine::ComponentRef<engine::Camera> mCamera;
  float FixedWidth = 640, FixedHeight = 960;

  // Fits the picture the camera draws into: the renderer letterboxes the
  // design screen into the window, so whatever the window's shape that
  // picture has the design's, and the whole design screen stays in view.
  void Start() override;
  // Never below 480: a wide screen keeps the full design height.
  static float OrthographicSize(float screenWidth, float screenHeight, float fixedWidth, float fixedHeight);
};

// Records the device screen as the forced resolution of its object's camera.
class SpriteCameraSetting : public engine::Component {
 public:
  int forcedWidth = 0, forcedHeight = 0;
  void Start() override;
};

class StandloneScreen {
 public:
  // Window size on the desktop players that have one fixed; here nothing.
  static void RuntimeInit();
};

// A draw-order value that materials carry.
struct RenderMaterial {
  int renderQueue = 0;
};

class exRenderQueueManager : public engine::Component {
 public:
  struct Data_RenderQueue {
    std::shared_ptr<RenderMaterial> mMaterial;
    int RenderQueueCount = 0;
  };
  std::vector<Data_RenderQueue> mData_RenderQueue;

  void LateUpdate() override { ChangeRenderQueue(); }  // just before the render
  void ChangeRenderQueue();
  void Search() { mData_RenderQueue.clear(); }
  bool CheckMat(const std::shared_ptr<RenderMaterial>& material) const;
  void FindMat(engine::GameObject*) {}
};

class LegacyMultipleScreenCamera : public engine::Component {
 public:
  engine::ObjectRef Root_2D;
  float minWidth = 640, minHeight = 960, maxWidth = 720, maxHeight = 1138;
};

class exUIReSize : public engine::Component {
 public:
  float ScaleX = 1, ScaleY = 1;
  void ResizeScale() {}
};

class exUIClickScale : public engine::Component {
 public:
  float TweenTime = 0.5f, TweenScale = 1.1f;
};
