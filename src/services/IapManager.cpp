#include "services/IapManager.h"

#include "app/Indicator.h"
#include "app/UserDataManager.h"
#include "platform/base/Log.h"
#include "platform/services/PurchaseStore.h"
#include "platform/base/Numbers.h"

IapManager& IapManager::Instance() {
  static IapManager manager;
  return manager;
}

int IapManager::JewelsOf(eStoreType product) {
  switch (product) {
    case eStoreType::jewel_30: return 30;
    case eStoreType::jewel_50: return 50;
    case eStoreType::jewel_110: return 110;
    case eStoreType::jewel_235: return 235;
    case eStoreType::Invalid: break;
  }
  return 0;
}

std::string IapManager::ProductId(eStoreType product) {
  const int jewels = JewelsOf(product);
  return jewels > 0 ? "jewel_" + std::to_string(jewels) : std::string();
}

void IapManager::Purchase(eStoreType product, const std::function<void(bool success)>& callback) {
  Indicator::Inc();
  const std::string id = ProductId(product);
  bool credited = false;
  if (!id.empty()) {
    engine::PurchaseStore::Buy(id, [&](bool ok) {
      if (!ok) return;
      auto& user = UserDataManager::Instance();
      user.SetJewel(engine::SatAdd(user.Jewel(), JewelsOf(product)));
      user.Save();
      credited = true;
    });
  } else {
    spdlog::warn("IapManager: no such jewel pack");
  }
  Indicator::Dec();
  if (callback) callback(credited);
}
