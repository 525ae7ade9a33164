#include "economy/JewelShop.h"

#include "platform/base/Log.h"

void JewelShopStandIn::ShowPopUp() {
  ++opened;
  spdlog::debug("PopUp_Ruby: no jewel shop in this scene yet; nothing opens");
}
