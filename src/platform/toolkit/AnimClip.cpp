/*
 * Builds keyframe tracks and poses a tree of objects from them at a given time. Every builder goes
 * through Key, which keeps one track per target and property with its keys in time order, and the
 * sampling relies on that order. ClipBinder::Apply then takes each track, resolves its target
 * under the root, samples the keys around the time and writes the result to the object. The binder
 * holds no playback time, so whoever calls it decides which moment is shown.
 */
#include "platform/toolkit/AnimClip.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/draw/Tinted.h"
#include "platform/toolkit/Sprite.h"

namespace engine {

// The returned reference points into the track's vector, so it must be filled before another key
// is added to that track, which may move the keys.
AnimKey& AnimClip::Key(std::string target, AnimProperty p, float time) {
  auto it = std::find_if(tracks_.begin(), tracks_.end(),
                         [&](const AnimTrack& t) { return t.target == target && t.property == p; });
  if (it == tracks_.end()) {
    tracks_.push_back({std::move(target), p, {}});
    it = tracks_.end() - 1;
  }
  auto& keys = it->keys;
  // upper_bound puts a key after those with an equal time, so of two step keys at the same time
  // the one added later is shown.
  auto at = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimKey& k) { return t < k.time; });
  AnimKey k;
  k.time = std::max(0.0f, time);
  return *keys.insert(at, k);
}

AnimClip& AnimClip::SpriteKey(std::string target, float time, std::string sprite) {
  Key(std::move(target), AnimProperty::Sprite, time).sprite = std::move(sprite);
  return *this;
}

AnimClip& AnimClip::SpriteFrames(std::string target, const std::vector<std::string>& sprites, float fps) {
  // A zero or negative rate would give endless or negative key times, so it falls back to 30.
  if (fps <= 0) fps = 30;
  for (std::size_t i = 0; i < sprites.size(); ++i) SpriteKey(target, i / fps, sprites[i]);
  // The last frame is shown for a whole frame too.
  if (!sprites.empty() && duration_ < 0) duration_ = sprites.size() / fps;
  // With 12 sprites at 24 fps the last key sits at 11/24, about 0.458 s, while the duration
  // becomes 0.5 s. A duration that was already set stays.
  return *this;
}

AnimClip& AnimClip::ValueKey(std::string target, AnimProperty p, float time, Vec3 value, Ease ease) {
  auto& k = Key(std::move(target), p, time);
  k.value = value;
  k.ease = ease;
  return *this;
}

AnimClip& AnimClip::MoveKey(std::string target, float time, Vec3 local, Ease ease) {
  return ValueKey(std::move(target), AnimProperty::Position, time, local, ease);
}

AnimClip& AnimClip::ScaleKey(std::string target, float time, Vec3 scale, Ease ease) {
  return ValueKey(std::move(target), AnimProperty::Scale, time, scale, ease);
}

AnimClip& AnimClip::RotateKey(std::string target, float time, float degrees, Ease ease) {
  return ValueKey(std::move(target), AnimProperty::Rotation, time, {degrees, 0, 0}, ease);
}

AnimClip& AnimClip::AlphaKey(std::string target, float time, float alpha01, Ease ease) {
  return ValueKey(std::move(target), AnimProperty::Alpha, time, {alpha01, 0, 0}, ease);
}

AnimClip& AnimClip::ColorKey(std::string target, float time, Color c, Ease ease) {
  auto& k = Key(std::move(target), AnimProperty::Color, time);
  k.color = c;
  k.ease = ease;
  return *this;
}

AnimClip& AnimClip::ActiveKey(std::string target, float time, bool on) {
  Key(std::move(target), AnimProperty::Active, time).on = on;
  return *this;
}

float AnimClip::Duration() const {
  // A negative duration_ means unset; zero is a real setting. Otherwise the longest track decides,
  // and its last key is its latest because Key keeps them sorted.
  if (duration_ >= 0) return duration_;
  float d = 0;
  for (auto& t : tracks_)
    if (!t.keys.empty()) d = std::max(d, t.keys.back().time);
  return d;
}

AnimClip& AnimClip::SetDuration(float seconds) {
  duration_ = std::max(0.0f, seconds);
  return *this;
}

namespace detail {

GameObject* ClipBinder::Resolve(GameObject* root, const std::string& path) {
  if (path.empty()) return root;
  auto it = targets_.find(path);
  // A remembered target is reused only while it still exists and has a parent; otherwise the path
  // is searched again.
  if (it != targets_.end() && it->second && it->second->parent()) return it->second.get();
  GameObject* o = root;
  std::string_view rest = path;
  // Takes one name per turn: "Body/Eye" finds Body among the root's children, then Eye among
  // Body's.
  while (o && !rest.empty()) {
    auto slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    GameObject* next = nullptr;
    for (GameObject* c : o->children())
      if (c->name() == part) {
        next = c;
        break;
      }
    // A single name may sit anywhere below.
    if (!next && path.find('/') == std::string::npos) next = o->FindChild(part);
    o = next;
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  if (!o) Log::WarnOnce("anim-target:" + root->name() + "/" + path, "animation target \"" + path + "\" not found under \"" + root->name() + "\"");
  // A miss is stored as null, which the check above does not accept, so the next Apply searches
  // again and finds a child that was added later. The warning is still logged once.
  targets_[path] = o;
  return o;
}

namespace {
// The two keys around t and the eased fraction between them.
template <class F>
void Between(const std::vector<AnimKey>& keys, float t, F&& use) {
  // Needs at least one key, which Apply checks. Outside the keys the first or last value holds,
  // and past these two returns t lies strictly between them, so hi and lo both exist.
  if (t <= keys.front().time) return use(keys.front(), keys.front(), 0.0f);
  if (t >= keys.back().time) return use(keys.back(), keys.back(), 0.0f);
  auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const AnimKey& k) { return v < k.time; });
  auto lo = hi - 1;
  float span = hi->time - lo->time;
  // For keys at 1 s and 3 s, t = 1.5 gives 0.5 / 2 = 0.25, which the later key's ease then shapes.
  float f = span <= 0 ? 1 : (t - lo->time) / span;
  use(*lo, *hi, Evaluate(hi->ease, f));
}

// The last key at or before t: with keys at 0 and 0.5, t = 0.49 gives the first and t = 0.5 the
// second. Before the first key, the first one is used.
const AnimKey& StepKey(const std::vector<AnimKey>& keys, float t) {
  auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const AnimKey& k) { return v < k.time; });
  return hi == keys.begin() ? keys.front() : *(hi - 1);
}

}  // namespace

void ClipBinder::Apply(GameObject* root, const AnimClip& clip, float t) {
  if (!root) return;
  // Tracks are applied in the order they were first added, so an earlier on/off track acts before
  // later ones.
  for (const AnimTrack& track : clip.tracks()) {
    if (track.keys.empty()) continue;
    GameObject* o = Resolve(root, track.target);
    if (!o) continue;
    switch (track.property) {
      case AnimProperty::Sprite: {
        const std::string& name = StepKey(track.keys, t).sprite;
        if (auto* s = o->GetComponent<Sprite>()) s->SetSprite(name);
        break;
      }
      case AnimProperty::Active: {
        bool on = StepKey(track.keys, t).on;
        if (o->activeSelf() != on) o->SetActive(on);
        break;
      }
      case AnimProperty::Position:
        Between(track.keys, t, [&](const AnimKey& a, const AnimKey& b, float f) {
          Vec3 v = Lerp(a.value, b.value, f);
          // Here and in the other transform cases the setter is skipped when the value has not
          // changed.
          if (!(v == o->localPosition())) o->SetLocalPosition(v);
        });
        break;
      case AnimProperty::Scale:
        Between(track.keys, t, [&](const AnimKey& a, const AnimKey& b, float f) {
          Vec3 v = Lerp(a.value, b.value, f);
          if (!(v == o->localScale())) o->SetLocalScale(v);
        });
        break;
      case AnimProperty::Rotation:
        Between(track.keys, t, [&](const AnimKey& a, const AnimKey& b, float f) {
          float v = Lerp(a.value.x, b.value.x, f);
          if (v != o->localRotationZ()) o->SetLocalRotationZ(v);
        });
        break;
      case AnimProperty::Alpha:
        Between(track.keys, t, [&](const AnimKey& a, const AnimKey& b, float f) {
          Tinted::SetAlphaOf(o, Lerp(a.value.x, b.value.x, f));
        });
        break;
      case AnimProperty::Color:
        Between(track.keys, t, [&](const AnimKey& a, const AnimKey& b, float f) {
          Tinted::SetColorOf(o, Lerp(a.color, b.color, f));
        });
        break;
    }
  }
}

}  // namespace detail
}  // namespace engine
