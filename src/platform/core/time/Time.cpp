/*
 * Keeps the frame-driven time as static totals that BeginFrame alone advances. Unscaled time grows
 * by the whole frame, while scaled time and the 0.02 s step counter grow by the frame times the
 * scale.
 */
#include "platform/core/time/Time.h"

namespace engine {

double Time::delta_ = 0;
double Time::time_ = 0;
double Time::unscaledTime_ = 0;
double Time::fixedAccum_ = 0;
long long Time::fixedSteps_ = 0;
float Time::scale_ = 1;
int Time::frame_ = 0;

void Time::SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }

void Time::BeginFrame(double seconds) {
  if (seconds < 0) seconds = 0;
  ++frame_;
  delta_ = seconds;
  unscaledTime_ += seconds;
  double scaled = seconds * scale_;
  time_ += scaled;
  fixedAccum_ += scaled;
  // A little slack so that 1/60 s frames count 0.02 s steps without drift.
  while (fixedAccum_ >= 0.02 - 1e-9) {
    // The remainder carries over: at 1/60 s the first frame yields no step, the second yields one
    // and leaves about 0.0133 s.
    fixedAccum_ -= 0.02;
    ++fixedSteps_;
  }
}

void Time::Reset() {
  delta_ = time_ = unscaledTime_ = fixedAccum_ = 0;
  fixedSteps_ = 0;
  scale_ = 1;
  frame_ = 0;
}

}  // namespace engine
