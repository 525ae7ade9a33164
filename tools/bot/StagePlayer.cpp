/*
 * Runs stages in child processes, several at a time, and gathers a StageRun from each. PlayMany
 * forks through Spawn; the child plays one run, writes it as text from StageRun::Serialize into a
 * pipe and exits, and the parent collects that text until the pipe closes, when Collect parses it
 * and reaps the child. A crash of the game thus costs one run and is reported as a problem in it.
 * PlayHere does the playing in the calling process, where it starts and shuts down the engine
 * around PlayStage.
 */
#include "StagePlayer.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <sstream>

#include "BlockPlay.h"
#include "BoosterPlay.h"
#include "StageDriver.h"
#include "game/WX_GameApp.h"
#include "platform/core/Engine.h"
#include "platform/sound/Sound.h"
#include "stage/WX_GamePlay.h"

namespace bot {

namespace fs = std::filesystem;

// Processor time of the whole process, all threads together, so time spent waiting does not count.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

namespace {

// Start-up, title, map and the stage's opening slides.
constexpr double kOpenLimitSeconds = 120;

// One stage from the program's start-up with --stage to its result.
StageRun PlayStage(const PlayOptions& o) {
  StageRun run;
  run.stage = o.stage;
  run.seed = o.seed;
  // The seed is spread by an unsigned multiplication that may wrap, which is well defined. The
  // same seed gives the same generator, and neighbouring seeds start far apart.
  std::mt19937_64 rng(o.seed * 0x9e3779b97f4a7c15ull + 0x5eedb07ull);
  StageDriver d(o, run, rng, [] { engine::Engine::Step(); });
  // On failure Open has already put the reason into run.problems; opened stays false.
  if (!d.Open(o.stage, kOpenLimitSeconds)) return run;
  run.opened = true;
  // Both clocks start once the board is open, so the play figures leave out start-up, and they are
  // read again before the end parade.
  const double cpuFrom = CpuSeconds(), simFrom = d.Now();
  if (o.boosters) run.boostersUsed = UseEachBooster(DriverFor(d, o.turnLimitSeconds));
  while (!d.Ended()) {
    // A maxMoves of 0 or less sets no limit. Only committed lines raise run.moves, so lesson
    // presses and redrawn lines do not use it up.
    if (o.maxMoves > 0 && run.moves >= o.maxMoves) break;
    if (!d.Turn()) break;
  }
  run.playCpuSeconds = CpuSeconds() - cpuFrom;
  run.playSimulatedSeconds = d.Now() - simFrom;
  run.movesLeft = d.MovesLeft();
  // Read before Finish as well, because the game object may be gone afterwards; the later reading
  // replaces it only when there still is one.
  run.score = d.Score();
  // Whatever runs after the last turn (the end parade on a clear) plays out,
  // so the score is the final one.
  if (d.Ended()) d.Finish();
  if (WX_GamePlay::Instance()) run.score = d.Score();
  run.simulatedSeconds = d.Now();
  return run;
}

// The record is read back line by line, so a line break inside a message would cut it in two.
std::string OneLine(std::string s) {
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

}  // namespace

// Writes one "key value" line per field, and Parse must know the same keys. Lists repeat their key
// once per entry, which keeps their order.
std::string StageRun::Serialize() const {
  std::ostringstream o;
  // The default of 6 digits would turn a score of 1234567 into 1.23457e+06 and lose its end.
  o.precision(15);
  o << "stage " << stage << "\nseed " << seed << "\nopened " << opened << "\nended " << ended << "\nwon " << won
    << "\nstars " << stars << "\nmoves " << moves << "\nboosters " << boostersUsed << "\nmovesLeft " << movesLeft
    << "\nscore " << score << "\nresult " << resultCode
    << "\nlongestTurn " << longestTurnSeconds << "\nsimulated " << simulatedSeconds << "\nplayCpu " << playCpuSeconds
    << "\nplaySimulated " << playSimulatedSeconds << "\n";
  for (const auto& p : problems) o << "problem " << OneLine(p) << "\n";
  for (const auto& n : notes) o << "note " << OneLine(n) << "\n";
  for (const auto& t : turns) o << "turn " << t.score << " " << t.goalsMet << " " << t.collected << "\n";
  return o.str();
}

// Splits each line at its first space: "turn 1200 1 5" gives the key turn and the value "1200 1
// 5". Unknown keys and lines without a space are ignored, and fields that are absent keep their
// defaults, so an empty text gives a default StageRun.
StageRun StageRun::Parse(const std::string& text) {
  StageRun r;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    auto sp = line.find(' ');
    if (sp == std::string::npos) continue;
    std::string k = line.substr(0, sp), v = line.substr(sp + 1);
    std::istringstream vs(v);
    if (k == "stage") vs >> r.stage;
    else if (k == "seed") vs >> r.seed;
    else if (k == "opened") vs >> r.opened;
    else if (k == "ended") vs >> r.ended;
    else if (k == "won") vs >> r.won;
    else if (k == "stars") vs >> r.stars;
    else if (k == "moves") vs >> r.moves;
    else if (k == "boosters") vs >> r.boostersUsed;
    else if (k == "movesLeft") vs >> r.movesLeft;
    else if (k == "score") vs >> r.score;
    else if (k == "result") vs >> r.resultCode;
    else if (k == "longestTurn") vs >> r.longestTurnSeconds;
    else if (k == "simulated") vs >> r.simulatedSeconds;
    else if (k == "playCpu") vs >> r.playCpuSeconds;
    else if (k == "playSimulated") vs >> r.playSimulatedSeconds;
    else if (k == "problem") r.problems.push_back(v);
    else if (k == "note") r.notes.push_back(v);
    else if (k == "turn") {
      TurnMark t;
      vs >> t.score >> t.goalsMet >> t.collected;
      r.turns.push_back(t);
    }
  }
  return r;
}

StageRun StagePlayer::PlayHere(const PlayOptions& options) {
  // Each run has a data folder of its own: a fresh guest player.
  std::error_code ec;
  fs::path data = fs::temp_directory_path(ec) /
                  ("wobblix-bot-" + std::to_string(::getpid()) + "-" + std::to_string(options.stage));
  // Process numbers are reused, so a folder left by an earlier run could carry its progress into
  // this one.
  fs::remove_all(data, ec);
  fs::create_directories(data, ec);

  // The last argument 0 keeps a value that is already set, so a driver chosen in the environment
  // wins.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::EngineOptions eo;
  eo.headless = true;
  eo.seed = options.seed;
  eo.dataDir = data;
  eo.logLevel = "error";
  eo.mute = true;
  eo.drawOnlyForPictures = true;
  eo.stage = options.stage;
  engine::Engine::Init(eo);
  engine::Sound::Init(true);
  WX_GameApp::Install();
  engine::Engine::Start();

  // The run has to be complete before the shutdown, as PlayStage reads score and moves from the
  // live game.
  StageRun run = PlayStage(options);

  engine::Engine::Shutdown();
  engine::Sound::Shutdown();
  fs::remove_all(data, ec);
  return run;
}

StageRun StagePlayer::Play(const PlayOptions& options) {
  StageRun out;
  // PlayMany returns only after its children are collected, so the callback may write to the local
  // result.
  PlayMany({options}, 1, [&](const StageRun& r) { out = r; });
  return out;
}

namespace {

struct Child {
  pid_t pid = -1;
  int fd = -1;
  PlayOptions options;
  std::string text;
};

// Called once the pipe has ended. Waiting for this one pid reaps it and gives its own processor
// time, start-up included.
StageRun Collect(Child& c) {
  close(c.fd);
  int status = 0;
  rusage usage{};
  wait4(c.pid, &status, 0, &usage);
  StageRun run = StageRun::Parse(c.text);
  run.profile = c.options.profile;
  // Taken from the options, because a child that crashed sent no text and the parsed run would not
  // say which stage it was.
  run.stage = c.options.stage;
  run.seed = c.options.seed;
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  std::string head = "stage " + std::to_string(run.stage) + " seed " + std::to_string(run.seed) + ": ";
  if (WIFSIGNALED(status))
    run.problems.push_back(head + "the game crashed (signal " + std::to_string(WTERMSIG(status)) + ")");
  else if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
    run.problems.push_back(head + "the game exited with " + std::to_string(WEXITSTATUS(status)));
  return run;
}

bool Spawn(const PlayOptions& options, Child& c) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  // Output still buffered at the fork would be copied into the child and could be printed twice.
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    close(fds[0]);
    std::string text = (options.block ? PlayBlockHere(options) : StagePlayer::PlayHere(options)).Serialize();
    const char* p = text.data();
    std::size_t left = text.size();
    // A write may take only part of the text, so the rest is offered again from where it stopped.
    while (left > 0) {
      ssize_t n = write(fds[1], p, left);
      if (n <= 0) break;
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    close(fds[1]);
    // Nothing of the parent's state is torn down twice.
    _exit(0);
  }
  // The parent must give up its copy of the write end: while it is open, read would never report
  // the end of the pipe. Closing it here also keeps children forked later from inheriting it.
  close(fds[1]);
  c.pid = pid;
  c.fd = fds[0];
  c.options = options;
  c.text.clear();
  return true;
}

}  // namespace

// Calls done once per finished run in the order they end, which need not be the order of runs. A
// run that cannot be started is reported at once and does not hold up the others.
void StagePlayer::PlayMany(const std::vector<PlayOptions>& runs, int jobs,
                           const std::function<void(const StageRun&)>& done) {
  jobs = std::max(1, jobs);
  std::vector<Child> live;
  std::size_t next = 0;
  while (next < runs.size() || !live.empty()) {
    while (next < runs.size() && static_cast<int>(live.size()) < jobs) {
      Child c;
      if (!Spawn(runs[next], c)) {
        StageRun r;
        r.profile = runs[next].profile;
        r.stage = runs[next].stage;
        r.seed = runs[next].seed;
        r.problems.push_back("could not start a run: " + std::string(std::strerror(errno)));
        done(r);
      } else {
        live.push_back(std::move(c));
      }
      ++next;
    }
    if (live.empty()) continue;
    std::vector<pollfd> fds;
    for (const Child& c : live) fds.push_back({c.fd, POLLIN, 0});
    // An interrupted poll leaves revents at the 0 set above, so that pass reads nothing and the
    // loop polls again.
    if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
    // Going backwards lets a finished child be erased without shifting those still to be visited,
    // so fds[i] and live[i] keep matching.
    for (std::size_t i = live.size(); i-- > 0;) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
      // One read per child and pass, so 10000 bytes take at least three. Data left in a closed
      // pipe is still delivered first; only then does read return 0 and the child get collected.
      ssize_t n = read(live[i].fd, buf, sizeof buf);
      if (n > 0) {
        live[i].text.append(buf, static_cast<std::size_t>(n));
        continue;
      }
      done(Collect(live[i]));
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

}  // namespace bot
