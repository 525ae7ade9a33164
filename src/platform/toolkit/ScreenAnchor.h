#pragma once
// Keeps its object at a point of the screen (an edge, a corner or the
// centre) plus an offset in pixels, as seen by a camera. The design screen
// is letterboxed, so the points are those of the 640x960 design screen; with
// the safe area on, the edges move in by what the safe area cuts off.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Anchor.h"

namespace engine {

class ScreenAnchor : public Component {
 public:
  ScreenAnchor() = default;
  explicit ScreenAnchor(Anchor side, Vec2 offsetPixels = {}) : side_(side), offset_(offsetPixels) {}

  Anchor side() const { return side_; }
  void SetSide(Anchor side);
  // Design pixels, y up.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 pixels);
  bool useSafeArea() const { return useSafeArea_; }
  void SetUseSafeArea(bool on);
  // Null: the main camera.
  void SetCamera(Camera* camera);
  Camera* camera() const;

  // Places the object now (also done every LateUpdate, before drawing).
  void Apply();
  // The world point the object is kept at (its depth unchanged).
  Vec3 TargetPosition() const;

  void OnEnable() override { Apply(); }
  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  Anchor side_ = Anchor::MiddleCenter;
  Vec2 offset_;
  bool useSafeArea_ = false;
  ComponentRef<Camera> camera_;
  bool cameraSet_ = false;
};

}  // namespace engine
