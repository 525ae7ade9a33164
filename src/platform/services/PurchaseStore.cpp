/*
 * Answers a purchase before Buy returns: any non-empty product id succeeds, an empty one fails,
 * and done may be left empty.
 */
#include "platform/services/PurchaseStore.h"

#include "platform/base/Log.h"

namespace engine {

void PurchaseStore::Buy(const std::string& productId, const std::function<void(bool ok)>& done) {
  const bool ok = !productId.empty();
  if (ok)
    spdlog::info("purchase store (local stand-in): \"{}\" bought", productId);
  else
    spdlog::warn("purchase store (local stand-in): refused a purchase with no product");
  if (done) done(ok);
}

}  // namespace engine
