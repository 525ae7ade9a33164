/*
 * Steps the current state's clock once per Update, poses the object through the binder and fires
 * the events the step passed over. Play only selects a state, rewinds it and shows its first
 * frame; its events wait for the next Update. Handlers may call Play or Stop from inside an event,
 * so after each batch the code compares state_ and playing_ with what it started from and gives up
 * the old state's step if they differ.
 */
#include "platform/toolkit/Animator.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Time.h"

namespace engine {

namespace {
// Frame times add up in floats; a state must not end a frame late.
constexpr double kEps = 1e-5;
}  // namespace

AnimState& Animator::AddState(std::string name, AnimState state) {
  std::sort(state.events.begin(), state.events.end(),
            [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  // Adding a name again assigns over the same map node, so state_ stays valid if that state is
  // current.
  return states_[std::move(name)] = std::move(state);
}

AnimState& Animator::AddState(std::string name, ClipPtr clip, bool loop) {
  AnimState s;
  s.clip = std::move(clip);
  s.loop = loop;
  return AddState(std::move(name), std::move(s));
}

bool Animator::HasState(std::string_view name) const { return states_.count(std::string(name)) > 0; }

AnimState* Animator::FindState(std::string_view name) {
  auto it = states_.find(std::string(name));
  return it == states_.end() ? nullptr : &it->second;
}

bool Animator::Play(std::string_view name) {
  if (!HasState(name)) {
    std::string owner = gameObject() ? gameObject()->name() : std::string();
    Log::WarnOnce("anim-state:" + owner + ":" + std::string(name),
                  "animator on \"" + owner + "\" has no state \"" + std::string(name) + "\"");
    return false;
  }
  current_ = std::string(name);
  state_ = FindState(current_);
  playing_ = true;
  time_ = 0;
  // Events are due strictly after this time, so -1 lets one at time 0 fire.
  eventsFrom_ = -1;
  if (isActiveAndEnabled()) ApplyNow();
  return true;
}

void Animator::Stop() { playing_ = false; }

void Animator::ApplyNow() {
  const AnimState* s = state_;
  if (s && s->clip) binder_.Apply(gameObject(), *s->clip, static_cast<float>(time_));
}

void Animator::FireEvents(const AnimState& s, double from, double to) {
  auto due = [&](const AnimEvent& e) { return e.time > from && e.time <= to + kEps; };
  if (std::none_of(s.events.begin(), s.events.end(), due)) return;  // most frames
  // Copied: a handler may play another state.
  auto events = s.events;
  const AnimState* state = state_;
  for (const AnimEvent& e : events) {
    if (!due(e)) continue;
    if (e.call) e.call();
    if (!e.method.empty()) SendMessage(gameObject(), e.method);
    if (state_ != state || !playing_) return;
  }
}

void Animator::Update() {
  if (!playing_) return;
  AnimState* s = state_;
  if (!s) {
    playing_ = false;
    return;
  }
  double dt = (unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime()) * s->speed;
  double len = s->Length();
  // Names the state while a handler may play another (states are never removed).
  const AnimState* state = s;
  time_ += dt;
  if (s->loop) {
    // A loop without length would never leave the while below, so it only shows its pose.
    if (len <= 0) {
      ApplyNow();
      return;
    }
    // Each pass fires its events once.
    while (time_ >= len - kEps) {
      FireEvents(*s, eventsFrom_, len);
      if (state_ != state || !playing_) return;
      time_ -= len;
      if (time_ < 0) time_ = 0;
      eventsFrom_ = -1;
    }
    FireEvents(*s, eventsFrom_, time_);
    if (state_ != state || !playing_) return;
    eventsFrom_ = time_;
    ApplyNow();
    return;
  }
  bool ended = time_ >= len - kEps;
  if (ended) time_ = len;
  // The pose goes first, so handlers see the object as it is at this time.
  ApplyNow();
  FireEvents(*s, eventsFrom_, time_);
  if (state_ != state || !playing_) return;
  eventsFrom_ = time_;
  if (!ended) return;
  // Cleared before the callbacks run, so that finding it true again shows a handler has called
  // Play, even for the same state.
  playing_ = false;
  std::string next = s->next;
  // A copy, since a handler's Play overwrites current_.
  const std::string name = current_;
  for (auto& fn : std::vector(onEnd_)) {
    fn(name);
    if (state_ != state || playing_) return;  // the handler moved on
  }
  if (!next.empty()) Play(next);
}

}  // namespace engine
