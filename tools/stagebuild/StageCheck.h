#pragma once
// Checks one stage the way the game will read it.
#include <map>
#include <string>
#include <vector>

#include "BoardView.h"
#include "StageSource.h"

namespace stagebuild {

// Problems of `stage`, each one short sentence; empty when the stage is fine.
std::vector<std::string> CheckStage(const StageSource& stage);

// Problems of a decoded board alone (lines, missions, warps, time pieces).
std::vector<std::string> CheckBoard(const StageSource& stage, const BoardView& board);

// Problems between stages, by stage number: a stage with the board, warps
// and mission of an earlier one plays as a copy of it.
std::map<int, std::vector<std::string>> CheckStageSet(const std::vector<StageSource>& stages);

// Board shapes among `stages`: where the holes and warps are, whatever
// pieces and obstacles stand on the cells.
int CountShapes(const std::vector<StageSource>& stages);

}  // namespace stagebuild
