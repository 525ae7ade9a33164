#pragma once
// A short keyframed animation: tracks of sprite, transform, colour and
// on/off changes over time, each on the object itself ("") or a child found
// by name or by a path of names ("Body/Eye"). Animator states and the clip
// player both play clips. Continuous tracks ease between keys (the ease of
// the later key); sprite and on/off tracks step.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/time/Tween.h"

namespace engine {

enum class AnimProperty { Sprite, Position, Scale, Rotation, Alpha, Color, Active };

struct AnimKey {
  float time = 0;
  Vec3 value;          // position, scale; x for rotation and alpha
  Color color;         // colour
  std::string sprite;  // sprite name
  bool on = true;      // active
  Ease ease = Ease::Linear;
};

struct AnimTrack {
  std::string target;
  AnimProperty property = AnimProperty::Position;
  std::vector<AnimKey> keys;  // by time
};

class AnimClip {
 public:
  // Builders; keys may come in any order.
  AnimClip& SpriteKey(std::string target, float time, std::string sprite);
  // Frame i of the sequence shows at i / fps.
  AnimClip& SpriteFrames(std::string target, const std::vector<std::string>& sprites, float fps);
  AnimClip& MoveKey(std::string target, float time, Vec3 local, Ease ease = Ease::Linear);
  AnimClip& ScaleKey(std::string target, float time, Vec3 scale, Ease ease = Ease::Linear);
  AnimClip& RotateKey(std::string target, float time, float degrees, Ease ease = Ease::Linear);
  AnimClip& AlphaKey(std::string target, float time, float alpha01, Ease ease = Ease::Linear);
  AnimClip& ColorKey(std::string target, float time, Color c, Ease ease = Ease::Linear);
  AnimClip& ActiveKey(std::string target, float time, bool on);

  // The last key's time unless set longer or shorter.
  float Duration() const;
  AnimClip& SetDuration(float seconds);

  const std::vector<AnimTrack>& tracks() const { return tracks_; }

 private:
  AnimKey& Key(std::string target, AnimProperty p, float time);
  // A key whose value is a vector (position, scale; angle and alpha in x).
  AnimClip& ValueKey(std::string target, AnimProperty p, float time, Vec3 value, Ease ease);
  std::vector<AnimTrack> tracks_;
  float duration_ = -1;
};

using ClipPtr = std::shared_ptr<const AnimClip>;

namespace detail {
// Applies a clip at a time to the objects under a root, remembering where
// each track's target is.
class ClipBinder {
 public:
  void Apply(GameObject* root, const AnimClip& clip, float t);
  void Forget() { targets_.clear(); }

 private:
  GameObject* Resolve(GameObject* root, const std::string& path);
  std::unordered_map<std::string, ObjectRef> targets_;
};
}  // namespace detail

}  // namespace engine
