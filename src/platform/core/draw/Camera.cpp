/*
 * Picks the main camera from a shared list that OnEnable and OnDisable maintain, and converts
 * between world and design space.
 */
#include "platform/core/draw/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

namespace {
struct State {
  std::vector<Camera*> enabled;  // in the order they were switched on
  Vec3 fallbackPos{0, 0, -1000};
};
State& S() {
  static State s;
  return s;
}
}  // namespace

Camera* Camera::Main() {
  for (Camera* c : S().enabled)
    if (c->gameObject() && c->gameObject()->tag() == "MainCamera") return c;
  if (!S().enabled.empty()) return S().enabled.front();
  static Camera fallback;
  return &fallback;
}

void Camera::SetOrthographicSize(float halfHeight) {
  // Zoom divides by this size, so zero and negative values are ignored.
  if (halfHeight > 0) orthoSize_ = halfHeight;
  detail::World::MarkDirty();
}

Vec3 Camera::position() const { return gameObject() ? gameObject()->position() : S().fallbackPos; }

// With size 240 the zoom is 2, so for a camera at x 100 world x 150 becomes 100; DesignToWorld
// turns it back into 150, with z set to 0.
Vec2 Camera::WorldToDesign(Vec3 world) const {
  Vec3 c = position();
  float z = Zoom();
  return {(world.x - c.x) * z, (world.y - c.y) * z};
}

Vec3 Camera::DesignToWorld(Vec2 design) const {
  Vec3 c = position();
  float z = Zoom();
  return {design.x / z + c.x, design.y / z + c.y, 0};
}

void Camera::OnEnable() {
  S().enabled.push_back(this);
  detail::World::MarkDirty();
}

void Camera::OnDisable() {
  auto& v = S().enabled;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  detail::World::MarkDirty();
}

void Camera::SetFallbackPosition(Vec3 p) { S().fallbackPos = p; }

void Camera::Reset() {
  S().enabled.clear();
  S().fallbackPos = {0, 0, -1000};
  // The list is empty by now, so Main returns the built-in camera and its size is the one
  // restored.
  Main()->SetOrthographicSize(kDesignHalfHeight);
}

}  // namespace engine
