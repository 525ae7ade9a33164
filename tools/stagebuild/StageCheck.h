#pragma once
// Checks one stage the way the game will read it.
#include <string>
#include <vector>

#include "BoardView.h"
#include "StageSource.h"

namespace stagebuild {

// Problems of `stage`, each one short sentence; empty when the stage is fine.
std::vector<std::string> CheckStage(const StageSource& stage);

// Problems of a decoded board alone (lines, missions, warps, time pieces).
std::vector<std::string> CheckBoard(const StageSource& stage, const BoardView& board);

}  // namespace stagebuild
