/*
 * Counts each ad request and never calls the callback it is given.
 */
#include "clearing/WX_LobbyBoostHost.h"

#include "platform/base/Log.h"

void WX_LeastRewardVideo::ShowRewardAd(std::function<void()>) {
  ++asked;
  spdlog::debug("rewarded video: no video service yet, none ready; nothing rewarded");
}
