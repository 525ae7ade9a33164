/*
 * Plays one clip on its object and counts time in frames of fps_. Update advances time_, applies
 * the clip, then calls Reached, which runs the frame callbacks between calledUpTo_ and the new
 * time. Callbacks may stop the player, so playing_ is checked again before a loop wraps or the end
 * is reported.
 */
#include "platform/toolkit/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/time/Time.h"

namespace engine {

namespace {
constexpr double kEps = 1e-5;
}

void ClipPlayer::SetClip(ClipPtr clip) {
  clip_ = std::move(clip);
  // The remembered targets belong to the old clip's paths.
  binder_.Forget();
  playing_ = false;
  time_ = 0;
}

void ClipPlayer::Show() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void ClipPlayer::Hide() {
  playing_ = false;
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void ClipPlayer::Play() { PlayFromFrame(0); }

void ClipPlayer::PlayFromFrame(int frame) {
  Show();
  time_ = std::clamp(frame / double(fps_), 0.0, double(Duration()));
  // The callback of the starting frame fires too.
  calledUpTo_ = time_ - kEps * 2;
  playing_ = clip_ != nullptr;
  if (clip_) binder_.Apply(gameObject(), *clip_, float(time_));
  Reached(calledUpTo_, time_);
}

void ClipPlayer::Resume() {
  if (clip_) playing_ = true;
}

int ClipPlayer::FrameCount() const {
  // A clip of 0.4 s at 30 fps has 12 frames, numbered 0 to 11. Rounding absorbs float error, and
  // an empty clip still counts as one frame.
  return std::max(1, static_cast<int>(std::lround(Duration() * fps_)));
}

int ClipPlayer::CurrentFrame() const {
  // At the very end 0.4 * 30 gives 12, which is held at frame 11.
  return std::min(FrameCount() - 1, static_cast<int>(std::floor(time_ * fps_ + kEps)));
}

void ClipPlayer::AddFrameCallback(int frame, Callback fn) { frameCalls_.emplace(frame, std::move(fn)); }

void ClipPlayer::Reached(double from, double to) {
  if (frameCalls_.empty()) return;
  std::vector<Callback> due;
  for (auto& [frame, fn] : frameCalls_) {
    double t = frame / double(fps_);
    // The last frame counts as reached at the clip's end.
    if (frame >= FrameCount() - 1) t = std::min(t, double(Duration()));
    if (t > from + kEps && t <= to + kEps) due.push_back(fn);
  }
  // Callbacks are collected and the mark moved before any runs, so one that calls PlayFromFrame
  // keeps the mark it sets there.
  calledUpTo_ = to;
  for (auto& fn : due) fn(*this);
}

void ClipPlayer::Update() {
  if (!playing_ || !clip_) return;
  double len = Duration();
  time_ += Time::deltaTime();
  if (time_ >= len - kEps) {
    if (loop_ && len > 0) {
      Reached(calledUpTo_, len);
      if (!playing_) return;
      time_ = std::fmod(time_, len);
      calledUpTo_ = -kEps * 2;
    } else {
      time_ = len;
      binder_.Apply(gameObject(), *clip_, float(time_));
      Reached(calledUpTo_, time_);
      if (!playing_) return;
      // Cleared first, so onFinished_ may start the clip again.
      playing_ = false;
      if (onFinished_) onFinished_(*this);
      return;
    }
  }
  binder_.Apply(gameObject(), *clip_, float(time_));
  Reached(calledUpTo_, time_);
}

}  // namespace engine
