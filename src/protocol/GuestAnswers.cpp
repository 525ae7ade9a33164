#include "protocol/GuestAnswers.h"

#include <charconv>

namespace {
int ToInt(const std::optional<std::string>& s, int fallback = 0) {
  if (!s) return fallback;
  int v = fallback;
  const auto* b = s->data();
  auto [p, ec] = std::from_chars(b, b + s->size(), v);
  return (ec == std::errc() && p == b + s->size()) ? v : fallback;
}
}  // namespace

namespace GuestAnswers {

GuestGameEnd GameEnd(ProtocolGame& game) {
  const int stage = game.GameStageNum();
  const int level = game.GameLevel();
  GuestGameEnd a;
  a.coin = game.Coin();
  if (stage == level) {
    a.game_level = level + 1;
    const std::string levelText = std::to_string(a.game_level);
    for (const auto& unlock : game.ItemUnlockLevels()) {
      if (unlock && *unlock == levelText) {
        if (!game.GetBoostUnlockGuest(levelText)) {
          game.SetBoostUnlockGuest(levelText);
          a.coin += 1000;
        }
        break;
      }
    }
  } else {
    a.game_level = level;
  }
  a.star_point = game.CheckStarCount();
  a.level_zone = game.TreeLevelZone();
  if (stage % 10 == 0 && a.game_level == stage + 1) {
    a.level_zone = std::to_string((a.game_level - 1) / 10 + 1);
    a.coin += 1000;
  }
  a.reward_coin = game.GetRewardCoin(a.star_point);
  return a;
}

std::optional<GuestExchange> Exchange(const ProtocolGame& game, const std::string& type, int coinType,
                                      int addHeartType, const std::optional<std::string>& targetCount) {
  const int coins = game.Coin();
  const int jewels = game.Jewel();
  GuestExchange a;
  if (type == "coin" || type == "halloweencoin") {
    for (const auto& row : game.CoinPacks()) {
      if (row.lid == coinType) {
        a.coin = coins + row.amount;
        a.jewel = jewels - row.price;
        break;
      }
    }
    return a;
  }
  if (type == "life") {
    for (const auto& row : game.LifePacks()) {
      if (row.lid == addHeartType) {
        a.jewel = jewels - row.price;
        a.coin = coins + row.amount;
        break;
      }
    }
    return a;
  }
  auto priced = [&](const char* iid) -> std::optional<GuestExchange> {
    if (auto price = game.ItemPrice(iid)) a.jewel = jewels - *price;
    return a;
  };
  if (type == "+5moves" || type == "+5movesNoMoreMoves") return priced("15");
  if (type == "+5times") return priced("14");
  if (type == "magic_clock" || type == "magic_wand" || type == "magic_hammer") {
    const char* iid = type == "magic_clock" ? "7" : type == "magic_wand" ? "6" : "5";
    auto price = game.ItemPrice(iid);
    // Count and jewels move together: no booster without the jewels for it.
    if (!price || jewels < *price) return std::nullopt;
    a.jewel = jewels - *price;
    a.withItemInfo = true;
    a.boosterId = iid;
    a.boosterAdded = 3;
    return a;
  }
  if (type == "boxkey") {
    a.jewel = jewels - ToInt(targetCount);
    return a;
  }
  return std::nullopt;
}

std::optional<std::string> UsedItemId(const std::string& receiverName) {
  if (receiverName == "WX_BT_Itm_hammer") return "5";
  if (receiverName == "WX_BT_Itm_wand") return "6";
  if (receiverName == "WX_BT_Itm_swap") return "7";
  return std::nullopt;
}

std::optional<int> BuyJewel(const ProtocolGame& game, const std::string& packId) {
  static constexpr int kPackJewels[] = {30, 50, 110, 235};
  if (game.CoinPacks().empty()) return std::nullopt;
  if (packId.size() != 1 || packId[0] < '1' || packId[0] > '4') return std::nullopt;
  return game.Jewel() + kPackJewels[packId[0] - '1'];
}

}  // namespace GuestAnswers
