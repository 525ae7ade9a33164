#pragma once
// A stage's board as the game decodes it: piece type and colour per cell and
// the under-layer marks, in record order (x + 7y, y = 0 the bottom row).
#include <array>
#include <optional>
#include <string>

#include "StageSource.h"
#include "app/records/StageRecords.h"

namespace stagebuild {

// Values of the game's piece types and colours that the checks look at.
namespace Type {
enum : int {
  EMPTY_1 = 0, EMPTY_2 = 1, NORMAL = 2, NORMAL_MAGIC = 3, NORMAL_MAGIC_LAND = 4, NORMAL_MAGIC_PORT = 5,
  TARGET = 6, BRING = 7, TARGET_BG_1 = 8, TARGET_BG_2 = 9, TARGET_BG_3 = 10, ICE = 11, CHAMELEON = 12,
  TIME_BOMB = 18, ROTATOR = 20, TARGET_SHIELD_1 = 23, TARGET_SHIELD_2 = 24, TARGET_SHIELD_3 = 25, RAINBOW = 26,
  CANDYDISH = 27, WARP_IN = 32, WARP_OUT = 33, CANNON_3 = 41, CANNON_2 = 42, TIME_NORMAL = 37,
  TARGET_BG_1_SPIDER = 44, TARGET_BG_2_SPIDER = 45, TARGET_BG_3_SPIDER = 46,
};
}
namespace Colour {
enum : int { RANDOM = 0, RED = 1, BLUE = 6, BLACK = 7, NONE = 100 };
}
namespace Under {
enum : int { NONE = 0, WARP_IN = 1, WARP_OUT = 2 };
}

struct BoardView {
  std::array<int, kCells> type{};
  std::array<int, kCells> colour{};
  std::array<int, kCells> under{};
  std::array<int, kCells> warpId{};
  std::array<int, 10> pool{};  // colours new pieces may take, 0-terminated
  int poolSize = 0;
  bool hasPossibleLine = false;  // the game's own dead-board check
};

// Decodes `stage` with the game's stage loader and runs its dead-board check.
std::optional<BoardView> DecodeBoard(const WX_GAME& stage, std::string& error);

}  // namespace stagebuild
