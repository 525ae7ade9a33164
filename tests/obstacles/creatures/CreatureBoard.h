#pragma once
// A creature board for tests: the real board with its pieces and the real
// obstacle managers (BoardPlay), from a board without lines plus the codes
// a test places, and a way to run one creature phase to its end.
#include <string>
#include <tuple>
#include <vector>

#include "board/BoardPlay.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet_Mover.h"
#include "platform/core/time/Routine.h"

namespace creature_test {

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using JM = WX_DefType::JUBBET_MAGIC;

struct Code {
  int x, y;
  std::string code;
};

// Four colours where no two neighbours share one, and a red line of three at
// the bottom left; `codes` replace cells.
inline std::vector<std::string> Rows(const std::vector<Code>& codes) {
  std::vector<std::string> rows;
  for (int y = 8; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < 7; ++x) {
      int colour = 2 + (x % 2) + 2 * (y % 2);
      if (y == 0 && x < 3) colour = 1;
      std::string code = "0" + std::to_string(colour);
      for (const Code& c : codes)
        if (c.x == x && c.y == y) code = c.code;
      row += (x ? " " : "") + code;
    }
    rows.push_back(row);
  }
  return rows;
}

class CreatureBoard : public board_test::BoardPlay {
 public:
  explicit CreatureBoard(const std::vector<Code>& codes) : BoardPlay(Rows(codes)) {}

  // Runs the phase to its end; false when it is still running after
  // `seconds` of game time.
  bool Run(engine::Routine phase, float seconds = 10) {
    const engine::RoutineHandle h = engine::Routines::Start(std::move(phase));
    return engine.StepUntil([h] { return !engine::Routines::IsRunning(h); }, static_cast<int>(seconds * 60));
  }
  // One whole turn as after a line, to its end; false when it does not end.
  bool Turn() {
    stage->mMover->MoveJubbet();
    return RunUntilIdle();
  }
  JT Type(int x, int y) { return Cell(x, y).JubbetType(); }
  int CountOf(JT type) { return static_cast<int>(D::GetTypeOfJubbetTiles(type).size()); }
  WX_ObstacleManagers& o() { return *obstacles; }
};

}  // namespace creature_test
