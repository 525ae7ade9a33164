// module: promotion worldmap stage app board social economy game services
// Pictures that claim 16,000 x 16,000 px in a few hundred bytes, met by the
// whole game logged in: every picture of the profile (the player's and the
// friends', copied into the picture cache when first asked for) and those
// already in the cache, the banner's icon, the more-games tile and the video
// promotion's two films, served by a promotion server on this machine; a
// second launch shows the films from the cache. Frames are drawn by the
// headless game's software renderer. Each session runs in a child process
// of its own (the game's state is static, and the peak resident set is the
// child's) and reports its slowest frame and its peak resident set. The
// same session with pictures that fit is the baseline; BM_RefusedAtTheHeader
// is one refusal alone, as the cache's copy makes it on the game thread.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <spdlog/sinks/base_sink.h>

#include "platform/core/draw/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TestPictures.h"
#include "platform/render/PictureDecode.h"
#include "platform/stores/TempDataDir.h"
#include "promotion/BannerPromotion.h"
#include "promotion/PromotionScene.h"
#include "promotion/PromotionServer.h"
#include "services/crosspromo/CacheManager.h"
#include "services/crosspromo/CrossPromo.h"
#include "services/moregame/MoreGameMng.h"
#include "social/SocialFixture.h"
#include "social/WX_BufferManager.h"
#include "worldmap/MapGame.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The wall time of every frame, from one frame's hook to the next: the
// session's own waits between frames are left out, what a frame does after
// its hook (destroys, scene loads) is counted with it. Each frame is kept
// with its launch and whether the map had settled.
class FrameTimes {
 public:
  struct Frame {
    double ms;
    int launch, number;
    bool onMap;
  };
  // After a launch's start-up and first frame, which took `startMs`.
  void Install(double startMs) {
    ++launch_;
    number_ = 0;
    onMap_ = false;
    Add(startMs);
    engine::Engine::AddFrameHook([this](int) {
      const auto now = Clock::now();
      Add(Ms(now - last_));
      last_ = now;
    });
    last_ = Clock::now();
  }
  // Back in the session's hands after frames.
  void Tail() {
    const auto now = Clock::now();
    if (!frames_.empty()) frames_.back().ms += Ms(now - last_);
    last_ = now;
  }
  // After a wait of the session's own: the next frame starts now.
  void Resume() { last_ = Clock::now(); }
  void MapSettled() { onMap_ = true; }
  const std::vector<Frame>& frames() const { return frames_; }

 private:
  void Add(double ms) { frames_.push_back({ms, launch_, ++number_, onMap_}); }
  std::vector<Frame> frames_;
  Clock::time_point last_;
  int launch_ = 0, number_ = 0;
  bool onMap_ = false;
};

// Counts the log lines that say a picture was not taken.
class Refusals : public spdlog::sinks::base_sink<std::mutex> {
 public:
  int copied = 0, cached = 0;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    const std::string_view text(msg.payload.data(), msg.payload.size());
    copied += text.find("friend's picture") != text.npos && text.find("not taken") != text.npos;
    cached += text.find("cached picture is no readable") != text.npos;
  }
  void flush_() override {}
};

struct Result {
  int frames = 0;
  int friendsRefused = 0, cachedRefused = 0;
  FrameTimes::Frame slowest{}, slowestOnMap{};
  int over100 = 0;
  double peakMiB = 0;
  char error[200] = {};
};

// Frames 4 ms of real time apart until pred holds: the server answers in
// real time, not in game time.
bool Until(MapGame& game, FrameTimes& t, const std::function<bool()>& pred, double seconds = 40) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    if (pred()) return true;
    std::this_thread::sleep_for(4ms);
    t.Resume();
    game.eng().Step();
    t.Tail();
  }
  return pred();
}

Brindleplay::CrossPromo::CrossPromo* Panel() {
  auto* go = engine::GameObject::Find(PromotionScene::VideoPanel);
  return go ? go->GetComponent<Brindleplay::CrossPromo::CrossPromo>() : nullptr;
}

// The video promotion's kept films (its lists are kept beside them).
int CachedFilms() {
  std::error_code ec;
  int n = 0;
  for (const auto& e : fs::directory_iterator(fs::path(Brinndleplay::CrossPromo::Util::CacheManager::Path()), ec))
    n += e.path().extension() == ".gif";
  return n;
}

// The more-games tile's picture, once the list has come.
bool TilePicture() {
  const auto& list = BR::MoreGame::MoreGameMng::Instance()->CollectionInfo().Value();
  return list && !list->empty() && list->front()->Sprite().Value();
}

bool Decoding() {
  auto* pictures = WX_BufferManager::FindInstance();
  return pictures && pictures->Decoding() > 0;
}

// The test profile, every picture a bomb or the profile's own.
fs::path WriteProfile(const fs::path& dir, bool bombs) {
  std::ifstream in(social_test::RepoProfile());
  nlohmann::json profile = nlohmann::json::parse(in);
  const fs::path pics = social_test::RepoProfile().parent_path();
  auto picture = [&](nlohmann::json& who) {
    if (bombs) who["picture"] = "bomb.jpg";
    else if (who.contains("picture")) who["picture"] = (pics / who["picture"].get<std::string>()).string();
  };
  picture(profile);
  for (auto& f : profile["friends"]) picture(f);
  if (bombs) std::ofstream(dir / "bomb.jpg", std::ios::binary) << engine::test::JpegBomb(16000, 16000);
  std::ofstream(dir / "profile.json") << profile.dump();
  return dir / "profile.json";
}

std::string Session(bool bombs, Result& r) {
  // The game's log stays out of the benchmark's table; the refusals are counted.
  for (auto& sink : spdlog::default_logger()->sinks()) sink->set_level(spdlog::level::off);
  TempDataDir dir;
  // The art rasterised afresh, then kept for the second launch.
  setenv("XDG_CACHE_HOME", (dir.Path() / "cache").c_str(), 1);
  const fs::path data = dir.Path() / "data";
  fs::create_directories(data);
  MakeReturningPlayer(data);
  const fs::path profile = WriteProfile(dir.Path(), bombs);
  promotion_test::Promotion promo;
  if (bombs) {
    const std::string bomb = engine::test::JpegBomb(16000, 16000);
    for (const char* path : {"/more/img/7.jpg", "/banner/icon.png", "/banner/big.png", "/promo/fizz.gif", "/promo/buzz.gif"})
      promo.server.Set(path, {200, bomb});
    // Pictures an earlier copy left in the cache, read where faces show.
    std::ifstream in(profile);
    const nlohmann::json p = nlohmann::json::parse(in);
    std::ofstream(data / ("__" + p["id"].get<std::string>()), std::ios::binary) << bomb;
    for (const auto& f : p["friends"])
      std::ofstream(data / ("__" + f["id"].get<std::string>()), std::ios::binary) << bomb;
  }
  promotion_test::WriteSettings(data, promo.Settings());
  auto refusals = std::make_shared<Refusals>();
  spdlog::default_logger()->sinks().push_back(refusals);
  FrameTimes times;
  auto launch = [&](const std::function<std::string(MapGame&)>& play) {
    const auto start = Clock::now();
    MapGame game(data, 1, profile);
    // Frames drawn as the game draws them headless, into its 640x960 screen.
    engine::Engine::SetRenderer(engine::BackendRenderer::Create({}));
    times.Install(Ms(Clock::now() - start));
    if (!game.StepUntilMapSettled()) return std::string("the map did not settle");
    times.Tail();
    times.MapSettled();
    return play(game);
  };

  // The first launch fetches everything and keeps the films.
  std::string error = launch([&](MapGame& game) -> std::string {
    auto* more = BR::MoreGame::MoreGameMng::Instance();
    auto* banner = NewCrosspromotionManager::Instance();
    auto asked = [&](const char* p) {
      const auto paths = promo.server.Paths();
      return std::count(paths.begin(), paths.end(), p);
    };
    const bool done = Until(game, times, [&] {
      const bool tile = bombs ? more->Refused(7) && more->Outstanding() == 0 : TilePicture();
      const bool icon = asked("/banner/icon.png") == 1 && banner->Outstanding() == 0 &&
                        banner->isCrossPromotionSuceess != bombs;
      return tile && icon && CachedFilms() == 2 && !Decoding();
    });
    if (!done) return "the first launch's pictures did not come";
    if (bombs && TilePicture()) return "the more-games picture was taken";
    return {};
  });
  if (!error.empty()) return error;

  // The second shows the films from the cache, their posters read there.
  error = launch([&](MapGame& game) -> std::string {
    game.FinishQueue();
    times.Tail();
    if (!Until(game, times, [] { return Panel() && Panel()->Visible() && !Decoding(); }))
      return "the film's panel did not show";
    // The poster, when there is one, comes off the frame after the panel.
    Until(game, times, [] { return Panel()->_videoPlayer->poster().has_value(); }, 1);
    if (Panel()->_videoPlayer->poster().has_value() == bombs) return bombs ? "a film's poster was taken" : "no poster";
    return {};
  });
  if (!error.empty()) return error;

  r.friendsRefused = refusals->copied;
  r.cachedRefused = refusals->cached;
  if (bombs && (r.friendsRefused == 0 || r.cachedRefused == 0)) return "the friends' pictures were not refused";
  const auto& frames = times.frames();
  auto slower = [](const FrameTimes::Frame& a, const FrameTimes::Frame& b) { return a.ms < b.ms; };
  r.frames = int(frames.size());
  r.slowest = *std::max_element(frames.begin(), frames.end(), slower);
  for (const auto& f : frames) {
    r.over100 += f.ms > 100;
    if (f.onMap && f.ms > r.slowestOnMap.ms) r.slowestOnMap = f;
  }
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  r.peakMiB = double(u.ru_maxrss) / 1024;
  return {};
}

// One session in a child process; its result comes back through a pipe.
Result InChild(bool bombs) {
  int fds[2];
  Result r;
  if (pipe(fds) != 0) {
    std::snprintf(r.error, sizeof r.error, "no pipe");
    return r;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    Result mine;
    const std::string error = Session(bombs, mine);
    std::snprintf(mine.error, sizeof mine.error, "%s", error.c_str());
    (void)!write(fds[1], &mine, sizeof mine);
    _exit(0);
  }
  close(fds[1]);
  const bool read_ = read(fds[0], &r, sizeof r) == ssize_t(sizeof r);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!read_) std::snprintf(r.error, sizeof r.error, "the session's process ended with no result (status %d)", status);
  return r;
}

// Each repetition is one session; where its slowest frames fell is told on
// stderr by launch (1: fetched, 2: from the cache) and frame number.
void Sessions(benchmark::State& state, bool bombs) {
  for (auto _ : state) {
    const Result r = InChild(bombs);
    if (r.error[0]) {
      state.SkipWithError(r.error);
      return;
    }
    std::fprintf(stderr,
                 "%s: slowest frame %.1f ms (launch %d, frame %d%s), on the map %.1f ms (launch %d, frame %d); "
                 "friends' pictures refused at the copy %d, in the cache %d\n",
                 bombs ? "bombs" : "pictures that fit", r.slowest.ms, r.slowest.launch, r.slowest.number,
                 r.slowest.onMap ? "" : ", before the map settled", r.slowestOnMap.ms, r.slowestOnMap.launch,
                 r.slowestOnMap.number, r.friendsRefused, r.cachedRefused);
    state.counters["frames"] = r.frames;
    state.counters["slowest_ms"] = r.slowest.ms;
    state.counters["on_map_slowest_ms"] = r.slowestOnMap.ms;
    state.counters["over_100ms"] = r.over100;
    state.counters["peak_MiB"] = r.peakMiB;
  }
}

void BM_PictureBombsRefused(benchmark::State& state) { Sessions(state, true); }
void BM_PicturesThatFit(benchmark::State& state) { Sessions(state, false); }
BENCHMARK(BM_PictureBombsRefused)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
BENCHMARK(BM_PicturesThatFit)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

void BM_RefusedAtTheHeader(benchmark::State& state) {
  const std::string bomb = engine::test::JpegBomb(16000, 16000);
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(bomb.data()), bomb.size());
  for (auto _ : state) {
    auto pixels = engine::DecodePngOrJpeg(bytes, WX_BufferManager::kMaxSide);
    if (pixels) state.SkipWithError("the bomb was decoded");
    benchmark::DoNotOptimize(pixels);
  }
  state.counters["bytes"] = double(bomb.size());
}
BENCHMARK(BM_RefusedAtTheHeader)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
