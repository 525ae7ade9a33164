#pragma once
// What a player holds, read at once: coins, jewels, lives and the three
// in-game items, to compare before and after a reward.
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"

namespace economy_test {

struct Balances {
  int coin, jewel, lives, hammer, wand, swap;
  bool operator==(const Balances&) const = default;
};

inline Balances Now() {
  auto& u = UserDataManager::Instance();
  return {u.Coin(), u.Jewel(), WX_PreferenceManager::GetHeartCount(), u.InGameItemCount("5"), u.InGameItemCount("6"),
          u.InGameItemCount("7")};
}

}  // namespace economy_test
