#pragma once
// Tweens of an object's transform, colour or any float, stepped once per frame
// after the routines. The eases come from tweeny. A tween of a destroyed
// object stops silently; timeScale 0 pauses scaled tweens.
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

enum class Ease {
  Linear, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut,
  BackIn, BackOut, BackInOut, BounceIn, BounceOut, ElasticIn, ElasticOut,
  SineIn, SineOut, SineInOut, ExpoIn, ExpoOut
};

// The eased fraction for t in [0, 1].
float Evaluate(Ease ease, float t);

// A centripetal-free (uniform) Catmull-Rom curve through the points, t in
// [0, 1] over the whole path; the end points are passed through.
Vec3 CatmullRom(const std::vector<Vec3>& points, float t);

struct TweenOptions {
  float delay = 0;
  bool ignoreTimeScale = false;
  // Called once when the tween ends normally, with `params`.
  std::function<void(const std::any& params)> onComplete;
  std::any params;
};

struct TweenHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Tween {
 public:
  static TweenHandle MoveTo(GameObject* obj, Vec3 world, float duration, Ease ease = Ease::Linear,
                            TweenOptions opts = {});
  static TweenHandle MoveLocalTo(GameObject* obj, Vec3 local, float duration, Ease ease = Ease::Linear,
                                 TweenOptions opts = {});
  static TweenHandle ScaleTo(GameObject* obj, Vec3 scale, float duration, Ease ease = Ease::Linear,
                             TweenOptions opts = {});
  // Local rotation about z, degrees.
  static TweenHandle RotateTo(GameObject* obj, float degrees, float duration, Ease ease = Ease::Linear,
                              TweenOptions opts = {});
  // On every tinted component of the object (its sprites and texts).
  static TweenHandle ColorTo(GameObject* obj, Color color, float duration, Ease ease = Ease::Linear,
                             TweenOptions opts = {});
  static TweenHandle AlphaTo(GameObject* obj, float alpha01, float duration, Ease ease = Ease::Linear,
                             TweenOptions opts = {});
  // Not bound to an object unless `owner` is given (then it stops with it).
  static TweenHandle ValueTo(float from, float to, float duration, Ease ease,
                             std::function<void(float)> onUpdate, TweenOptions opts = {},
                             GameObject* owner = nullptr);
  // From the current world position through the points (world space).
  static TweenHandle PathTo(GameObject* obj, std::vector<Vec3> worldPoints, float duration,
                            Ease ease = Ease::Linear, TweenOptions opts = {});

  // Stopped tweens do not call their completion.
  static void Stop(TweenHandle handle);
  static void StopAll(GameObject* obj);
  static bool IsTweening(GameObject* obj);
  static bool IsRunning(TweenHandle handle);
  static int RunningCount();

  // Engine: one step of every tween.
  static void StepAll(float scaledDelta, float unscaledDelta);
  static void Reset();
};

}  // namespace engine
