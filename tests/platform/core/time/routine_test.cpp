/*
 * Starts coroutines on components and steps a headless engine frame by frame to see when they
 * resume, in what order and what ends them. A routine runs inside StartRoutine up to its first
 * wait, and from then on it advances only while the engine steps. Most bodies report through a
 * list or flag passed by reference, which has to stay alive as long as the routine can still run.
 * Frames last 1/60 s, so expected times are written as frame counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/time/Time.h"

using namespace engine;

namespace {

// Empty, because all a test needs is a component to own its routines.
struct Host : Component {};

Host* MakeHost(const char* name = "Host") { return GameObject::Create(name)->AddComponent<Host>(); }

// With "a" and 2 waits it writes a:0 inside StartRoutine, then a:1 and a:2 in the next two frames.
// The id is taken by value because the coroutine outlives the call that made it, while the log is
// a reference and must outlive the routine.
Routine Record(std::vector<std::string>& log, std::string id, int waits) {
  log.push_back(id + ":0");
  for (int i = 1; i <= waits; ++i) {
    co_await WaitFrame{};
    log.push_back(id + ":" + std::to_string(i));
  }
}

TEST(Routine, RunsAtOnceToFirstWaitThenOneStepPerFrame) {
  test::HeadlessEngine eng;
  eng.Start();
  std::vector<std::string> log;
  Host* h = MakeHost();
  RoutineHandle r = h->StartRoutine(Record(log, "a", 2));
  EXPECT_EQ(log, (std::vector<std::string>{"a:0"}));
  EXPECT_TRUE(Routines::IsRunning(r));
  eng.Step();
  EXPECT_EQ(log.back(), "a:1");
  eng.Step();
  EXPECT_EQ(log.back(), "a:2");
  EXPECT_FALSE(Routines::IsRunning(r));
}

// Frames until a wait of the given kind ends, or -1 within 200 frames.
template <class Wait>
int FramesUntilResumed(test::HeadlessEngine& eng, Wait wait, float timeScale) {
  // Set before the routine starts, so the whole wait runs at this scale.
  Time::SetTimeScale(timeScale);
  bool done = false;
  // The wait and the flag are parameters, not captures: a coroutine keeps its parameters in its
  // own frame, but captures stay in the lambda object.
  auto body = [](Wait w, bool& flag) -> Routine {
    co_await std::move(w);
    flag = true;
  };
  MakeHost()->StartRoutine(body(std::move(wait), done));
  for (int f = 1; f <= 200; ++f) {
    eng.Step();
    if (done) return f;
  }
  // The wait is still pending here and its routine refers to the local flag, so the engine must
  // not be stepped further after -1.
  return -1;
}

TEST(Routine, WaitsFollowTheirClock) {
  struct Case {
    const char* what;
    float timeScale;
    int kind;  // 0 scaled, 1 realtime, 2 fixed steps
    float amount;
    int frames;
  };
  // At 60 frames a second, 0.5 s takes 30 frames. Double speed counts 1/30 s a frame, hence 15,
  // and at scale 0 only the realtime wait ends.
  const Case cases[] = {
      {"0.5 s scaled", 1, 0, 0.5f, 30},
      {"0.5 s at double speed", 2, 0, 0.5f, 15},
      {"0.5 s paused", 0, 0, 0.5f, -1},
      {"0.5 s realtime while paused", 0, 1, 0.5f, 30},
      {"5 fixed steps, started 1/60 s into a step", 1, 2, 5, 5},
      {"fixed steps while paused", 0, 2, 1, -1},
  };
  for (const Case& c : cases) {
    // A new engine for each case, so neither the time scale nor an unfinished wait carries over to
    // the next.
    test::HeadlessEngine eng;
    eng.Start();
    int got = c.kind == 0   ? FramesUntilResumed(eng, WaitSeconds{c.amount}, c.timeScale)
              : c.kind == 1 ? FramesUntilResumed(eng, WaitRealtime{c.amount}, c.timeScale)
                            : FramesUntilResumed(eng, WaitFixedSteps{static_cast<int>(c.amount)}, c.timeScale);
    EXPECT_EQ(got, c.frames) << c.what;
  }
}

TEST(Routine, WaitUntilChecksEachFrame) {
  test::HeadlessEngine eng;
  eng.Start();
  bool open = false, done = false;
  auto body = [](bool& o, bool& d) -> Routine {
    co_await WaitUntil{[&o] { return o; }};
    d = true;
  };
  MakeHost()->StartRoutine(body(open, done));
  eng.Step(3);
  // Three frames with the condition false must not let the routine through; one frame after it
  // turns true is enough.
  EXPECT_FALSE(done);
  open = true;
  eng.Step();
  EXPECT_TRUE(done);
}

TEST(Routine, AwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
  test::HeadlessEngine eng;
  eng.Start();
  std::vector<std::string> log;
  auto child = [](std::vector<std::string>& l, int waits) -> Routine {
    l.push_back("child start");
    for (int i = 0; i < waits; ++i) co_await WaitSeconds{0.1f};
    l.push_back("child end");
  };
  auto parent = [&child](std::vector<std::string>& l) -> Routine {
    co_await child(l, 0);  // ends without waiting: no frame lost
    l.push_back("after instant child");
    co_await child(l, 2);
    l.push_back("after timed child f" + std::to_string(Time::frameCount()));
  };
  int startFrame = Time::frameCount();
  MakeHost()->StartRoutine(parent(log));
  // All four entries are written inside StartRoutine: the first child's start and end, the
  // caller's line, and the second child's start before its first wait.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[2], "after instant child");
  EXPECT_EQ(log[3], "child start");
  eng.Step(12);
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[4], "child end");
  // The caller resumes in the frame its child ends (0.2 s = 12 frames).
  EXPECT_EQ(log[5], "after timed child f" + std::to_string(startFrame + 12));
}

TEST(Routine, StopsWithItsOwner) {
  struct Case {
    const char* what;
    // Gets both the host and the handle, so one signature serves the cases that stop the owner and
    // the one that stops the routine itself.
    std::function<void(Host*, RoutineHandle)> stop;
  };
  const Case cases[] = {
      {"component disabled", [](Host* h, RoutineHandle) { h->SetEnabled(false); }},
      {"object switched off", [](Host* h, RoutineHandle) { h->gameObject()->SetActive(false); }},
      {"parent switched off", [](Host* h, RoutineHandle) { h->gameObject()->parent()->SetActive(false); }},
      {"object destroyed", [](Host* h, RoutineHandle) { GameObject::Destroy(h->gameObject()); }},
      {"by handle", [](Host* h, RoutineHandle r) { h->StopRoutine(r); }},
      {"all routines", [](Host* h, RoutineHandle) { h->StopAllRoutines(); }},
  };
  for (const Case& c : cases) {
    test::HeadlessEngine eng;
    eng.Start();
    std::vector<std::string> log;
    // Gives the host a parent, so that one case can switch off the parent and leave the host's own
    // object alone.
    GameObject* p = GameObject::Create("P");
    Host* h = GameObject::Create("H", p)->AddComponent<Host>();
    // The log is written by an awaited inner routine, so stopping the outer one has to end the
    // inner one too. Its 100 waits keep it from finishing by itself during the test.
    auto outer = [](std::vector<std::string>& l) -> Routine {
      co_await Record(l, "inner", 100);
    };
    RoutineHandle r = h->StartRoutine(outer(log));
    eng.Step(2);
    c.stop(h, r);
    // Three entries by now, inner:0 to inner:2; three more frames must add none.
    std::size_t before = log.size();
    eng.Step(3);
    EXPECT_EQ(log.size(), before) << c.what;
    EXPECT_EQ(Routines::RunningCount(), 0) << c.what;
  }
}

TEST(Routine, ARoutineMaySwitchOffItsOwnObject) {
  test::HeadlessEngine eng;
  eng.Start();
  int after = 0;
  auto body = [](Host* h, int& a) -> Routine {
    co_await WaitFrame{};
    h->gameObject()->SetActive(false);
    ++a;  // the current step still finishes
    co_await WaitFrame{};
    ++a;
  };
  Host* h = MakeHost();
  h->StartRoutine(body(h, after));
  // The first frame raises the count to 1 after switching the object off. The other three would
  // raise it to 2 if the routine still lived.
  eng.Step(4);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST(Routine, DueRoutinesResumeInStartOrder) {
  test::HeadlessEngine eng;
  eng.Start();
  std::vector<std::string> log;
  // All three waits fall due in the same frame: 3/60 s, three single frames, and a condition on
  // the frame number. Only the order of starting can then decide who resumes first.
  int target = Time::frameCount() + 3;
  auto bySeconds = [](std::vector<std::string>& l) -> Routine {
    co_await WaitSeconds{3 / 60.0f};
    l.push_back("seconds");
  };
  auto byFrames = [](std::vector<std::string>& l) -> Routine {
    for (int i = 0; i < 3; ++i) co_await WaitFrame{};
    l.push_back("frames");
  };
  auto byCondition = [](std::vector<std::string>& l, int t) -> Routine {
    co_await WaitUntil{[t] { return Time::frameCount() >= t; }};
    l.push_back("condition");
  };
  Host* h = MakeHost();
  h->StartRoutine(byCondition(log, target));
  h->StartRoutine(bySeconds(log));
  h->StartRoutine(byFrames(log));
  eng.Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"condition", "seconds", "frames"}));
}

TEST(Routine, ExceptionEndsOnlyThatRoutine) {
  test::HeadlessEngine eng;
  eng.Start();
  test::LogCapture capture;
  std::vector<std::string> log;
  auto bad = []() -> Routine {
    // Waiting first makes the exception leave the body during a frame, not inside StartRoutine.
    co_await WaitFrame{};
    throw std::runtime_error("broken step");
  };
  Host* h = MakeHost();
  RoutineHandle b = h->StartRoutine(bad());
  // Started after the failing routine, so it also shows that the rest of that frame's routines
  // still get their turn.
  h->StartRoutine(Record(log, "good", 3));
  eng.Step(3);
  EXPECT_FALSE(Routines::IsRunning(b));
  EXPECT_EQ(log.back(), "good:3");
  EXPECT_TRUE(capture.Contains("broken step"));
}

TEST(Routine, InactiveComponentCannotStartOne) {
  test::HeadlessEngine eng;
  test::LogCapture capture;
  std::vector<std::string> log;
  Host* h = MakeHost();
  h->gameObject()->SetActive(false);
  EXPECT_FALSE(h->StartRoutine(Record(log, "x", 1)));
  // Record writes before its first wait, so an empty log proves that the body never began.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(capture.Contains("inactive"));
}

}  // namespace
