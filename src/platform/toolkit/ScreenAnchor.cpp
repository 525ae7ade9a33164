/*
 * Computes a world point from a side, an offset and optional safe-area insets, and moves the
 * object there. Setters, enabling, start and each LateUpdate all go through Apply, so changes of
 * camera or screen are picked up without being announced.
 */
#include "platform/toolkit/ScreenAnchor.h"

#include "platform/core/draw/Camera.h"
#include "platform/render/Letterbox.h"
#include "platform/toolkit/Screen.h"

namespace engine {

void ScreenAnchor::SetSide(Anchor side) {
  side_ = side;
  Apply();
}

void ScreenAnchor::SetOffset(Vec2 pixels) {
  offset_ = pixels;
  Apply();
}

void ScreenAnchor::SetUseSafeArea(bool on) {
  useSafeArea_ = on;
  Apply();
}

void ScreenAnchor::SetCamera(Camera* camera) {
  camera_ = camera;
  // Remembers that a camera was bound at all.
  cameraSet_ = camera != nullptr;
  Apply();
}

Camera* ScreenAnchor::camera() const {
  // A bound camera that went away falls back to the main one.
  if (cameraSet_ && camera_) return camera_.get();
  return Camera::Main();
}

Vec3 ScreenAnchor::TargetPosition() const {
  float l = -kDesignWidth / 2, r = kDesignWidth / 2, b = -kDesignHeight / 2, t = kDesignHeight / 2;
  if (useSafeArea_) {
    Insets in = Screen::DesignInsets();
    l += in.left;
    r -= in.right;
    b += in.bottom;
    t -= in.top;
  }
  Vec2 f = AnchorFraction(side_);
  // A fraction of 0.5 lands on the right or top edge. With a top inset of 60, the vertical middle
  // moves down to -30.
  Vec2 design{(l + r) / 2 + f.x * (r - l) + offset_.x, (b + t) / 2 + f.y * (t - b) + offset_.y};
  Vec3 w = camera()->DesignToWorld(design);
  GameObject* o = gameObject();
  w.z = o ? o->position().z : 0;
  return w;
}

void ScreenAnchor::Apply() {
  GameObject* o = gameObject();
  // Settings changed without an object are only stored, and count at the next Apply.
  if (!o) return;
  Vec3 target = TargetPosition();
  // Only real moves, so an idle screen stays idle.
  if (!Near(o->position(), target, 1e-4f)) o->SetPosition(target);
}

}  // namespace engine
