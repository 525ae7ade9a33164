/*
 * Checks that game dates follow the stepped frames when headless and the system clock when there
 * is a window.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/time/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessEngine.h"

using namespace engine;
using namespace std::chrono;

namespace {

TEST(Clock, HeadlessDatesStartFixedAndRunWithTheFrames) {
  {
    test::HeadlessEngine eng;
    eng.Start();
    EXPECT_FALSE(Clock::IsReal());
    const Clock::TimePoint start = sys_days{year{2026} / January / 5} + hours{12};
    EXPECT_LT(abs(Clock::Now() - start), milliseconds(20)) << "the first frame is 1/60 s in";
    const auto before = Clock::Now();
    eng.Step(60);
    EXPECT_LT(abs(Clock::Now() - before - seconds(1)), milliseconds(1));
  }
  EngineOptions o;
  // One minute before midnight, so 61 seconds of frames end at about 00:00:01 on March 2.
  o.clockStart = sys_days{year{2030} / March / 1} + hours{23} + minutes{59};
  test::HeadlessEngine eng(o);
  eng.Start();
  eng.RunSeconds(61);
  EXPECT_EQ(floor<days>(Clock::Now()), sys_days{year{2030} / March / 2}) << "a day rolls over in game time";
}

TEST(Clock, TheWindowReadsTheRealTime) {
  EngineOptions o;
  o.headless = false;
  // No scene is registered here, so none may be asked for at start-up.
  o.firstScene.clear();
  Engine::Init(o);
  EXPECT_TRUE(Clock::IsReal());
  EXPECT_LT(abs(Clock::Now() - system_clock::now()), seconds(1));
  // Returns the clock to its headless state, which the next line confirms.
  Engine::Reset();
  EXPECT_FALSE(Clock::IsReal());
}

}  // namespace
