#pragma once
// The game's one clock for dates (lives, daily gifts, server times). In the
// window it is the real UTC time; headless it starts at a fixed UTC time (or
// --clock) and runs with the virtual frame time, so a replay does not depend
// on the day it runs.
#include <chrono>
#include <optional>

namespace engine {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // Where a headless run starts unless told otherwise: 2026-01-05 12:00 UTC,
  // a Monday at noon, far from any day's rollover.
  static TimePoint HeadlessStart();

  static TimePoint Now();
  // From now on, Now() is `now` plus the unscaled game time that passes.
  static void StartAt(TimePoint now);
  // Now() is the real UTC time.
  static void UseRealTime();
  static bool IsReal();
  // Back to the headless start (tests).
  static void Reset();
};

}  // namespace engine
