#pragma once
// Plays the stage on screen of the live game, through the pointer and keys:
// waits for the board to take input, draws lines as pointer drags in design
// space, and plays a stage's end out through the game's own result path (the
// end parade, the result slides, giving up on a keep-playing slide). Every
// turn is checked: it ends within the time limit, leaves the board full and
// settled and holds no input lock; a board with moves left that takes no
// input for the same limit is a problem, never a lost stage.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "StagePlayer.h"
#include "platform/core/Math.h"

class WX_GamePlay;
class WX_BoardStage;
class LessonStep;
struct Data_JubbetPos;

namespace engine {
class GameObject;
}

namespace bot {

// The wall time of every frame of the game the drivers stepped (benchmarks:
// --frame-times).
struct FrameTimes {
  static constexpr double kSlowMs = 20;
  bool on = false;  // kept only when asked for
  std::vector<double> ms;
  // Each frame over kSlowMs: its number, time and where the game was.
  struct Slow {
    std::size_t frame;
    double ms;
    std::string where;
  };
  std::vector<Slow> slow;
  // Says where the game is, for a slow frame.
  std::function<std::string()> where;
  static FrameTimes& All();
  // Times one frame of the game (step), placing it when slow.
  void Time(const std::function<void()>& step);
  // "N frames: mean M ms, 99th percentile P ms, slowest S ms (frame F), K over 20 ms".
  std::string Summary() const;
};

class StageDriver {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  // Problems and notes go to `run`; `step` runs one frame of the game.
  StageDriver(const PlayOptions& options, StageRun& run, std::mt19937_64& rng, std::function<void()> step);

  // Frames until the board of `stage` takes input, within `limitSeconds`.
  bool Open(int stage, double limitSeconds);
  // One line and its turn; `shortest` draws three pieces only (a player who
  // means to lose). False when the run cannot go on.
  bool Turn(bool shortest = false);
  // The clear or a fail has begun, or the time pieces went off.
  bool Ended() const;
  // The end played out: the parade and level-complete slide, or the fail
  // slide, given up where it offers to keep playing, until a result code
  // arrives. Sets run.ended, won and resultCode.
  void Finish();

  bool InputOpen() const;
  // Lesson steps moved on by a press since the stage opened (buttons and
  // boosters), beside the moves.
  int LessonPresses() const { return lessonPresses_; }
  // A booster lesson found none of its booster at hand.
  bool LessonWithoutBooster() const { return lessonWithoutBooster_; }
  int MovesLeft() const;
  // The time pieces exploded: their lock, then the bomb slide.
  bool BombWentOff() const;
  double Score() const;
  double Now() const { return simulated_; }
  void Step();

  // A press of the object through the pointer: down and up over its centre.
  // False (with the reason) when something else is on top there.
  bool Tap(engine::GameObject* go, std::string* why = nullptr);
  static void Key(const std::string& name);
  // A finger pressed at `from`, moved to `to` over `frames` frames, lifted.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames);
  // Where a piece of the board is on screen, in design space.
  engine::Vec2 CellPoint(int x, int y) const;

  void Note(const std::string& what);
  void Problem(const std::string& what);
  std::string Head() const;

  static bool Holds(const char* lock);
  // The lesson step on the stage's screen, if any.
  static LessonStep* ShownLesson();
  static std::string Locks();

 private:
  // A lesson step on screen is followed as a player would: its button or
  // the booster it teaches pressed, the pointed piece tapped, or the pointed
  // path given back as the line to draw.
  enum class LessonMove { None, Pressed, Stuck };
  LessonMove FollowLesson(std::vector<Data_JubbetPos>& path);
  WX_GamePlay* game() const;
  WX_BoardStage* board() const;
  std::string Refusal(int x, int y) const;
  void Mark();
  // A keep-playing slide (no more moves, bomb) is given up on.
  bool GiveUpOnSlide();

  PlayOptions o_;
  StageRun& run_;
  std::mt19937_64& rng_;
  std::function<void()> step_;
  double simulated_ = 0;
  int move_ = 0;  // the move being played, for the problem lines
  int retries_ = 0;
  int lessonPresses_ = 0;
  bool lessonWithoutBooster_ = false;
  std::string phases_;  // of the turn under way
  static constexpr int kRetries = 5;
};

}  // namespace bot
