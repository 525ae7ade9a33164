/*
 * Runs the game's frames and holds the engine-wide state behind them. Start runs the hooks and the
 * first scene, then the first frame; Run, RunFrames and Step all end in StepWithDelta, which takes
 * input, advances the game, draws if something changed and only then destroys objects and loads
 * scenes. Run adds the pacing, sleeping in the renderer's event wait between frames. Everything
 * shares one State, which Reset replaces with a fresh one.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Random.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/time/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/input/Input.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/Pool.h"
#include "platform/core/time/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/time/Time.h"
#include "platform/core/time/Tween.h"
#include "platform/core/World.h"
#include "platform/render/RuntimeImages.h"

namespace engine {

namespace {
struct State {
  EngineOptions options;
  std::unique_ptr<Renderer> renderer = std::make_unique<NullRenderer>();
  std::vector<std::function<void()>> before, after;
  std::vector<std::function<void(int)>> frameHooks;
  bool started = false;
  bool quit = false;
  bool paused = false;
  int rendered = 0;
  bool drewLastFrame = false;
  bool drawOwed = false;  // a changed frame left undrawn (drawOnlyForPictures)
  Color clear = Color::Black();
  DrawList list;  // kept, so each frame reuses the last one's commands
  // The components that draw, in the order the walk of the tree finds them:
  // walked again only after the tree changed (see World::TreeChanges), not
  // on every frame that only moves or changes the look of a few.
  std::vector<Component*> drawing;
  // Starts at the largest value so that it differs from an ordinary change count and the first
  // drawn frame walks the tree.
  std::uint64_t drawingOf = ~std::uint64_t(0);
};
// Built on first use, so hooks can be added before main without depending on the order of static
// initialisation.
State& S() {
  static State s;
  return s;
}

void RenderFrame() {
  const Camera& cam = *Camera::Main();
  DrawList& list = S().list;
  list.Clear();
  std::vector<Component*>& drawing = S().drawing;
  // The list holds raw pointers, so it may be used only while the tree is unchanged since the
  // walk; any change rebuilds it before a pointer is followed.
  if (S().drawingOf != detail::World::TreeChanges()) {
    drawing.clear();
    GameObject::VisitLoaded([&](GameObject* o) {
      for (auto& c : o->components())
        if (c->enabled() && !c->QuietRender()) drawing.push_back(c.get());
      return true;
    });
    S().drawingOf = detail::World::TreeChanges();
  }
  for (Component* c : drawing)
    if (!c->QuietRender()) c->Render(list, cam);
  S().renderer->Render(list, S().clear);
  ++S().rendered;
  S().drewLastFrame = true;
  S().drawOwed = false;
  // Cleared after drawing, so a change marked from inside Render does not by itself ask for
  // another frame.
  detail::World::ClearDirty();
}
}  // namespace

bool Engine::Init(const EngineOptions& options) {
  S().options = options;
  Random::Seed(options.seed);
  // An explicit start time wins even in a window; without one, headless runs get the fixed time.
  if (options.clockStart) Clock::StartAt(*options.clockStart);
  else if (options.headless) Clock::StartAt(Clock::HeadlessStart());
  else Clock::UseRealTime();
  if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);
  if (!options.logLevel.empty() && !Log::SetLevel(options.logLevel)) {
    spdlog::error("Unknown log level \"{}\"", options.logLevel);
    return false;
  }
  return true;
}

const EngineOptions& Engine::Options() { return S().options; }

void Engine::SetRenderer(std::unique_ptr<engine::Renderer> renderer) {
  // Null falls back to the null renderer, so GetRenderer and the frame always have one to use.
  S().renderer = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
  detail::World::MarkDirty();
}

Renderer& Engine::GetRenderer() { return *S().renderer; }

void Engine::AddStartupHook(Phase phase, std::function<void()> hook) {
  (phase == Phase::BeforeFirstScene ? S().before : S().after).push_back(std::move(hook));
}

void Engine::AddFrameHook(std::function<void(int)> hook) { S().frameHooks.push_back(std::move(hook)); }

void Engine::Start() {
  if (S().started) return;
  // Set before the hooks run, so a hook that calls Start again returns at once.
  S().started = true;
  for (auto& h : S().before) detail::World::Safe("start-up hook", h);
  if (!S().options.firstScene.empty()) SceneManager::LoadNow(S().options.firstScene);
  for (auto& h : S().after) detail::World::Safe("start-up hook", h);
  Step();
}

bool Engine::Started() { return S().started; }

void Engine::Step() { StepWithDelta(Time::kHeadlessFrame); }

// The order matters to game code: Update sees this frame's input, and LateUpdate runs after
// routines and tweens have moved things, just before the picture is drawn.
void Engine::StepWithDelta(double seconds) {
  S().drewLastFrame = false;
  Time::BeginFrame(seconds);
  std::vector<InputEvent> events;
  S().renderer->PollEvents(events);
  for (auto& e : events) Input::Feed(std::move(e));
  Input::Dispatch();
  if (Input::QuitRequested()) S().quit = true;
  detail::World::RunStarts();
  detail::World::RunUpdates();
  Routines::ResumeDue();
  Tween::StepAll(Time::deltaTime(), Time::unscaledDeltaTime());
  detail::World::RunLateUpdates();
  if (detail::World::Dirty()) {
    if (!S().options.drawOnlyForPictures) {
      RenderFrame();
    } else {
      // Remembers that the picture is out of date while the dirty flag is cleared for the next
      // frame. SaveScreenshot settles the debt.
      S().drawOwed = true;
      detail::World::ClearDirty();
    }
  }
  int frame = Time::frameCount();
  // Hooks run from a copy, so one may add another without upsetting the loop; the new one is first
  // called next frame.
  auto hooks = S().frameHooks;
  for (auto& h : hooks) detail::World::Safe("frame hook", [&] { h(frame); });
  // Destroys come after the hooks, so objects destroyed during the frame are still there for them,
  // and scene loads follow once those are gone.
  detail::World::ProcessDestroys();
  SceneManager::ProcessPending();
}

void Engine::RunFrames(int n) {
  // Start already steps one frame, so RunFrames(3) on a fresh engine is Start and two more steps.
  if (!S().started) Start(), --n;
  for (int i = 0; i < n && !S().quit; ++i) Step();
}

double Engine::SecondsToNextFrame() {
  constexpr double kFrame = 1.0 / 60;
  // Still moving: whatever drew last frame (an animation, a tween's step)
  // most likely draws again.
  if (S().drewLastFrame || detail::World::Dirty() || Tween::RunningCount() > 0) return kFrame;
  std::optional<double> due = Routines::SecondsUntilDue();
  // With no routine waiting this is 0.25 s. A wait of 0.1 s is kept as it is, and one of 0.005 s
  // is raised to 1/60 s.
  return std::clamp(due.value_or(kIdleTick), kFrame, kIdleTick);
}

void Engine::Run(int maxFrames) {
  using Clock = std::chrono::steady_clock;
  int ran = 0;
  if (!S().started) Start(), ++ran;
  auto last = Clock::now();
  double waited = 0;  // slept on purpose before this frame
  const auto begin = last;
  long long fixed = 0;  // frames stepped since begin, with fixedFrames
  while (!S().quit && (maxFrames <= 0 || ran < maxFrames)) {
    ++ran;
    if (S().options.fixedFrames) {
      StepWithDelta(Time::kHeadlessFrame);
      // Counted from the start of the loop rather than from the last frame, so late frames do not
      // add up to drift. At speed 2, frame 120 is due 120 / 60 / 2 = 1 s after begin.
      auto due = begin + std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double>(double(++fixed) * Time::kHeadlessFrame / S().options.speed));
      // Events cut a wait short; the frame still waits for its time.
      for (auto now = Clock::now(); now < due && !S().quit; now = Clock::now())
        S().renderer->WaitEvents(std::chrono::duration<double>(due - now).count());
      continue;
    }
    auto now = Clock::now();
    // Covers the last step and the wait after it. After a planned wait of 0.2 s up to 0.3 s
    // counts, while a 2 s stall with no planned wait counts as 0.1 s.
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    // A stalled frame (window dragged, debugger) must not jump the game ahead;
    // time the loop chose to wait is game time like any other.
    dt = std::min(dt, 0.1 + waited);
    StepWithDelta(dt);
    // Until the next frame is due, or an event (input, an uncovered window) comes.
    double spent = std::chrono::duration<double>(Clock::now() - now).count();
    // The step's own time comes off the wait: 5 ms of work in a 16.7 ms frame leaves about 11.7
    // ms. A slow step leaves none, and the next frame follows at once.
    waited = std::max(0.0, SecondsToNextFrame() - spent);
    if (waited > 0) S().renderer->WaitEvents(waited);
  }
}

void Engine::Quit() { S().quit = true; }
bool Engine::QuitRequested() { return S().quit; }

namespace {
// Gathers the components before calling any, since a callback may create or destroy objects during
// the walk. Each reference is looked up again before its call, and components that become active
// meanwhile are not called.
template <class F>
void ForEachActiveComponent(const char* what, F call) {
  std::vector<ComponentRef<Component>> all;
  GameObject::VisitLoaded([&](GameObject* o) {
    for (auto& c : o->components())
      if (c->isActiveAndEnabled()) all.push_back(c.get());
    return true;
  });
  for (auto& ref : all)
    if (Component* c = ref.get()) detail::World::Safe(what, [&] { call(c); });
}
}  // namespace

void Engine::SetApplicationPaused(bool paused) {
  if (S().paused == paused) return;
  // Stored before the callbacks, so they already read the new state from IsApplicationPaused, and
  // a nested call with the same value ends at once.
  S().paused = paused;
  ForEachActiveComponent("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
  MessageBroker::Publish(engine::ApplicationPaused{paused});
}

bool Engine::IsApplicationPaused() { return S().paused; }

bool Engine::IsHeadless() { return S().options.headless; }
bool Engine::IsDeveloper() { return S().options.developer; }
bool Engine::IsMuted() { return S().options.mute; }

void Engine::MarkDirty() { detail::World::MarkDirty(); }
bool Engine::Dirty() { return detail::World::Dirty(); }
int Engine::RenderedFrames() { return S().rendered; }

void Engine::SetClearColor(Color c) {
  S().clear = c;
  detail::World::MarkDirty();
}

bool Engine::SaveScreenshot(const std::filesystem::path& png) {
  // With drawOnlyForPictures the last change may still be undrawn. RenderFrame clears the debt, so
  // a second picture of the same frame is not drawn again.
  if (S().drawOwed) RenderFrame();
  return S().renderer->SaveScreenshot(png);
}

void Engine::Reset() {
  SceneManager::Reset();  // destroys every object first
  Routines::Reset();
  Tween::Reset();
  Input::Reset();
  Time::Reset();
  Clock::Reset();
  Templates::Reset();
  Pool::Reset();
  MessageBroker::Reset();
  Camera::Reset();
  RuntimeImages::Reset();
  // Also drops the hooks, the options and the renderer, so a later run must call Init and set its
  // renderer again.
  S() = State{};
  detail::World::MarkDirty();
}

void Engine::Shutdown() {
  // Must come before Reset, which destroys the components being told.
  ForEachActiveComponent("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
  Reset();
}

}  // namespace engine
