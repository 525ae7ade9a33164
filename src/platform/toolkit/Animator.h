#pragma once
// Named animation states played on an object. A state is a clip with a loop
// flag, a speed, timed events (a callback or a method name sent to the
// object, as a clip event would) and an optional state that follows when
// it ends. A state that does not loop ends once, at its duration: it holds
// its last frame, reports the end and moves on to its next state if it has
// one. Playing a state always starts it from its beginning. A switched-off
// animator neither steps nor applies its states.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/toolkit/AnimClip.h"

namespace engine {

struct AnimEvent {
  float time = 0;
  std::string method;         // sent to the animator's object, when set
  std::function<void()> call;  // called, when set
};

struct AnimState {
  ClipPtr clip;
  bool loop = false;
  float speed = 1;
  std::string next;  // played when this one ends; empty: hold
  std::vector<AnimEvent> events;
  // Seconds of one pass: the clip's duration unless set (>= 0).
  float duration = -1;

  float Length() const { return duration >= 0 ? duration : (clip ? clip->Duration() : 0); }
};

class Animator : public Component {
 public:
  AnimState& AddState(std::string name, AnimState state);
  AnimState& AddState(std::string name, ClipPtr clip, bool loop = false);
  bool HasState(std::string_view name) const;
  AnimState* FindState(std::string_view name);

  // False (and a log line once) for an unknown state.
  bool Play(std::string_view name);
  void Stop();
  const std::string& CurrentState() const { return current_; }
  // True while a state runs; false once a non-looping state has ended.
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const { return playing_ && current_ == name; }
  // Seconds into the current state (within the pass, for loops).
  float StateTime() const { return static_cast<float>(time_); }

  bool unscaledTime() const { return unscaled_; }
  void SetUnscaledTime(bool on) { unscaled_ = on; }

  // Called with the state's name when a non-looping state ends.
  void AddOnStateEnd(std::function<void(const std::string&)> fn) { onEnd_.push_back(std::move(fn)); }

  void Update() override;

 private:
  void FireEvents(const AnimState& s, double from, double to);
  void ApplyNow();

  std::unordered_map<std::string, AnimState> states_;
  std::string current_;
  AnimState* state_ = nullptr;  // current_'s; map nodes stay put as states are added
  bool playing_ = false;
  double time_ = 0;
  double eventsFrom_ = -1;  // events after this time are still due
  bool unscaled_ = false;
  detail::ClipBinder binder_;
  std::vector<std::function<void(const std::string&)>> onEnd_;
};

}  // namespace engine
