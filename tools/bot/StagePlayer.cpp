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

#include "BoardCheck.h"
#include "BoosterPlay.h"
#include "LineSearch.h"
#include "app/WX_GameApp.h"
#include "app/WX_Utils.h"
#include "board/WX_BoardStage.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "platform/core/BoxCollider.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/sound/Sound.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GamePlay.h"
#include "stage/WX_GameScoreManager.h"
#include "stage/WX_StageRules.h"

namespace bot {

namespace fs = std::filesystem;
using D = WX_GamePlayDatas;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Start-up, title, map and the stage's opening slides.
constexpr double kOpenLimitSeconds = 120;
// The end parade and the result slides after the last turn.
constexpr double kFinishLimitSeconds = 120;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

bool Holds(const char* lock) {
  const auto& l = WX_JubbetTouchManager::touchIDList;
  return std::find(l.begin(), l.end(), lock) != l.end();
}

std::string Locks() {
  std::string out;
  for (const auto& l : WX_JubbetTouchManager::touchIDList) out += (out.empty() ? "" : ",") + l;
  return out;
}

class Session {
 public:
  explicit Session(const PlayOptions& o) : o_(o), rng_(o.seed * 0x9e3779b97f4a7c15ull + 0x5eedb07ull) {
    run_.stage = o.stage;
    run_.seed = o.seed;
  }

  StageRun Play() {
    if (!Open()) return run_;
    run_.opened = true;
    const double cpuFrom = CpuSeconds(), simFrom = simulated_;
    if (o_.boosters) UseBoosters();
    while (!Ended()) {
      if (o_.maxMoves > 0 && run_.moves >= o_.maxMoves) break;
      if (!Turn()) break;
    }
    run_.playCpuSeconds = CpuSeconds() - cpuFrom;
    run_.playSimulatedSeconds = simulated_ - simFrom;
    run_.movesLeft = MovesLeft();
    if (Ended()) Finish();
    if (game()->mWX_GameScoreManager) run_.score = game()->mWX_GameScoreManager->CurrentScore();
    run_.resultCode = D::Is_Success_GamePlay;
    run_.simulatedSeconds = simulated_;
    return run_;
  }

 private:
  WX_GamePlay* game() const { return WX_GamePlay::Instance(); }
  WX_BoardStage* board() const { return game() ? game()->mBoard : nullptr; }
  int MovesLeft() const { return game()->mWX_GameMoveManager ? game()->mWX_GameMoveManager->CurrentMoves : 0; }

  void Step() {
    engine::Engine::Step();
    simulated_ += kFrame;
  }

  std::string Head() const {
    return "stage " + std::to_string(o_.stage) + " seed " + std::to_string(o_.seed) + " move " +
           std::to_string(move_) + ": ";
  }
  // Worth a look, but no broken expectation of a turn.
  void Note(const std::string& what) { run_.notes.push_back(Head() + what); }
  void Problem(const std::string& what) { run_.problems.push_back(Head() + what); }

  bool InputOpen() const {
    WX_BoardStage* b = board();
    return game() && game()->IsStarted() && b && b->mMover && b->gameObject()->activeInHierarchy() &&
           !WX_JubbetTouchManager::IsTouch() && b->mMover->AllowUseItem && !b->mMover->IsTurnRunning() &&
           b->mDrag->Count() == 0;
  }

  bool Ended() const {
    if (!game()) return false;
    WX_GameClearManager* c = game()->mWX_GameClearManager;
    return (c && (c->isAlreadyClear || c->isAlreadyFail)) || Holds("GameClear") || Holds("GameOver") ||
           Holds("TimeJubbetManager");
  }

  bool Open() {
    int frames = static_cast<int>(kOpenLimitSeconds / kFrame);
    for (int i = 0; i < frames; ++i) {
      if (InputOpen() && D::GameStageNum == o_.stage) return true;
      Step();
    }
    Problem("the stage never took input (locks: " + Locks() + ")");
    return false;
  }

  // Where a finger touches cell (x, y): the cell's place on the piece layer
  // of the board, through the camera into design space.
  engine::Vec2 CellPoint(int x, int y) const {
    engine::GameObject* layer = board()->mSetter->JubbetCanvas;
    engine::Vec3 world = layer->TransformPoint(WX_Utils::GetPos(x, y));
    return engine::Camera::Main()->WorldToDesign(world);
  }

  // What the pointer finds over a cell the line did not take.
  std::string Refusal(const Data_JubbetPos& p) const {
    const WX_Data_Jubbet& cell = D::JubbetTile[p.PosX][p.PosY];
    std::string what = "cell (" + std::to_string(p.PosX) + ", " + std::to_string(p.PosY) + ") of type " +
                       std::to_string(static_cast<int>(cell.JubbetType())) + " refused";
    engine::Vec3 w = engine::Camera::Main()->DesignToWorld(CellPoint(p.PosX, p.PosY));
    engine::BoxCollider* hit = engine::Input::Pick({w.x, w.y});
    if (!hit) return what + ", nothing to pick there";
    engine::GameObject* go = hit->gameObject();
    what += ", the pointer picks \"" + go->name() + "\"";
    if (go->parent()) what += " under \"" + go->parent()->name() + "\"";
    if (go != cell.JubbetGameObject) what += ", not the cell's piece";
    return what;
  }

  static void Feed(engine::InputEvent::Type type, engine::Vec2 p) { engine::Input::Feed({type, p, {}}); }

  bool Turn() {
    move_ = run_.moves + 1;
    LineChoice line = LineSearch::FindLongest(D::JubbetTile, o_.nodeBudget, rng_);
    if (line.cells.size() < 3) {
      Problem("no line of three on a board open for input");
      return false;
    }
    const int movesBefore = MovesLeft();

    // Down on the first cell, one frame per next cell, up on the last.
    using T = engine::InputEvent::Type;
    std::string refused;
    for (std::size_t i = 0; i < line.cells.size(); ++i) {
      const Data_JubbetPos& c = line.cells[i];
      Feed(i == 0 ? T::PointerDown : T::PointerMove, CellPoint(c.PosX, c.PosY));
      Step();
      if (refused.empty() && board()->mDrag->Count() != static_cast<int>(i + 1)) refused = Refusal(c);
    }
    const int drawn = board()->mDrag->Count();
    Feed(T::PointerUp, CellPoint(line.cells.back().PosX, line.cells.back().PosY));
    Step();
    const bool committed = Holds(WX_JubbetDragManager::kLockName) || Ended();
    if (!refused.empty())
      Note("drew " + std::to_string(drawn) + " of a line of " + std::to_string(line.cells.size()) + ": " + refused +
           (committed ? "" : "; the line was not committed, trying again"));
    if (!committed) {
      // The piece under the finger was covered for a moment; a player just
      // draws again.
      if (++retries_ > kRetries) {
        Problem("the release did not commit the line " + std::to_string(retries_) + " times in a row");
        return false;
      }
      for (int k = 0; k < 30 && !Ended(); ++k) Step();
      return true;
    }
    retries_ = 0;
    ++run_.moves;
    if (game()->mWX_GameMoveManager && !game()->mWX_GameMoveManager->isUnlimited && MovesLeft() != movesBefore - 1)
      Problem("a committed line did not spend one move");

    // The turn runs until the lock of the line is given back.
    const double start = simulated_;
    phases_.clear();
    if (!board()->mMover->OnPhase)
      board()->mMover->OnPhase = [this](std::string_view name) {
        phases_ += (phases_.empty() ? "" : " ") + std::string(name);
      };
    while (Holds(WX_JubbetDragManager::kLockName) || (board()->mMover && board()->mMover->IsTurnRunning())) {
      if (simulated_ - start > o_.turnLimitSeconds) {
        Problem("the turn did not end within " + std::to_string(static_cast<int>(o_.turnLimitSeconds)) +
                " s (locks: " + Locks() + ")");
        return false;
      }
      Step();
    }
    run_.longestTurnSeconds = std::max(run_.longestTurnSeconds, simulated_ - start);
    Mark();
    // The last turn of a stage leaves a settled board too, before the end
    // parade starts.
    for (const std::string& p : BoardCheck::Unsettled(board()->mChecker)) Problem(p + " (phases: " + phases_ + ")");
    if (Ended()) return true;

    if (WX_JubbetTouchManager::IsTouch()) Problem("an input lock is still held after the turn: " + Locks());
    if (!board()->mMover->AllowUseItem) Problem("the board refuses input after the turn");
    // A turn's end can open a slide (the friend help offer); give it the
    // frames a player would need to see it go.
    const double waitFrom = simulated_;
    while (!InputOpen() && !Ended()) {
      if (simulated_ - waitFrom > o_.turnLimitSeconds) {
        Problem("the board did not take input again (locks: " + Locks() + ")");
        return false;
      }
      Step();
    }
    return true;
  }

  void UseBoosters() {
    BoosterDriver d;
    d.step = [this] { Step(); };
    d.problem = [this](const std::string& p) { Problem(p); };
    d.note = [this](const std::string& n) { Note(n); };
    d.cellPoint = [this](int x, int y) { return CellPoint(x, y); };
    d.inputOpen = [this] { return InputOpen(); };
    d.ended = [this] { return Ended(); };
    d.turnLimitSeconds = o_.turnLimitSeconds;
    run_.boostersUsed = UseEachBooster(d);
  }

  void Mark() {
    TurnMark m;
    if (game()->mWX_GameScoreManager) m.score = game()->mWX_GameScoreManager->CurrentScore();
    if (WX_GameClearManager* c = game()->mWX_GameClearManager) {
      WX_StageRules::Goals g = c->GoalState();
      g.ClearScore = 0;
      int reason = 0;
      m.collected = g.ClearTargetBreak ? g.CurrentBreakTargetCount
                    : g.ClearTargetBring ? g.CurrentBringTargetCount
                    : g.ClearQuota       ? g.CurrentQuotaCount
                                         : 0;
      m.goalsMet = WX_StageRules::JudgeClear(g, 0, reason);
    }
    run_.turns.push_back(m);
  }

  // Whatever runs after the last turn (the end parade on a clear) plays out,
  // so the score is the final one.
  void Finish() {
    WX_GameClearManager* c = game()->mWX_GameClearManager;
    run_.ended = true;
    const double start = simulated_;
    while (simulated_ - start < kFinishLimitSeconds) {
      if (D::Is_Success_GamePlay != 0) break;
      if (c && c->isAlreadyFail) break;
      Step();
    }
    run_.won = (c && c->isAlreadyClear) || Holds("GameClear") || D::Is_Success_GamePlay == 1;
    if (run_.won && D::Is_Success_GamePlay != 1) Problem("the cleared stage never reported its result");
  }

  PlayOptions o_;
  std::mt19937_64 rng_;
  StageRun run_;
  double simulated_ = 0;
  int move_ = 0;  // the move being played, for the problem lines
  int retries_ = 0;
  std::string phases_;  // of the turn under way
  static constexpr int kRetries = 5;
};

std::string OneLine(std::string s) {
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

}  // namespace

std::string StageRun::Serialize() const {
  std::ostringstream o;
  o.precision(15);
  o << "stage " << stage << "\nseed " << seed << "\nopened " << opened << "\nended " << ended << "\nwon " << won
    << "\nmoves " << moves << "\nboosters " << boostersUsed << "\nmovesLeft " << movesLeft << "\nscore " << score
    << "\nresult " << resultCode
    << "\nlongestTurn " << longestTurnSeconds << "\nsimulated " << simulatedSeconds << "\nplayCpu " << playCpuSeconds
    << "\nplaySimulated " << playSimulatedSeconds << "\n";
  for (const auto& p : problems) o << "problem " << OneLine(p) << "\n";
  for (const auto& n : notes) o << "note " << OneLine(n) << "\n";
  for (const auto& t : turns) o << "turn " << t.score << " " << t.goalsMet << " " << t.collected << "\n";
  return o.str();
}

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
  fs::remove_all(data, ec);
  fs::create_directories(data, ec);

  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::EngineOptions eo;
  eo.headless = true;
  eo.seed = options.seed;
  eo.dataDir = data;
  eo.logLevel = "error";
  eo.mute = true;
  eo.stage = options.stage;
  engine::Engine::Init(eo);
  engine::Sound::Init(true);
  WX_GameApp::Install();
  engine::Engine::Start();

  StageRun run = Session(options).Play();

  engine::Engine::Shutdown();
  engine::Sound::Shutdown();
  fs::remove_all(data, ec);
  return run;
}

StageRun StagePlayer::Play(const PlayOptions& options) {
  StageRun out;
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

StageRun Collect(Child& c) {
  close(c.fd);
  int status = 0;
  rusage usage{};
  wait4(c.pid, &status, 0, &usage);
  StageRun run = StageRun::Parse(c.text);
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
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    close(fds[0]);
    std::string text = StagePlayer::PlayHere(options).Serialize();
    const char* p = text.data();
    std::size_t left = text.size();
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
  close(fds[1]);
  c.pid = pid;
  c.fd = fds[0];
  c.options = options;
  c.text.clear();
  return true;
}

}  // namespace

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
    if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
    for (std::size_t i = live.size(); i-- > 0;) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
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
