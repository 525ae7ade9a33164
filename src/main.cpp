// wobblix: the game. Headless runs (--headless) step fixed 1/60 s frames and
// can write screenshots, which is how tests and bots look at the screens.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/start/VersionLabels.h"
#include "app/prefs/WX_DateTime.h"
#include "game/WX_GameApp.h"
#include "platform/base/Log.h"
#include "platform/core/draw/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "platform/services/SocialNetwork.h"
#include "platform/core/input/InputScript.h"
#include "platform/core/SceneManager.h"
#include "platform/sound/Sound.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/toolkit/Screen.h"
#include "platform/toolkit/ToolkitDemo.h"

namespace {

constexpr const char* kVersion = "0.1.0";

// The window's display went away: what the game has is written and the
// process ends at once, touching nothing of the window again.
[[noreturn]] void EndWithoutDisplay() {
  // std::_Exit runs no destructors and no atexit handlers, so the preferences have to be closed by
  // hand before it.
  engine::PlayerPrefs::Close();
  std::_Exit(1);
}

// Gives main its exit status 2 for refused options and input, so a caller can write "return
// Fail(...)". Status 1 is kept for a renderer that does not start, a lost display or a screenshot
// that was not written.
int Fail(const std::string& message) {
  std::cerr << "wobblix: " << message << "\n";
  return 2;
}

// Writes w and h before the limits are tested, so after a false result they may already hold
// refused values; main quits in that case.
bool ParseWindow(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    std::size_t a = 0, b = 0;
    w = std::stoi(text.substr(0, x), &a);
    h = std::stoi(text.substr(x + 1), &b);
    // a and b count the characters stoi used, which refuses trailing text. "640x960" has x at 3, a
    // = 3 and b = 3 = 7 - 3 - 1, so it passes; "640x960px" leaves b at 3 against 5 and fails.
    return a == x && b == text.size() - x - 1 && w >= 160 && h >= 240 && w <= 8192 && h <= 8192;
  } catch (...) {
    // stoi throws when a side has no digits or does not fit an int.
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Wobblix, a line puzzle game"};
  app.set_version_flag("--version", std::string("wobblix ") + kVersion);

  std::string dataDir, logLevel, window, screenshot, inputFile;
  std::uint64_t seed = 1;
  int frames = 0, stage = 0;
  double speed = 1;
  bool headless = false, mute = false, developer = false;
  std::vector<std::string> shotsAt;

  app.add_option("--data-dir", dataDir, "Folder for the player's data (default: $XDG_DATA_HOME/wobblix)");
  std::string seedText;
  app.add_option("--seed", seedText, "Seed of the random generator (0 to 2^64-1)");
  app.add_option("--log-level", logLevel, "trace, debug, info, warn, error, critical or off")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "critical", "off"}));
  app.add_flag("--headless", headless, "No window: fixed 1/60 s frames as fast as possible");
  // The range starts at 1, so a frames value of 0 can only mean that the option was not given.
  app.add_option("--frames", frames, "Run this many frames, then quit (headless default: 60)")
      ->check(CLI::Range(1, 100000000));
  app.add_option("--screenshot", screenshot, "Write a PNG of the screen after the last frame");
  app.add_option("--screenshot-at", shotsAt, "FRAME:FILE, write a PNG after that frame (repeatable)");
  app.add_option("--input", inputFile, "Scripted pointer and key events by frame")->check(CLI::ExistingFile);
  app.add_option("--speed", speed, "With --input in a window: game time runs N times the clock (default 1)")
      ->check(CLI::Range(1.0, 1000.0));
  app.add_option("--stage", stage, "Enter stage N straight after start-up")->check(CLI::Range(1, 100000));
  app.add_option("--window", window, "Window size WxH (default 640x960)");
  app.add_flag("--mute", mute, "No sound");
  app.add_flag("--developer", developer, "Debug behaviours, cheat and undo keys");
  bool block = false;
  int blockStage = 0;
  app.add_flag("--block", block, "Testing aid: start in the block puzzle's map");
  app.add_option("--block-stage", blockStage, "Testing aid: start block stage N from the block map")
      ->check(CLI::Range(1, 100000));
  std::string scene, clock, friends;
  app.add_option("--friends", friends, "Social profile file: play logged in with its player and friends")
      ->check(CLI::ExistingFile);
  app.add_option("--clock", clock, "Start of the game clock, UTC (YYYY-MM-DDTHH:MM:SS); headless default 2026-01-05T12:00:00");
  app.add_option("--scene", scene, "Testing aid: start in this scene instead of the title (\"ToolkitDemo\")");

  try {
    // Help and version requests are themselves ParseErrors in CLI11, so their handlers must stay
    // ahead of the general one, or --help would end as a failure with status 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return Fail(e.what());
  }

  if (!seedText.empty()) {
    // stoull would take "-1" as 2^64-1.
    bool ok = seedText.find_first_not_of("0123456789") == std::string::npos;
    try {
      // Digits alone can still be too large: 18446744073709551616 makes stoull throw, and the
      // handler turns that into the same refusal as a stray letter.
      if (ok) seed = std::stoull(seedText);
    } catch (...) {
      ok = false;
    }
    if (!ok) return Fail("--seed wants a whole number from 0 up (got \"" + seedText + "\")");
  }

  engine::EngineOptions opts;
  opts.headless = headless;
  opts.seed = seed;
  opts.dataDir = dataDir;
  opts.logLevel = logLevel;
  opts.mute = mute;
  opts.developer = developer;
  opts.stage = stage;
  if (!scene.empty()) opts.firstScene = WX_GameApp::FirstScene(scene);
  // --block-stage is enough by itself; with --block alone, BlockEntry receives 0, which the
  // option's own range never lets a user type.
  if (block || blockStage > 0) {
    if (!scene.empty()) return Fail("--block and --block-stage choose the first scene: drop --scene");
    opts.firstScene = WX_GameApp::BlockEntry(blockStage);
  }
  opts.socialProfile = friends;
  if (!friends.empty() && !engine::ReadSocialProfile(friends))
    return Fail("--friends: \"" + friends + "\" is not a social profile (see the log)");
  if (!clock.empty()) {
    auto start = WX_DateTime::Parse(clock);
    if (!start) return Fail("--clock wants an ISO 8601 UTC time, like 2026-01-05T12:00:00Z (got \"" + clock + "\")");
    opts.clockStart = start->ToTimePoint();
  }
  // The size is parsed straight into the options, so without --window their defaults stay as they
  // are.
  if (!window.empty() && !ParseWindow(window, opts.windowW, opts.windowH))
    return Fail("--window wants WxH, like 640x960 (got \"" + window + "\")");

  std::map<int, std::vector<std::string>> shots;
  for (const std::string& s : shotsAt) {
    auto colon = s.find(':');
    int frame = 0;
    try {
      std::size_t used = 0;
      frame = colon == std::string::npos ? 0 : std::stoi(s.substr(0, colon), &used);
      // The number must end exactly at the first colon. "120:a.png" gives colon 3, used 3 and
      // frame 120; "12a:a.png" stops at used 2 and is refused. With no colon, used stays 0 and
      // differs from npos, so frame is 0 too.
      if (used != colon) frame = 0;
    } catch (...) {
      frame = 0;
    }
    // The frame test comes first because a missing colon makes colon + 1 wrap round to 0, which
    // the length test alone would let through.
    if (frame < 1 || colon + 1 >= s.size()) return Fail("--screenshot-at wants FRAME:FILE (got \"" + s + "\")");
    // Repeating a frame number adds another file for that frame instead of replacing the earlier
    // one.
    shots[frame].push_back(s.substr(colon + 1));
  }

  std::vector<engine::ScriptedEvent> script;
  if (!inputFile.empty()) {
    std::string error;
    if (!engine::InputScript::Load(inputFile, script, error)) return Fail("--input: " + error);
  }
  // Has to be worked out before the script is moved into InputScript below, while empty() still
  // tells whether there is one.
  opts.fixedFrames = !headless && !script.empty();
  opts.speed = speed;

  // Headless runs never want a display or a sound card, only their picture.
  if (headless) {
    // The last argument 0 keeps a driver already set in the environment. SDL reads these variables
    // when its video and audio start, so they are set ahead of the engine, renderer and sound.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  if (!engine::Engine::Init(opts)) return Fail("bad --log-level");

  engine::RenderConfig rc;
  rc.headless = headless;
  rc.windowWidth = opts.windowW;
  rc.windowHeight = opts.windowH;
  // Registered before the backend is created, so the handler is already in place during start-up.
  engine::RenderBackend::OnDisplayLost(&EndWithoutDisplay);
  auto renderer = engine::BackendRenderer::Create(rc);
  if (!renderer) {
    std::cerr << "wobblix: the renderer could not start (see the log)\n";
    return 1;
  }
  engine::Engine::SetRenderer(std::move(renderer));
  // The window is the device screen, all of it safe: a desktop has no notch.
  if (!headless) engine::Screen::SetSize(opts.windowW, opts.windowH);
  engine::Sound::Init(mute, headless);

  TextVersion::ApplicationVersion = kVersion;
  WX_GameApp::Install();
  engine::RegisterToolkitDemo();
  if (!scene.empty()) {
    // Looks up the name as typed, not the one FirstScene returned, and does so after Install and
    // RegisterToolkitDemo have run.
    if (!engine::SceneManager::IsRegistered(scene)) return Fail("--scene: no scene named \"" + scene + "\"");
  }

  if (!script.empty()) engine::InputScript::Install(std::move(script));
  bool shotFailed = false;
  if (!shots.empty()) {
    // The hook holds references to locals of main, which stay alive through the run. A failed
    // write is only noted, so the remaining frames and shots still go ahead and the exit status
    // becomes 1 at the end.
    engine::Engine::AddFrameHook([&shots, &shotFailed](int frame) {
      auto it = shots.find(frame);
      if (it == shots.end()) return;
      for (const std::string& file : it->second)
        if (!engine::Engine::SaveScreenshot(file)) {
          spdlog::error("Could not write the screenshot {}", file);
          shotFailed = true;
        }
    });
  }

  // A windowed run keeps 0 and passes it on to Run.
  if (headless && frames == 0) frames = 60;
  if (headless) engine::Engine::RunFrames(frames);
  else engine::Engine::Run(frames);

  int rc2 = shotFailed ? 1 : 0;
  // Taken before Shutdown, while the engine still has its renderer.
  if (!screenshot.empty() && !engine::Engine::SaveScreenshot(screenshot)) {
    spdlog::error("Could not write the screenshot {}", screenshot);
    rc2 = 1;
  }
  engine::Engine::Shutdown();
  engine::Sound::Shutdown();
  return rc2;
}
