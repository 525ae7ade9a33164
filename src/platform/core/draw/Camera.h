#pragma once
// An orthographic camera. Draw commands and pointer events use design space:
// the camera at the origin, y up, 640x960 when the orthographic size is 480.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  static constexpr float kDesignHalfHeight = 480.0f;

  // The first active camera tagged "MainCamera", else the first active
  // camera, else a built-in one at the origin (never null).
  static Camera* Main();

  float orthographicSize() const { return orthoSize_; }
  void SetOrthographicSize(float halfHeight);
  // World position of the camera (its object's, or the built-in's).
  Vec3 position() const;
  // Design pixels per world unit.
  float Zoom() const { return kDesignHalfHeight / orthoSize_; }

  Vec2 WorldToDesign(Vec3 world) const;
  Vec3 DesignToWorld(Vec2 design) const;

  void OnEnable() override;
  void OnDisable() override;

  // The built-in camera's position (used when no scene camera exists).
  static void SetFallbackPosition(Vec3 p);
  static void Reset();

 private:
  float orthoSize_ = kDesignHalfHeight;
};

}  // namespace engine
