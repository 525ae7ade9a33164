#pragma once
// What every block stage must be: a board the game reads and can start, goals
// the board can meet, a drop table that adds up, and, across the stages,
// numbers 1, 2, 3 ... with each new kind of block first met on a stage of
// its own.
#include <map>
#include <string>
#include <vector>

#include "BlockSource.h"

namespace blockbuild {

std::vector<std::string> CheckStage(const StageSource& s);
// Problems between stages, by stage number (0: the set as a whole).
std::map<int, std::vector<std::string>> CheckStageSet(const std::vector<StageSource>& stages);

// The kinds of block and rule a stage uses ("ice", "bomb", "tall" ...).
std::vector<std::string> Features(const StageSource& s);

inline constexpr int kMinStages = 30;

}  // namespace blockbuild
