#include "board/WX_BoardNeighbours.h"

#include <cstdlib>

#include "platform/base/Log.h"

void WX_BoardJoin::Missing(const char* what) {
  spdlog::critical("board: used before the scene joined its {}", what);
  std::abort();
}
