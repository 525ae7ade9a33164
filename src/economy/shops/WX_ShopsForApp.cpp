/*
 * Opens a shop by finding its object by name and then its component; if either is missing, nothing
 * opens and a debug line is logged.
 */
#include "economy/shops/WX_ShopsForApp.h"

#include "economy/shops/WalletShops.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

namespace {
template <class Shop>
void Open(const char* name) {
  auto* go = engine::GameObject::Find(name);
  if (auto* shop = go ? go->GetComponent<Shop>() : nullptr) {
    shop->ShowPopUp();
    return;
  }
  spdlog::debug("shops: no {} in the scene showing", name);
}
}  // namespace

void WX_ShopsForApp::OpenCoinShop() { Open<PopUp_Coin>(PopUp_Coin::ObjectName); }
void WX_ShopsForApp::OpenJewelShop() { Open<PopUp_Ruby>(PopUp_Ruby::ObjectName); }
