#pragma once
// Checks that the stages with a lesson hold what their lesson teaches: the
// cells a lesson step lets the player draw, the booster it presses, the
// piece kind it explains.
#include <string>
#include <vector>

#include "BoardView.h"
#include "StageSource.h"
#include "app/records/WOBBLIX.h"

namespace stagebuild {

// Problems of one lesson stage (none for a stage without a lesson).
// `records` gives the options and items; `board` is the decoded stage.
std::vector<std::string> CheckLesson(const StageSource& stage, const BoardView& board, const WOBBLIX& records);

}  // namespace stagebuild
