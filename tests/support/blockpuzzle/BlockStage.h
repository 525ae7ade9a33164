#pragma once
// The block board headless for tests: the real board built in a scene and
// joined to a recording fake of the stage flow (moves, score, goals, goal
// panel); boards written as rows of cell tokens (blockpuzzle/records/BlockCellText.h),
// top row first; taps through the pointer at a cell's place on the screen.
#include <memory>
#include <string>
#include <vector>

#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/board/BlockBoardLinks.h"
#include "blockpuzzle/records/BlockRecords.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "platform/core/HeadlessEngine.h"

namespace block_test {

// "B B G . X ..." rows, top first.
using Rows = std::vector<std::string>;

// A grid from rows, as the board build fills it (no views, no engine).
blockpuzzle::BlockGrid MakeGrid(const Rows& rows);
// The colours of a grid as rows of tokens ("." empty), top first; a cover
// shows as its suffix after the colour.
Rows Draw(const blockpuzzle::BlockGrid& grid);

// Records what the board asks of the stage flow.
class FakeFlow : public blockpuzzle::BlockMovesLink,
                 public blockpuzzle::BlockScoreLink,
                 public blockpuzzle::BlockGoalsLink,
                 public blockpuzzle::BlockGoalPanelLink {
 public:
  bool unlimited = false;
  int moves = 20;
  int movesSpent = 0;
  std::vector<std::string> tags;  // score threads of the action in progress
  int gathered = 0;
  std::vector<int> actions;  // blocks of each scored action
  blockpuzzle::BlockClearGoals goals;
  int material = 0, sugar = 0;
  bool clearResult = false;
  int clears = 0, overs = 0;
  bool missOk = true;
  bool removeCube = false;
  std::vector<int> gauges;
  int sugarGauges = 0;

  void SetUnlimited(bool isUnlimited) override { unlimited = isUnlimited; }
  void ResetMoves(int n) override { moves = n; }
  bool CheckMoves() const override { return moves > 0; }
  bool UseMoves() override;
  int GetCurrentMoves() const override { return moves; }
  void AddScoreThread(const std::string& tag) override;
  void AddScoreThreadComplete(const std::string& tag) override;
  blockpuzzle::BlockClearGoals& Goals() override { return goals; }
  void AddCollectMaterial(int count) override { material += count; }
  void AddCollectSugar(int count) override { sugar += count; }
  bool CheckGameClear() override { return clearResult; }
  void GameClear() override { ++clears; }
  void GameOver() override { ++overs; }
  bool CheckPercentForMiss() override { return missOk; }
  bool ShowsRemoveCube() const override { return removeCube; }
  void SetGuage(int per) override { gauges.push_back(per); }
  void SetSugarGuage() override { ++sugarGauges; }
};

class BlockStage {
 public:
  BlockStage();
  ~BlockStage();
  BlockStage(const BlockStage&) = delete;
  BlockStage& operator=(const BlockStage&) = delete;

  engine::test::HeadlessEngine& eng() { return *eng_; }
  blockpuzzle::BlockBoardParts& parts() { return board->parts(); }

  // The rows as the board, straight into the board setter (no renaming of
  // colours); a board taller than nine rows starts with the view on top.
  void Place(const Rows& rows);
  // A stage record of these rows, numbered 1, with 20 moves and a score goal.
  static blockpuzzle::GAME Record(const Rows& rows);
  // The record as the block data tree's only stage, started through the
  // stage reader; false when the board refused it.
  bool StartRecord(const blockpuzzle::GAME& record);

  // A press and release over the cell, and the two frames they take.
  void Tap(int x, int y);
  // Frames until no input hold is left; false when one stays.
  bool Settle(int maxFrames = 900);
  Rows Board() const;
  blockpuzzle::Data_Block& Cell(int x, int y) const { return *blockpuzzle::GamePlayDatas::Cell(x, y); }
  // Views of the board out of the pool.
  int ViewsOut() const;

  blockpuzzle::BlockBoard* board = nullptr;
  FakeFlow flow;

 private:
  std::unique_ptr<engine::test::HeadlessEngine> eng_;
};

}  // namespace block_test
