#pragma once
// Plays one stage of the real game headless: the program's start-up with
// --stage, then line after line as pointer drags in design space, stepping
// 1/60 s frames, until the stage ends or a move limit is reached. Every turn
// is checked: it ends within the time limit, leaves the board full and
// settled and holds no input lock.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bot {

// This process's CPU time so far, in seconds.
double CpuSeconds();

struct PlayOptions {
  std::string profile = "expert";  // whose line choice the next three are
  int stage = 1;
  std::uint64_t seed = 1;
  int maxMoves = 0;  // 0: play until the stage ends
  int nodeBudget = 3000;
  int goodEnough = 0;      // the first line this long is drawn (see Profile)
  int shorterPercent = 0;  // chance in 100 of lifting before the line's end
  double turnLimitSeconds = 30;
  bool boosters = false;  // use the hammer, the wand and the swap once, first
  bool block = false;     // a block puzzle stage, played by PlayBlockHere
};

// The stage after one committed line's turn.
struct TurnMark {
  double score = 0;
  bool goalsMet = false;  // every goal but the score
  int collected = 0;      // candies, ice creams or chocolate, by the mission
};

struct StageRun {
  std::string profile;
  int stage = 0;
  std::uint64_t seed = 0;
  bool opened = false;  // the board took input at all
  bool ended = false;   // cleared or failed, not stopped by maxMoves
  bool won = false;
  int stars = 0;  // as the game keeps them for the stage
  int moves = 0;  // lines committed
  int boostersUsed = 0;
  int movesLeft = 0;
  double score = 0;
  int resultCode = 0;  // the stage's own result code at the end
  double longestTurnSeconds = 0;
  double simulatedSeconds = 0;
  double cpuSeconds = 0;      // of the process that played it, start-up included
  double playCpuSeconds = 0;  // from the board's first input to the last turn's end
  double playSimulatedSeconds = 0;  // the same stretch in game time
  std::vector<std::string> problems;  // broken expectations, one line each
  std::vector<std::string> notes;     // oddities that break none
  std::vector<TurnMark> turns;

  std::string Serialize() const;
  static StageRun Parse(const std::string& text);
};

class StagePlayer {
 public:
  // In this process: the game's state is static, so only once per process.
  static StageRun PlayHere(const PlayOptions& options);
  // In a child process of its own, so that every run starts clean; a crash
  // of the child is reported as a problem of the run.
  static StageRun Play(const PlayOptions& options);
  // As many as `jobs` children at once; `done` gets each run as it ends.
  static void PlayMany(const std::vector<PlayOptions>& runs, int jobs,
                       const std::function<void(const StageRun&)>& done);
};

}  // namespace bot
