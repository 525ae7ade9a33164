#pragma once
// The guest-mode answers as plain rules over the balances and the game data,
// so each can be checked without a scene. The request classes turn them into
// answer records and deliver them.
#include <optional>
#include <string>

#include "protocol/ProtocolGame.h"

// Answer values the guest handlers fill; names as the answer records' fields.
struct GuestGameEnd {
  std::string result = "success";
  int coin = 0;
  int game_level = 0;
  int star_point = 0;
  std::optional<std::string> level_zone;
  int reward_coin = 0;
};

struct GuestExchange {
  std::optional<int> coin;
  std::optional<int> jewel;
  bool withItemInfo = false;
  // Booster bought: its id ("5", "6", "7") and the count added.
  std::optional<std::string> boosterId;
  int boosterAdded = 0;
};

namespace GuestAnswers {

// Game end of a cleared stage; may set boost-unlock flags (the +1000 is paid once per level).
GuestGameEnd GameEnd(ProtocolGame& game);

// Jewel exchange by type; nullopt where the guest answer builds no record, or
// a booster the jewels do not cover. Changes nothing itself.
std::optional<GuestExchange> Exchange(const ProtocolGame& game, const std::string& type, int coinType,
                                      int addHeartType, const std::optional<std::string>& targetCount);

// The booster a use request lowers, by the receiving button's name.
std::optional<std::string> UsedItemId(const std::string& receiverName);

// Jewels of a pack purchase: balance + the pack's jewels, nullopt for an
// unknown pack or when the game data has no coin packs.
std::optional<int> BuyJewel(const ProtocolGame& game, const std::string& packId);

}  // namespace GuestAnswers
