/*
 * Works out the box, in design space, that drawing under an object is cut to. Clips are found
 * through one shared list, and the two lookups differ in cost: one walks the parents on every
 * call, the other measures the boxes once per draw pass and camera and keeps the last parent's
 * chain. Both intersect nested boxes through Cut, where an empty optional means no clipping at
 * all.
 */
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
  // With no centre offset the object's own position is the same point, so the transform is
  // skipped.
  Vec3 c = center_.x == 0 && center_.y == 0 ? o->position() : o->TransformPoint({center_.x, center_.y, 0});
  Vec3 s = o->lossyScale();
  float zoom = camera.Zoom();
  // The absolute scale keeps a mirrored object's box from getting a negative size.
  return {camera.WorldToDesign(c), {size_.x * std::fabs(s.x) * zoom, size_.y * std::fabs(s.y) * zoom}};
}

namespace {
void Cut(std::optional<Rect>& out, const Rect& r) {
  if (!out) {
    out = r;
    return;
  }
  // Widths of 100 centred on 0 and on 80 overlap from 30 to 50, giving centre 40 and width 20.
  // Boxes that don't meet give size 0 instead of an empty optional, so everything is cut rather
  // than nothing.
  float l = std::max(out->center.x - out->size.x / 2, r.center.x - r.size.x / 2);
  float rt = std::min(out->center.x + out->size.x / 2, r.center.x + r.size.x / 2);
  float b = std::max(out->center.y - out->size.y / 2, r.center.y - r.size.y / 2);
  float t = std::min(out->center.y + out->size.y / 2, r.center.y + r.size.y / 2);
  out = Rect{{(l + rt) / 2, (b + t) / 2}, {std::max(0.0f, rt - l), std::max(0.0f, t - b)}};
}
}  // namespace

std::optional<Rect> ClipRect::For(const GameObject* obj, const Camera& camera) {
  std::optional<Rect> out;
  const auto& live = Live();
  if (live.empty()) return out;
  // Above an active object every object is active: clips on switched-off
  // ones (closed panels, parked items) cannot be among them. Drawing asks
  // this of every sprite, so those are left out first.
  constexpr std::size_t kFew = 8;
  const ClipRect* near[kFew];
  std::size_t n = 0;
  // An inactive object may sit under inactive clips, so the short list would miss some; it takes
  // the full scan below.
  bool few = obj && obj->activeInHierarchy();
  for (std::size_t i = 0; few && i < live.size(); ++i)
    if (live[i]->enabled() && live[i]->gameObject()->activeInHierarchy()) {
      // A ninth candidate ends the loop and also falls back to the full scan.
      if (n == kFew) few = false;
      else near[n++] = live[i];
    }
  if (few && n == 0) return out;
  for (const GameObject* o = obj; o; o = o->parent()) {
    if (few) {
      for (std::size_t i = 0; i < n; ++i)
        if (near[i]->gameObject() == o) Cut(out, near[i]->DesignRect(camera));
      continue;
    }
    for (const ClipRect* c : live)
      if (c->gameObject() == o && c->enabled()) Cut(out, c->DesignRect(camera));
  }
  return out;
}

std::optional<Rect> ClipRect::For(const GameObject* obj, const Camera& camera, const DrawList& list) {
  struct On {
    const GameObject* object;
    Rect box;
  };
  static std::vector<On> on;
  static std::uint64_t pass = 0;
  static const Camera* seen = nullptr;
  // The boxes above the last object asked, nearest first: siblings are drawn
  // one after another, so their parents' chain is walked once.
  static const GameObject* above = nullptr;
  static std::vector<Rect> chain;
  if (pass != list.Pass() || seen != &camera) {
    on.clear();
    for (const ClipRect* c : Live())
      if (c->enabled() && c->gameObject()->activeInHierarchy()) on.push_back({c->gameObject(), c->DesignRect(camera)});
    pass = list.Pass();
    seen = &camera;
    // Without this reset a sibling asked first in the new pass would get the old pass's boxes.
    above = nullptr;
    chain.clear();
  }
  std::optional<Rect> out;
  if (on.empty() || !obj) return out;
  if (obj->parent() != above || !above) {
    above = obj->parent();
    chain.clear();
    for (const GameObject* o = above; o; o = o->parent())
      for (const On& c : on)
        if (c.object == o) chain.push_back(c.box);
  }
  // The object's own clip is kept out of the chain, since its siblings share the chain but not
  // this box.
  for (const On& c : on)
    if (c.object == obj) Cut(out, c.box);
  for (const Rect& r : chain) Cut(out, r);
  return out;
}

}  // namespace engine
