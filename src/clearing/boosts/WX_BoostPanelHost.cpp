/*
 * Answers each request of the boost panel with one debug log line, which lets the panel run with a
 * valid host where no counter, shop or dialog exists.
 */
#include "clearing/boosts/WX_BoostPanelHost.h"

#include "platform/base/Log.h"

void WX_LeastBoostPanelHost::RefreshCoinCounter() { spdlog::debug("boost panel: no coin counter beside it"); }
void WX_LeastBoostPanelHost::ShowCoinShop() { spdlog::debug("boost panel: no coin shop here; nothing opens"); }
void WX_LeastBoostPanelHost::ShowAskBonusMoves() {
  spdlog::debug("boost panel: no friend picker here; nothing opens");
}
void WX_LeastBoostPanelHost::ShowLoginSuggestion() {
  spdlog::debug("boost panel: no login suggestion here; nothing opens");
}
