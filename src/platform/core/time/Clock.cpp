/*
 * Answers date queries either from the system clock or from a set start plus the unscaled game
 * time since then. One static state decides which: an empty start means real time. StartAt,
 * UseRealTime and Reset replace that state whole, so the start and its time base change together.
 */
#include "platform/core/time/Clock.h"

#include "platform/core/time/Time.h"

namespace engine {

namespace {
struct State {
  std::optional<Clock::TimePoint> start = Clock::HeadlessStart();
  double startTime = 0;  // unscaled game time at the start
};
State& S() {
  static State s;
  return s;
}
}  // namespace

Clock::TimePoint Clock::HeadlessStart() {
  using namespace std::chrono;
  return sys_days{year{2026} / January / 5} + hours{12};
}

Clock::TimePoint Clock::Now() {
  if (!S().start) return std::chrono::system_clock::now();
  // With a start of 12:00 and a startTime of 5, an unscaled time of 65 gives 12:01.
  const double passed = Time::unscaledTimeAsDouble() - S().startTime;
  return *S().start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                          std::chrono::duration<double>(passed));
}

void Clock::StartAt(TimePoint now) { S() = State{now, Time::unscaledTimeAsDouble()}; }
void Clock::UseRealTime() { S() = State{std::nullopt, 0}; }
bool Clock::IsReal() { return !S().start; }
void Clock::Reset() { S() = State{}; }

}  // namespace engine
