// The window loop sleeps while nothing moves and wakes for what is due.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/draw/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/time/Routine.h"
#include "platform/core/time/Time.h"
#include "platform/core/time/Tween.h"

using namespace engine;

namespace {

// Records the loop's waits instead of sleeping, and hands out queued events.
class WaitingRenderer : public NullRenderer {
 public:
  // Seconds the loop asked to sleep, one entry per wait. Tests clear it just before a Run, so the
  // entries belong to that run alone.
  std::vector<double> waits;
  std::vector<InputEvent> pending;
  void PollEvents(std::vector<InputEvent>& out) override {
    // Queued events go behind whatever the caller already holds, and the queue is then emptied so
    // that each one is delivered once.
    out.insert(out.end(), pending.begin(), pending.end());
    pending.clear();
  }
  // Returns at once, so an idle frame costs no real time here and the length asked for can be
  // checked instead.
  void WaitEvents(double seconds) override { waits.push_back(seconds); }
};

// Has no behaviour of its own; it gives the routines below a component to run on.
class Waiter : public Component {};

class DeltaLog : public Component {
 public:
  std::vector<float> deltas;
  void Update() override { deltas.push_back(Time::deltaTime()); }
};

// Asks for the nearest due time among waits on the scaled and the real clock, in real seconds. The
// routines never finish here, since no frame runs after they start.
TEST(IdleLoop, RoutinesSayWhenTheirWaitEnds) {
  test::HeadlessEngine eng;
  eng.Start();
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  EXPECT_FALSE(Routines::SecondsUntilDue().has_value()) << "nothing waits";
  w->StartRoutine([]() -> Routine { co_await WaitSeconds{2}; }());
  w->StartRoutine([]() -> Routine { co_await WaitRealtime{3}; }());
  // Waits of 2 s and 3 s are pending at normal speed, so the nearer one, 2, is the answer.
  EXPECT_NEAR(*Routines::SecondsUntilDue(), 2, 1e-6);
  Time::SetTimeScale(0.5f);
  EXPECT_NEAR(*Routines::SecondsUntilDue(), 3, 1e-6) << "scaled time runs at half speed: 4 s, so the real one is first";
  Time::SetTimeScale(0);
  EXPECT_NEAR(*Routines::SecondsUntilDue(), 3, 1e-6) << "a paused game still wakes for real-time waits";
  Time::SetTimeScale(1);
  w->StartRoutine([]() -> Routine { co_await WaitFrame{}; }());
  // A wait for the next frame is due now, so it beats the 2 s and 3 s waits still pending.
  EXPECT_EQ(*Routines::SecondsUntilDue(), 0);
}

TEST(IdleLoop, TheLoopSleepsUntilWhatIsDueAndRedrawsWhenUncovered) {
  test::HeadlessEngine eng;
  auto owned = std::make_unique<WaitingRenderer>();
  // The raw pointer is taken before the move, because the unique_ptr is empty afterwards and the
  // engine owns the renderer.
  WaitingRenderer* r = owned.get();
  Engine::SetRenderer(std::move(owned));
  eng.Start();
  GameObject* piece = GameObject::Create("Piece");
  auto* w = piece->AddComponent<Waiter>();

  Engine::Run(4);  // draws once (the first frame after the renderer), then rests
  // The baseline for later counts, read after the first draw so that anything above it was caused
  // by a change in the test.
  const int drawn = r->frames;
  r->waits.clear();
  Engine::Run(3);
  EXPECT_EQ(r->frames, drawn) << "nothing changed: nothing drawn";
  ASSERT_EQ(r->waits.size(), 3u);
  for (double s : r->waits) EXPECT_NEAR(s, Engine::kIdleTick, 0.01);

  w->StartRoutine([]() -> Routine { co_await WaitSeconds{0.1f}; }());
  r->waits.clear();
  Engine::Run(1);
  EXPECT_NEAR(r->waits.at(0), 0.1, 0.02) << "wakes for the routine";

  Tween::MoveTo(piece, {100, 0, 0}, 1.0f);
  r->waits.clear();
  Engine::Run(2);
  // A frame at 60 per second lasts about 0.0167 s; the tiny margin only absorbs rounding.
  for (double s : r->waits) EXPECT_LT(s, 1.0 / 60 + 1e-9) << "a tween wants every frame";
  EXPECT_GT(r->frames, drawn);

  Tween::StopAll(piece);
  // With the tween stopped, these frames let the last movement be drawn, so the count is steady
  // before the uncover event and can rise by exactly one.
  Engine::Run(3);
  const int still = r->frames;
  r->pending.push_back({InputEvent::Type::Exposed, {}, {}});
  Engine::Run(1);
  EXPECT_EQ(r->frames, still + 1) << "an uncovered window is drawn again";
}

// Runs at fixed steps but in real time. Each frame sees the same delta however long it took, while
// the loop still holds the pace of the clock even when its waits end early.
TEST(IdleLoop, AScriptedWindowStepsFixedFramesAtTheClocksPace) {
  EngineOptions options;
  options.fixedFrames = true;
  test::HeadlessEngine eng(options);
  auto owned = std::make_unique<WaitingRenderer>();  // its waits return at once, as an event would end them
  Engine::SetRenderer(std::move(owned));
  eng.Start();
  auto* log = GameObject::Create("Log")->AddComponent<DeltaLog>();
  auto begin = std::chrono::steady_clock::now();
  Engine::Run(12);  // nothing moves: a window would rest between frames
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  ASSERT_EQ(log->deltas.size(), 12u);
  for (float d : log->deltas) EXPECT_FLOAT_EQ(d, float(Time::kHeadlessFrame));
  // Twelve frames have eleven gaps between them, so at least 11/60, about 0.18 s, must pass. There
  // is no upper bound, as a busy machine may take longer.
  EXPECT_GE(took, 11 / 60.0) << "each frame waits for its moment";
}

}  // namespace


namespace {

// Takes the picture of whatever list it was last handed.
class PictureRenderer : public WaitingRenderer {
 public:
  std::vector<std::size_t> pictures;  // commands in the list each picture showed
  bool SaveScreenshot(const std::filesystem::path&) override {
    pictures.push_back(Last().size());
    return true;
  }
};

// Adds one command each time it is rendered, so the length of a draw list tells how many active
// marks the frame held.
class Mark : public Component {
 public:
  void Render(DrawList& list, const Camera&) override { list.Emplace().kind = DrawCommand::Kind::Fill; }
};

// Follows the draw count through frames that change but are not drawn. Drawing is put off until a
// picture is asked for, and a frame already drawn for one picture serves the next.
TEST(IdleLoop, ARunNobodyWatchesDrawsOnlyTheFramesWhosePictureIsTaken) {
  EngineOptions options;
  options.drawOnlyForPictures = true;
  test::HeadlessEngine eng(options);
  auto owned = std::make_unique<PictureRenderer>();
  PictureRenderer* r = owned.get();
  Engine::SetRenderer(std::move(owned));
  eng.Start();
  GameObject* piece = GameObject::Create("Piece");
  piece->AddComponent<Mark>();
  // The tween changes the scene in each frame, which would otherwise be reason enough to draw all
  // thirty.
  Tween::MoveTo(piece, {100, 0, 0}, 1.0f);
  eng.Step(30);
  EXPECT_EQ(r->frames, 0) << "every frame changed, none was drawn";

  GameObject::Create("Second")->AddComponent<Mark>();
  eng.Step();
  EXPECT_TRUE(Engine::SaveScreenshot("unused.png"));
  EXPECT_EQ(r->frames, 1) << "the picture's frame is drawn when it is taken";
  ASSERT_EQ(r->pictures.size(), 1u);
  EXPECT_EQ(r->pictures[0], 2u) << "with what that frame holds";
  EXPECT_TRUE(Engine::SaveScreenshot("unused.png"));
  EXPECT_EQ(r->frames, 1) << "a second picture of the same frame draws nothing again";

  Tween::StopAll(piece);
  piece->SetActive(false);
  eng.Step();
  EXPECT_TRUE(Engine::SaveScreenshot("unused.png"));
  // Three pictures were taken but only two frames drawn: the second picture reused the first one's
  // frame.
  EXPECT_EQ(Engine::RenderedFrames(), 2);
  // The first piece is switched off, so only the mark on the second object is left in the list.
  EXPECT_EQ(r->pictures.back(), 1u);
}

}  // namespace
