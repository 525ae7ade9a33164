/*
 * Animates object properties and plain floats over time. The public starters build a record with
 * Make, fill in its end values and queue it through Add, which returns the id as a handle. StepAll
 * advances each record, reads the start value once its delay is over, eases the time fraction and
 * writes the result through Apply. Stopping only marks a record as done; StepAll removes marked
 * records after its loop, so callbacks can stop or start tweens while the list is being walked.
 */
#include "platform/core/time/Tween.h"

#include <tweeny/tweeny.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/draw/Tinted.h"
#include "platform/core/World.h"

namespace engine {

// Each curve runs from 0 to 1, so the result serves as a Lerp fraction. Back and elastic curves
// leave that range on the way, which gives the overshoot.
float Evaluate(Ease ease, float t) {
  // The end points are exact whatever the curve's rounding.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  using E = tweeny::easing;
  switch (ease) {
    case Ease::Linear: return E::linear.run(t, 0.f, 1.f);
    case Ease::QuadIn: return E::quadraticIn.run(t, 0.f, 1.f);
    case Ease::QuadOut: return E::quadraticOut.run(t, 0.f, 1.f);
    case Ease::QuadInOut: return E::quadraticInOut.run(t, 0.f, 1.f);
    case Ease::CubicIn: return E::cubicIn.run(t, 0.f, 1.f);
    case Ease::CubicOut: return E::cubicOut.run(t, 0.f, 1.f);
    case Ease::CubicInOut: return E::cubicInOut.run(t, 0.f, 1.f);
    case Ease::BackIn: return E::backIn.run(t, 0.f, 1.f);
    case Ease::BackOut: return E::backOut.run(t, 0.f, 1.f);
    case Ease::BackInOut: return E::backInOut.run(t, 0.f, 1.f);
    case Ease::BounceIn: return E::bounceIn.run(t, 0.f, 1.f);
    case Ease::BounceOut: return E::bounceOut.run(t, 0.f, 1.f);
    case Ease::ElasticIn: return E::elasticIn.run(t, 0.f, 1.f);
    case Ease::ElasticOut: return E::elasticOut.run(t, 0.f, 1.f);
    case Ease::SineIn: return E::sinusoidalIn.run(t, 0.f, 1.f);
    case Ease::SineOut: return E::sinusoidalOut.run(t, 0.f, 1.f);
    case Ease::SineInOut: return E::sinusoidalInOut.run(t, 0.f, 1.f);
    case Ease::ExpoIn: return E::exponentialIn.run(t, 0.f, 1.f);
    case Ease::ExpoOut: return E::exponentialOut.run(t, 0.f, 1.f);
  }
  return t;
}

// Each pair of neighbouring points gets an equal share of t, whatever their distance, so speed
// varies with spacing. With 4 points and t = 0.5, u is 1.5: segment 1, halfway, weighing the
// points -0.0625, 0.5625, 0.5625 and -0.0625.
Vec3 CatmullRom(const std::vector<Vec3>& pts, float t) {
  if (pts.empty()) return {};
  if (pts.size() == 1) return pts[0];
  int segs = static_cast<int>(pts.size()) - 1;
  float u = std::clamp(t, 0.0f, 1.0f) * segs;
  // At t = 1, u equals segs; the cap keeps the last segment with s = 1, which lands on the final
  // point and keeps pts[i + 1] in range.
  int i = std::min(static_cast<int>(u), segs - 1);
  float s = u - i;
  // The first and last segments lack an outer neighbour, so the end point stands in for it.
  const Vec3& p0 = pts[std::max(i - 1, 0)];
  const Vec3& p1 = pts[i];
  const Vec3& p2 = pts[i + 1];
  const Vec3& p3 = pts[std::min(i + 2, segs)];
  float s2 = s * s, s3 = s2 * s;
  return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

namespace {

// Selects which value fields of Rec count: from and to for Move, MoveLocal and Scale, f0 and f1
// for Rotate, Alpha and Value, c0 and c1 for Color, path for Path.
enum class Kind { Move, MoveLocal, Scale, Rotate, Color, Alpha, Value, Path };

struct Rec {
  std::uint64_t id = 0;
  Kind kind = Kind::Value;
  ObjectRef target;
  // True when the tween must end with its object. It tells a target that has gone from a ValueTo
  // that never had one.
  bool bound = false;
  float duration = 0;
  // Counts from the first step and includes the delay.
  double elapsed = 0;
  Ease ease = Ease::Linear;
  TweenOptions opts;
  bool started = false, done = false;
  Vec3 from, to;
  float f0 = 0, f1 = 0;
  Color c0, c1;
  std::vector<Vec3> path;
  std::function<void(float)> onUpdate;
};

struct State {
  std::vector<std::unique_ptr<Rec>> list;
  std::uint64_t nextId = 1;
};
State& S() {
  static State s;
  return s;
}

TweenHandle Add(std::unique_ptr<Rec> r, GameObject* obj, const char* what) {
  // A bound tween needs a live object now; otherwise nothing is queued and the caller gets an
  // empty handle.
  if (r->bound && (!obj || obj->IsDestroyed())) {
    spdlog::warn("Tween::{} on a missing object", what);
    return {};
  }
  r->id = S().nextId++;
  r->target = obj;
  TweenHandle h{r->id};
  S().list.push_back(std::move(r));
  detail::World::MarkDirty();
  return h;
}

std::unique_ptr<Rec> Make(Kind k, float duration, Ease ease, TweenOptions opts, bool bound) {
  auto r = std::make_unique<Rec>();
  r->kind = k;
  // A negative duration becomes 0, which completes in the first step after the delay.
  r->duration = std::max(duration, 0.0f);
  r->ease = ease;
  r->opts = std::move(opts);
  r->bound = bound;
  return r;
}

// Runs when the delay is over, not when the tween is created, so the tween starts from wherever
// the object is by then.
void Capture(Rec& r, GameObject* o) {
  switch (r.kind) {
    case Kind::Move: r.from = o->position(); break;
    case Kind::MoveLocal: r.from = o->localPosition(); break;
    case Kind::Scale: r.from = o->localScale(); break;
    case Kind::Rotate: r.f0 = o->localRotationZ(); break;
    case Kind::Color: r.c0 = Tinted::ColorOf(o); break;
    // Colour channels run to 255, while alpha tweens work in 0 to 1.
    case Kind::Alpha: r.f0 = Tinted::ColorOf(o).a / 255.0f; break;
    // The current position becomes the first point, so even a single target point gives a segment
    // to travel.
    case Kind::Path: r.path.insert(r.path.begin(), o->position()); break;
    case Kind::Value: break;
  }
}

void Apply(Rec& r, GameObject* o, float e, float t) {
  switch (r.kind) {
    case Kind::Move: o->SetPosition(Lerp(r.from, r.to, e)); break;
    case Kind::MoveLocal: o->SetLocalPosition(Lerp(r.from, r.to, e)); break;
    case Kind::Scale: o->SetLocalScale(Lerp(r.from, r.to, e)); break;
    case Kind::Rotate: o->SetLocalRotationZ(Lerp(r.f0, r.f1, e)); break;
    case Kind::Color: Tinted::SetColorOf(o, Lerp(r.c0, r.c1, e)); break;
    case Kind::Alpha: Tinted::SetAlphaOf(o, Lerp(r.f0, r.f1, e)); break;
    // CatmullRom is defined on 0 to 1 only, so an overshooting ease is held at the ends of the
    // path instead of running past them.
    case Kind::Path: o->SetPosition(CatmullRom(r.path, t >= 1 ? 1.0f : std::clamp(e, 0.0f, 1.0f))); break;
    case Kind::Value:
      if (r.onUpdate) r.onUpdate(Lerp(r.f0, r.f1, e));
      break;
  }
}

}  // namespace

namespace {
TweenHandle VecTween(Kind k, GameObject* obj, Vec3 to, float duration, Ease ease, TweenOptions opts,
                     const char* what) {
  auto r = Make(k, duration, ease, std::move(opts), true);
  r->to = to;
  return Add(std::move(r), obj, what);
}
}  // namespace

TweenHandle Tween::MoveTo(GameObject* obj, Vec3 world, float duration, Ease ease, TweenOptions opts) {
  return VecTween(Kind::Move, obj, world, duration, ease, std::move(opts), "MoveTo");
}

TweenHandle Tween::MoveLocalTo(GameObject* obj, Vec3 local, float duration, Ease ease, TweenOptions opts) {
  return VecTween(Kind::MoveLocal, obj, local, duration, ease, std::move(opts), "MoveLocalTo");
}

TweenHandle Tween::ScaleTo(GameObject* obj, Vec3 scale, float duration, Ease ease, TweenOptions opts) {
  return VecTween(Kind::Scale, obj, scale, duration, ease, std::move(opts), "ScaleTo");
}

TweenHandle Tween::RotateTo(GameObject* obj, float degrees, float duration, Ease ease, TweenOptions opts) {
  auto r = Make(Kind::Rotate, duration, ease, std::move(opts), true);
  r->f1 = degrees;
  return Add(std::move(r), obj, "RotateTo");
}

TweenHandle Tween::ColorTo(GameObject* obj, Color color, float duration, Ease ease, TweenOptions opts) {
  auto r = Make(Kind::Color, duration, ease, std::move(opts), true);
  r->c1 = color;
  return Add(std::move(r), obj, "ColorTo");
}

TweenHandle Tween::AlphaTo(GameObject* obj, float alpha01, float duration, Ease ease, TweenOptions opts) {
  auto r = Make(Kind::Alpha, duration, ease, std::move(opts), true);
  r->f1 = alpha01;
  return Add(std::move(r), obj, "AlphaTo");
}

TweenHandle Tween::ValueTo(float from, float to, float duration, Ease ease, std::function<void(float)> onUpdate,
                           TweenOptions opts, GameObject* owner) {
  // Without an owner the tween is unbound, and Add accepts the null object.
  auto r = Make(Kind::Value, duration, ease, std::move(opts), owner != nullptr);
  r->f0 = from;
  r->f1 = to;
  r->onUpdate = std::move(onUpdate);
  return Add(std::move(r), owner, "ValueTo");
}

TweenHandle Tween::PathTo(GameObject* obj, std::vector<Vec3> worldPoints, float duration, Ease ease,
                          TweenOptions opts) {
  auto r = Make(Kind::Path, duration, ease, std::move(opts), true);
  r->path = std::move(worldPoints);
  return Add(std::move(r), obj, "PathTo");
}

// An unknown or empty handle matches no record, since ids start at 1.
void Tween::Stop(TweenHandle handle) {
  for (auto& r : S().list)
    if (r->id == handle.id) r->done = true;
}

void Tween::StopAll(GameObject* obj) {
  if (!obj) return;
  for (auto& r : S().list)
    if (r->bound && r->target.get() == obj) r->done = true;
}

// A tween still in its delay counts as well.
bool Tween::IsTweening(GameObject* obj) {
  if (!obj) return false;
  for (auto& r : S().list)
    if (!r->done && r->bound && r->target.get() == obj) return true;
  return false;
}

// A bound tween whose object is gone reads as not running even before StepAll has marked it.
bool Tween::IsRunning(TweenHandle handle) {
  for (auto& r : S().list)
    if (r->id == handle.id) return !r->done && (!r->bound || r->target.get());
  return false;
}

int Tween::RunningCount() {
  int n = 0;
  for (auto& r : S().list) n += (!r->done && (!r->bound || r->target.get())) ? 1 : 0;
  return n;
}

void Tween::StepAll(float scaledDelta, float unscaledDelta) {
  auto& list = S().list;
  // Tweens added by callbacks during this pass wait for the next one. The reference r survives
  // such growth because the list holds pointers to the records.
  std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Rec& r = *list[i];
    if (r.done) continue;
    GameObject* o = r.target.get();
    if (r.bound && !o) {
      r.done = true;  // its object is gone: stop without a word
      continue;
    }
    float dt = r.opts.ignoreTimeScale ? unscaledDelta : scaledDelta;
    // A paused tween is left alone once started. One that has not started passes even with dt 0,
    // so without a delay it captures and applies its first value while time stands still.
    if (dt <= 0 && r.started) continue;
    r.elapsed += dt;
    // With delay 0.5 and duration 1, an elapsed time of 0.75 gives a run of 0.25, so time past the
    // delay is not lost.
    if (r.elapsed < r.opts.delay) continue;
    if (!r.started) {
      r.started = true;
      if (o) Capture(r, o);
    }
    // Frame times add up in floating point: a 1 s tween over 60 frames must
    // end on the 60th, not the 61st.
    double run = (r.elapsed - r.opts.delay) / r.duration;
    // The duration test comes first because run is a division by zero when the duration is 0.
    float t = r.duration <= 0 || run >= 1 - 1e-5 ? 1.0f : static_cast<float>(run);
    detail::World::Safe("tween update", [&] { Apply(r, o, Evaluate(r.ease, t), t); });
    detail::World::MarkDirty();
    if (t >= 1) {
      // Marked before the callback, so code in it already sees this tween as ended.
      r.done = true;
      if (r.opts.onComplete) {
        auto cb = r.opts.onComplete;  // the callback may start tweens and grow the list
        auto params = r.opts.params;
        detail::World::Safe("tween completion", [&] { cb(params); });
      }
    }
  }
  list.erase(std::remove_if(list.begin(), list.end(), [](auto& r) { return r->done; }), list.end());
}

void Tween::Reset() {
  S().list.clear();
  // Ids start over, so a handle kept from before a Reset can match a new tween.
  S().nextId = 1;
}

}  // namespace engine
