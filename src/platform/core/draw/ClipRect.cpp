#include "platform/core/draw/ClipRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/draw/Camera.h"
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
  Vec3 c = center_.x == 0 && center_.y == 0 ? o->position() : o->TransformPoint({center_.x, center_.y, 0});
  Vec3 s = o->lossyScale();
  float zoom = camera.Zoom();
  return {camera.WorldToDesign(c), {size_.x * std::fabs(s.x) * zoom, size_.y * std::fabs(s.y) * zoom}};
}

namespace {
void Cut(std::optional<Rect>& out, const Rect& r) {
  if (!out) {
    out = r;
    return;
  }
  float l = std::max(out->center.x - out->size.x / 2, r.center.x - r.size.x / 2);
  float rt = std::min(out->center.x + out->size.x / 2, r.center.x + r.size.x / 2);
  float b = std::max(out->center.y - out->size.y / 2, r.center.y - r.size.y / 2);
  float t = std::min(out->center.y + out->size.y / 2, r.center.y + r.size.y / 2);
  out = Rect{{(l + rt) / 2, (b + t) / 2}, {std::max(0.0f, rt - l), std::max(0.0f, t - b)}};
}

struct On {
  const GameObject* object;
  Rect box;
};

// The clips that are switched on, with their boxes. Above an active object
// every object is active, so for one the clips of switched-off objects
// (closed panels, parked items) can be left out first.
void Gather(const std::vector<const ClipRect*>& live, const Camera& camera, bool activeOnly, std::vector<On>& on) {
  on.clear();
  for (const ClipRect* c : live)
    if (c->enabled() && (!activeOnly || c->gameObject()->activeInHierarchy()))
      on.push_back({c->gameObject(), c->DesignRect(camera)});
}

// The boxes of the clips on `from` and on every object above it, nearest first.
void BoxesUp(const GameObject* from, const std::vector<On>& on, std::vector<Rect>& out) {
  for (const GameObject* o = from; o; o = o->parent())
    for (const On& c : on)
      if (c.object == o) out.push_back(c.box);
}
}  // namespace

std::optional<Rect> ClipRect::For(const GameObject* obj, const Camera& camera) {
  std::vector<On> on;
  Gather(Live(), camera, obj && obj->activeInHierarchy(), on);
  std::vector<Rect> boxes;
  BoxesUp(obj, on, boxes);
  std::optional<Rect> out;
  for (const Rect& r : boxes) Cut(out, r);
  return out;
}

std::optional<Rect> ClipRect::For(const GameObject* obj, const Camera& camera, const DrawList& list) {
  static std::vector<On> on;
  static std::uint64_t pass = 0;
  static const Camera* seen = nullptr;
  // The boxes above the last object asked, nearest first: siblings are drawn
  // one after another, so their parents' chain is walked once.
  static const GameObject* above = nullptr;
  static std::vector<Rect> chain;
  if (pass != list.Pass() || seen != &camera) {
    Gather(Live(), camera, true, on);  // drawn objects are active
    pass = list.Pass();
    seen = &camera;
    above = nullptr;
    chain.clear();
  }
  std::optional<Rect> out;
  if (on.empty() || !obj) return out;
  if (obj->parent() != above) {
    above = obj->parent();
    chain.clear();
    BoxesUp(above, on, chain);
  }
  for (const On& c : on)
    if (c.object == obj) Cut(out, c.box);
  for (const Rect& r : chain) Cut(out, r);
  return out;
}

}  // namespace engine
