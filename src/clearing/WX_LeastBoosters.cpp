/*
 * Both requests only write a debug log line; no board or booster state changes here.
 */
#include "clearing/WX_LeastBoosters.h"

#include "platform/base/Log.h"

void WX_LeastBoosters::BoosterTouchJubbet(Booster booster, int x, int y) {
  spdlog::debug("boosters: none yet, tap {} on ({}, {}) ignored", static_cast<int>(booster), x, y);
}

void WX_LeastBoosters::ShowItemPer() { spdlog::debug("boosters: no friend help yet"); }
