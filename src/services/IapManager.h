#pragma once
// Jewel packs bought through the platform's purchase store: the manager
// credits the pack's jewels and saves the balances before it tells the
// caller, so a bought pack is never lost.
#include <functional>
#include <string>

enum class eStoreType { Invalid = 0, jewel_30 = 1, jewel_50 = 2, jewel_110 = 3, jewel_235 = 4 };

class IapManager {
 public:
  static IapManager& Instance();
  // Jewels of a pack; 0 for Invalid.
  static int JewelsOf(eStoreType product);
  static std::string ProductId(eStoreType product);

  void Purchase(eStoreType product, const std::function<void(bool success)>& callback);
};
