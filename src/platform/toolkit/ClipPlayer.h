#pragma once
// Plays one short vector-animation clip on its object: show and hide the
// object, play from the start or from a frame, pause, and call back when a
// given frame is reached or the clip ends. Frames are counted at the
// player's rate (30 a second unless set), from 0.
#include <functional>
#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/toolkit/AnimClip.h"

namespace engine {

class ClipPlayer : public Component {
 public:
  using Callback = std::function<void(ClipPlayer&)>;

  ClipPlayer() = default;
  explicit ClipPlayer(ClipPtr clip, float fps = 30) : clip_(std::move(clip)), fps_(fps > 0 ? fps : 30) {}

  const ClipPtr& clip() const { return clip_; }
  void SetClip(ClipPtr clip);
  float fps() const { return fps_; }
  bool loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }

  // The object switched on or off; hiding also stops the clip.
  void Show();
  void Hide();
  // Shows the object and plays from the first frame.
  void Play();
  void PlayFromFrame(int frame);
  void Pause() { playing_ = false; }
  void Resume();
  bool playing() const { return playing_; }

  // Seconds of the clip.
  float Duration() const { return clip_ ? clip_->Duration() : 0; }
  int FrameCount() const;
  int CurrentFrame() const;
  float time() const { return static_cast<float>(time_); }

  // Called when playback reaches the frame (once per pass).
  void AddFrameCallback(int frame, Callback fn);
  void ClearFrameCallbacks() { frameCalls_.clear(); }
  void SetOnFinished(Callback fn) { onFinished_ = std::move(fn); }

  void Update() override;

 private:
  void Reached(double from, double to);

  ClipPtr clip_;
  float fps_ = 30;
  bool loop_ = false;
  bool playing_ = false;
  double time_ = 0;
  double calledUpTo_ = -1;
  std::multimap<int, Callback> frameCalls_;
  Callback onFinished_;
  detail::ClipBinder binder_;
};

}  // namespace engine
