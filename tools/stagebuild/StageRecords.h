#pragma once
// Turns the stage sources into the records of the game-data tree.
#include <vector>

#include "StageSource.h"
#include "app/records/WOBBLIX.h"

namespace stagebuild {

WX_GAME MakeStageRecord(const StageSource& stage);

// Gate n stands at the end of chapter n: three star keys numbered 3n-2 .. 3n
// with the chapter's rising star needs, opening the way to stage 10n + 1.
WX_TBOXINFO MakeGates(const std::vector<ChapterSource>& chapters);

// Replaces the stage list and the gates of `tree` by those built from
// `chapters` and sets the option "MOBILE_MAX_LEVEL" to the stage count; every
// other record stays as it was.
void ApplyStages(WOBBLIX& tree, const std::vector<ChapterSource>& chapters);

}  // namespace stagebuild
