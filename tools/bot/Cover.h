#pragma once
// The stages that between them hold every mission and every piece kind that
// stands on a board when a stage starts, and every pairing of kinds that act
// on each other (a cannon beside a spider, a time bomb on a rotator's ring,
// ...), so CI plays each kind whole.
#include <string>
#include <vector>

#include "StageTable.h"

namespace bot {

struct CoverStage {
  int stage = 0;
  std::vector<std::string> kinds;  // what this stage is the first to hold
};

// The first stage of each mission and of each kind, in stage order; empty
// with `error` when the game data cannot be read.
std::vector<CoverStage> CoverStages(const std::string& gameInfoFile, const std::vector<StageInfo>& stages,
                                    std::string& error);

}  // namespace bot
