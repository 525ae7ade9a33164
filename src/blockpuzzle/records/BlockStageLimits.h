#pragma once
// What a block stage record may hold. The stage reader refuses a record
// outside these limits (before a life is spent on it), and tool_blockbuild
// --check holds our stage sources to them through the same reader, so a
// stage that builds is a stage the game plays to its end.
#include "blockpuzzle/board/DefType.h"

namespace blockpuzzle::BlockStageLimits {

// Rows of the whole board. The opening slide to the top takes 0.1 s a row
// and every row is kept in memory for the stage.
inline constexpr int kMaxRows = 40;
// Moves of a stage; 0 is no limit.
inline constexpr int kMaxMoves = 999;
// The score goal and the star points.
inline constexpr double kMaxScore = 1'000'000;
// The ingredient and sugar-cube goals.
inline constexpr int kMaxGoalCount = 999;
// Coins paid for a clear, per star count.
inline constexpr int kMaxReward = 100'000;
// A drop table's weights are per cent of the draws: each row and the sum.
inline constexpr int kMaxDropPer = 100;

// A colour code of a cell, and of a drop row (any colour that is a block).
constexpr bool IsKnownColor(int code) {
  return code == static_cast<int>(BlockColor::NoBlock) || !ColorSprite(static_cast<BlockColor>(code)).empty();
}
constexpr bool IsDropColor(int code) {
  return IsKnownColor(code) && code != static_cast<int>(BlockColor::NoBlock) &&
         code != static_cast<int>(BlockColor::ZR_Random);
}
constexpr bool IsKnownType(int code) {
  return code == static_cast<int>(BlockType::NoBlock) ||
         (code >= static_cast<int>(BlockType::Basic) && code <= static_cast<int>(BlockType::Pollution));
}

}  // namespace blockpuzzle::BlockStageLimits
