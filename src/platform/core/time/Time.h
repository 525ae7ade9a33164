#pragma once
// The virtual clock. Headless frames are a fixed 1/60 s; the window build
// feeds real frame times. timeScale 0 stops scaled time, waits and tweens.
namespace engine {

class Time {
 public:
  static float deltaTime() { return static_cast<float>(delta_ * scale_); }
  static float unscaledDeltaTime() { return static_cast<float>(delta_); }
  static float time() { return static_cast<float>(time_); }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static double timeAsDouble() { return time_; }
  static double unscaledTimeAsDouble() { return unscaledTime_; }
  static float timeScale() { return scale_; }
  // Negative scales are refused (kept at 0).
  static void SetTimeScale(float scale);
  static int frameCount() { return frame_; }
  static constexpr float fixedDeltaTime() { return 0.02f; }
  // Fixed steps elapsed so far (scaled time / 0.02).
  static long long fixedStepCount() { return fixedSteps_; }
  static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }

  static constexpr double kHeadlessFrame = 1.0 / 60.0;

  // Engine: start a new frame that lasts `seconds` of real time.
  static void BeginFrame(double seconds);
  static void Reset();

 private:
  static double delta_;
  static double time_;
  static double unscaledTime_;
  static double fixedAccum_;
  static long long fixedSteps_;
  static float scale_;
  static int frame_;
};

}  // namespace engine
