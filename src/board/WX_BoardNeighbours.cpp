/*
 * Logs the missing neighbour's name as critical, then aborts the program.
 */
#include "board/WX_BoardNeighbours.h"

#include <cstdlib>

#include "platform/base/Log.h"

void WX_NotJoined(const char* what) {
  spdlog::critical("{}: used before its scene joined it", what);
  std::abort();
}
