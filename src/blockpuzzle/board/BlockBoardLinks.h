#pragma once
// What the block board needs of the stage flow built on it: the moves
// counter, the score, the goals with clear and fail, and the goal panel.
// Each is implemented by the stage scene's own component and handed to the
// board when the scene is built (BlockBoard::Join); tests hand over fakes. A
// board that was never joined stops with a log line at its first use.
#include <string>

namespace blockpuzzle {

// The moves counter (GameMoveManager).
class BlockMovesLink {
 public:
  virtual ~BlockMovesLink() = default;
  // Set by the stage reader before ResetMoves: the stage has no move limit.
  virtual void SetUnlimited(bool isUnlimited) = 0;
  virtual void ResetMoves(int moves) = 0;
  // A move is left.
  virtual bool CheckMoves() const = 0;
  // Spends one; false, changing nothing, when none was left.
  virtual bool UseMoves() = 0;
  virtual int GetCurrentMoves() const = 0;
};

// The score (GameScoreManager): an action gathers its blocks under tags and
// is scored once, when the last tag has finished.
class BlockScoreLink {
 public:
  virtual ~BlockScoreLink() = default;
  virtual void AddScoreThread(const std::string& counterStr) = 0;
  virtual void AddScoreThreadComplete(const std::string& counterStr) = 0;
};

// The goal switches and values of a stage, as the clear manager holds them.
// The stage reader sets a switch when its field is not 0 and never clears
// one; the values are written at every start and replay.
struct BlockClearGoals {
  bool ClearScoreSwitch = false;
  bool ClearMoveSwitch = false;
  bool ClearDestroySwitch = false;
  bool ClearMaterialSwitch = false;
  bool ClearSugarSwitch = false;
  double star_point_1 = 0, star_point_2 = 0, star_point_3 = 0;
  double ClearScore = 0;
  int CollectMaterial = 0;
  int CollectSugar = 0;
};

// Goals, clear and fail (GameClearManager).
class BlockGoalsLink {
 public:
  virtual ~BlockGoalsLink() = default;
  virtual BlockClearGoals& Goals() = 0;
  virtual void AddCollectMaterial(int count) = 0;
  virtual void AddCollectSugar(int count) = 0;
  // Every goal that is on has been met.
  virtual bool CheckGameClear() = 0;
  virtual void GameClear() = 0;
  virtual void GameOver() = 0;
  // False once the share goal can no longer be reached.
  virtual bool CheckPercentForMiss() = 0;
};

// The goal panel on the top bar (GamePlay_Img_Goals).
class BlockGoalPanelLink {
 public:
  virtual ~BlockGoalPanelLink() = default;
  // The panel shows the destroy goal's gauge.
  virtual bool ShowsRemoveCube() const = 0;
  virtual void SetGuage(int per) = 0;
  virtual void SetSugarGuage() = 0;
};

// The four, as the scene hands them over.
struct BlockBoardJoin {
  BlockMovesLink* moves = nullptr;
  BlockScoreLink* score = nullptr;
  BlockGoalsLink* goals = nullptr;
  BlockGoalPanelLink* panel = nullptr;

  BlockBoardJoin() = default;
  BlockBoardJoin(BlockMovesLink& m, BlockScoreLink& s, BlockGoalsLink& g, BlockGoalPanelLink& p)
      : moves(&m), score(&s), goals(&g), panel(&p) {}

  bool Joined() const { return moves && score && goals && panel; }
  BlockMovesLink& Moves() const { return Need(moves, "block board: moves counter"); }
  BlockScoreLink& Score() const { return Need(score, "block board: score"); }
  BlockGoalsLink& Goals() const { return Need(goals, "block board: goals"); }
  BlockGoalPanelLink& Panel() const { return Need(panel, "block board: goal panel"); }

 private:
  [[noreturn]] static void NotJoined(const char* what);
  template <class T>
  static T& Need(T* p, const char* what) {
    if (!p) NotJoined(what);
    return *p;
  }
};

}  // namespace blockpuzzle
