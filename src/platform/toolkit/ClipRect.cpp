#include "platform/toolkit/ClipRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

std::vector<const ClipRect*>& ClipRect::Live() {
  static std::vector<const ClipRect*> live;
  return live;
}

ClipRect::~ClipRect() { std::erase(Live(), this); }

void ClipRect::SetSize(Vec2 s) {
  size_ = s;
  detail::World::MarkDirty();
}

void ClipRect::SetCenter(Vec2 c) {
  center_ = c;
  detail::World::MarkDirty();
}

Rect ClipRect::DesignRect(const Camera& camera) const {
  GameObject* o = gameObject();
  Vec3 c = o->TransformPoint({center_.x, center_.y, 0});
  Vec3 s = o->lossyScale();
  float zoom = camera.Zoom();
  return {camera.WorldToDesign(c), {size_.x * std::fabs(s.x) * zoom, size_.y * std::fabs(s.y) * zoom}};
}

std::optional<Rect> ClipRect::For(const GameObject* obj, const Camera& camera) {
  std::optional<Rect> out;
  if (Live().empty()) return out;
  for (const GameObject* o = obj; o; o = o->parent()) {
    for (const ClipRect* c : Live()) {
      if (c->gameObject() != o || !c->enabled()) continue;
      Rect r = c->DesignRect(camera);
      if (!out) {
        out = r;
        continue;
      }
      float l = std::max(out->center.x - out->size.x / 2, r.center.x - r.size.x / 2);
      float rt = std::min(out->center.x + out->size.x / 2, r.center.x + r.size.x / 2);
      float b = std::max(out->center.y - out->size.y / 2, r.center.y - r.size.y / 2);
      float t = std::min(out->center.y + out->size.y / 2, r.center.y + r.size.y / 2);
      out = Rect{{(l + rt) / 2, (b + t) / 2}, {std::max(0.0f, rt - l), std::max(0.0f, t - b)}};
    }
  }
  return out;
}

}  // namespace engine
