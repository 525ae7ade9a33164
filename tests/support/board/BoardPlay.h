#pragma once
// A headless stage board for scripted play: the board of WX_BoardStage built
// from rows of cell codes, a stand-in clearing engine that empties the
// committed cells one by one and hands the turn back, a move counter and
// goal counters, and a recorder of the turn's phases.
#include <string>
#include <utility>
#include <vector>

#include "board/BoardFixture.h"
#include "board/WX_BoardStage.h"
#include "board/WX_UndoManager.h"
#include "platform/core/HeadlessEngine.h"

namespace board_test {

class BoardPlay {
 public:
  // Rows as BoardFixture::FromRows (top row first; missing rows are "XA").
  explicit BoardPlay(const std::vector<std::string>& rows, const std::vector<std::string>& bgRows = {},
                     engine::EngineOptions options = {});
  ~BoardPlay();

  // The design-space point of a cell's centre.
  static engine::Vec2 CellPoint(int x, int y);
  // Press on the first cell, move through the others a frame each, release.
  void Drag(const std::vector<std::pair<int, int>>& cells);
  // Steps until no turn runs and input is open (or `maxFrames`).
  bool RunUntilIdle(int maxFrames = 1200);
  // Every playing cell holds a piece and nothing is moving.
  static bool BoardFull();

  WX_Data_Jubbet& Cell(int x, int y);

  engine::test::HeadlessEngine engine;
  WX_BoardStage* stage = nullptr;
  int moves = 20;
  int destroyCalls = 0;
  int turnsEnded = 0;
  WX_UndoGoalCounts goals;
  bool parade = false;
  std::vector<std::string> phases;
};

}  // namespace board_test
