#pragma once
// The main loop. A frame: input dispatch, Start/Update, routines whose wait
// is over, tweens, LateUpdate, render, then destroys and scene loads.
//
// Start-up runs in four phases: hooks before the first scene, the first
// scene's creation, hooks after it, then the first frame.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/draw/Renderer.h"

namespace engine {

struct EngineOptions {
  bool headless = true;
  int windowW = 640, windowH = 960;
  std::uint64_t seed = 1;
  std::filesystem::path dataDir;  // empty: the default data folder
  std::string logLevel;           // empty: leave as is
  bool mute = false;
  bool developer = false;
  std::string firstScene = "Loader";
  int stage = 0;  // --stage: enter this stage after start-up (0: none)
  // --clock: the game clock's start. Unset: a fixed time headless, the real
  // UTC time in the window.
  std::optional<std::chrono::system_clock::time_point> clockStart;
  // --friends: the social profile to log in with (empty: the setting
  // "social_profile", else guest play).
  std::filesystem::path socialProfile;
  // A window that plays an input script steps 1/60 s frames, as headless
  // runs do, at the clock's pace: the script's frames are the same moments
  // of game time in both, so a session rehearsed headless replays alike.
  bool fixedFrames = false;
  // With fixedFrames, game time runs this many times the clock (a long
  // scripted session measured in less time).
  double speed = 1;
  // A run nobody watches (a bot's): a changed frame is drawn only when its
  // picture is taken (SaveScreenshot), not walked into a list nobody reads.
  bool drawOnlyForPictures = false;
};

enum class Phase { BeforeFirstScene, AfterFirstScene };

// Published on the MessageBroker when the application pauses or resumes.
struct ApplicationPaused {
  bool paused = false;
};

class Engine {
 public:
  // Seeds the generator, sets the log level and the data folder. False (and
  // a log line) for a bad log level; everything else still applies.
  static bool Init(const EngineOptions& options);
  static const EngineOptions& Options();
  // Null renderer unless one is set (the program sets the SDL one).
  static void SetRenderer(std::unique_ptr<engine::Renderer> renderer);
  static engine::Renderer& GetRenderer();

  static void AddStartupHook(Phase phase, std::function<void()> hook);
  // Called after each frame's render with the frame number (screenshots).
  static void AddFrameHook(std::function<void(int frame)> hook);

  // The four start-up phases; the last is the first frame.
  static void Start();
  static bool Started();
  // One frame; headless frames last 1/60 s.
  static void Step();
  static void StepWithDelta(double seconds);
  static void RunFrames(int n);
  // The window loop at real frame times, until Quit, the window closes or
  // maxFrames have run (0: no limit). Between frames it waits on events
  // until the next frame is due (SecondsToNextFrame), so a still screen
  // costs almost nothing. With fixedFrames, every frame is 1/60 s, one
  // every 1/60 s / speed of real time (at once while behind).
  static void Run(int maxFrames = 0);
  // 1/60 s while something moves or drew last frame; else until the first
  // routine's wait ends, at most kIdleTick (so Updates that poll still run).
  static double SecondsToNextFrame();
  static constexpr double kIdleTick = 0.25;
  static void Quit();
  static bool QuitRequested();

  // Tells every active component (OnApplicationPause) and the broker; a
  // repeated state is not announced again.
  static void SetApplicationPaused(bool paused);
  static bool IsApplicationPaused();

  static bool IsHeadless();
  static bool IsDeveloper();
  static bool IsMuted();

  // Something on screen changed or moves; the window redraws only then.
  static void MarkDirty();
  static bool Dirty();
  // Frames drawn; with drawOnlyForPictures, only those whose picture was taken.
  static int RenderedFrames();
  static void SetClearColor(Color c);
  static bool SaveScreenshot(const std::filesystem::path& png);

  // Tests: destroy every object and clear every registry and static state.
  static void Reset();
  // The end of a run: OnApplicationQuit on every active component, then Reset.
  static void Shutdown();
};

}  // namespace engine
