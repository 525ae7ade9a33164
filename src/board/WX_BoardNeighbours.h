#pragma once
// What the board needs of the subsystems built on it: the clearing engine,
// the stage flow, the lessons and the boosters (the obstacle managers are in
// WX_BoardObstacles.h). Each is implemented by its own subsystem and handed
// to WX_BoardStage::Join by the scene that puts them together; a board that
// was never joined stops with a log line at its first use, it does not play
// on with silent defaults.
//
// How subsystems are joined: for each pair of neighbours the lower folder
// declares an abstract class of what it needs of the higher one; the higher
// folder implements it and the scene that owns both hands it over when the
// scene is built. A neighbour that does not exist yet gets an explicit class
// of its own that does the least asked and says so at debug level. Tests
// hand over fakes of the same classes.
#include <memory>
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "platform/core/time/Routine.h"

class WX_BoardObstacles;

// The clear manager's progress counters (kept with each undo snapshot).
struct WX_UndoGoalCounts {
  int CurrentBreakTargetCount = 0;
  int CurrentBringTargetCount = 0;
  int CurrentQuotaCount = 0;

  bool operator==(const WX_UndoGoalCounts&) const = default;
};

// The clearing engine (WX_Jubbet_Destroyer and WX_MagicJubbetManager).
class WX_BoardClearing {
 public:
  // The committed line; the clearing engine empties it when it ends.
  using JubbetList = std::shared_ptr<std::vector<WX_Data_Jubbet*>>;
  using CellList = std::vector<WX_Data_Jubbet*>;
  // 0 Normal, 1 MagicHammer, 2 MagicWand, 3 Cannon.
  enum class DestroyEx { Normal = 0, MagicHammer = 1, MagicWand = 2, Cannon = 3 };

  virtual ~WX_BoardClearing() = default;
  virtual void Destroy_Jubbets(JubbetList list) = 0;
  virtual DestroyEx DestroyExType() const = 0;
  virtual void SetDestroyExTypeNormal() = 0;
  // Start points and the guide line of the line being drawn.
  virtual void CheckMagicJubbet(const CellList& line) = 0;
  virtual void CheckLines(const CellList& line) = 0;
  virtual void DeleteMagicJubet(const WX_Data_Jubbet& cell) = 0;
  virtual void ResetGuideLine() = 0;
  virtual void ClearMagicStartPointList() = 0;
  // The turn's magic-piece conversion.
  virtual engine::Routine ExcuteMagicJubbet_Coroutine() = 0;
};

// The stage flow: moves, goals, clear and fail.
class WX_BoardStageFlow {
 public:
  virtual ~WX_BoardStageFlow() = default;
  // One move spent; false when none was left.
  virtual bool UseMoves() = 0;
  virtual int GetCurrentMoves() const = 0;
  // Undo: one move back and the label shown again.
  virtual void GiveBackMove() = 0;
  virtual bool CheckGameClear() = 0;
  virtual void ExcuteClearProcess() = 0;
  virtual void ExcuteFailProcess() = 0;
  virtual void ExcuteFailProcess_NoMatch() = 0;
  // The end-of-stage parade is running.
  virtual bool IsParadeJubbet() const = 0;
  // The ice-cream goal and its target.
  virtual bool ClearTargetBring() const = 0;
  virtual double ClearTargetBringCount() const = 0;
  virtual WX_UndoGoalCounts GoalCounts() const = 0;
  virtual void SetGoalCounts(const WX_UndoGoalCounts& counts) = 0;
};

// The stage lessons (tutorial steps).
class WX_BoardLessons {
 public:
  virtual ~WX_BoardLessons() = default;
  // 0 when no lesson runs.
  virtual int CurrentTutorialState() const = 0;
  virtual void SetTutorialState(int state) = 0;
  virtual void FirstOrNextShowTutorial() = 0;
};

// The in-game boosters and the friend help.
class WX_BoardBoosters {
 public:
  enum class Booster { Wand, Hammer, Swap };

  virtual ~WX_BoardBoosters() = default;
  // A booster waits for its target tap.
  virtual bool IsBoosterActive(Booster booster) const = 0;
  // The wand holds the board's touch for its own choice.
  virtual bool WandAllowItemTouch() const = 0;
  // The target tap of the waiting booster.
  virtual void BoosterTouchJubbet(Booster booster, int x, int y) = 0;
  // The friend-help offer at the end of a turn.
  virtual void ShowItemPer() = 0;
};

// A neighbour handed over by the scene, or a log line and the end of the
// program: code that plays on without one would silently skip rules.
[[noreturn]] void WX_NotJoined(const char* what);
template <class T>
T& WX_Joined(T* p, const char* what) {
  if (!p) WX_NotJoined(what);
  return *p;
}

// The board's neighbours, as the scene hands them over.
struct WX_BoardJoin {
  WX_BoardClearing* clearing = nullptr;
  WX_BoardStageFlow* stage = nullptr;
  WX_BoardLessons* lessons = nullptr;
  WX_BoardBoosters* boosters = nullptr;
  WX_BoardObstacles* obstacles = nullptr;

  WX_BoardJoin() = default;
  WX_BoardJoin(WX_BoardClearing& c, WX_BoardStageFlow& s, WX_BoardLessons& l, WX_BoardBoosters& b,
               WX_BoardObstacles& o)
      : clearing(&c), stage(&s), lessons(&l), boosters(&b), obstacles(&o) {}

  bool Joined() const { return clearing && stage && lessons && boosters && obstacles; }
  WX_BoardClearing& Clearing() const { return WX_Joined(clearing, "board: clearing engine"); }
  WX_BoardStageFlow& Stage() const { return WX_Joined(stage, "board: stage flow"); }
  WX_BoardLessons& Lessons() const { return WX_Joined(lessons, "board: lessons"); }
  WX_BoardBoosters& Boosters() const { return WX_Joined(boosters, "board: boosters"); }
  WX_BoardObstacles& Obstacles() const { return WX_Joined(obstacles, "board: obstacle managers"); }
};

// Tutorial steps the board looks for.
struct WX_BoardTutorial {
  static constexpr int Tutorial001_1 = 1;
  static constexpr int Tutorial001_2 = 2;
  static constexpr int Tutorial002_4 = 7;
  static constexpr int Tutorial002_5 = 8;
  static constexpr int Tutorial002_6 = 9;
  static constexpr int Tutorial002_7 = 10;
  static constexpr int Tutorial002_8 = 11;
  static constexpr int Tutorial002_9 = 12;
  static constexpr int Tutorial002_10 = 13;
  // Steps that the start of a turn moves on.
  static constexpr int kAdvancedByTurn[] = {1, 2, 13, 16 /* 005_1 */, 17 /* 007_1 */, 20 /* 011_1 */,
                                            25 /* 020_1 */, 27 /* 024_1 */, 32 /* 071_1 */, 35 /* 101_1 */};
};
