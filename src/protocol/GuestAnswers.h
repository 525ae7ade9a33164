#pragma once
// The guest-mode answers, built as the server's answer records from the
// balances and the game-data tree, so each can be checked without a scene.
// The request classes deliver them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/PlayAnswerRecords.h"
#include "protocol/ProtocolGame.h"

// Reading the game-data tree; every lookup copes with absent parts.
namespace ProtocolTree {
int StageCount(const WOBBLIX* tree);
// Entry stage - 1 of the stage list; null outside it.
WX_GAME* StageRecord(WOBBLIX* tree, int stage);
const WX_ITEM* FindItem(const WOBBLIX* tree, const std::string& iid);
std::optional<std::string> LevelZone(const WOBBLIX* tree);
// The messages in tree order: (senduid, target_box).
std::vector<std::pair<RecordText, RecordText>> Messages(const WOBBLIX* tree);
// Waiting times of the boxes not yet opened whose wait is set and not "0".
std::vector<std::string> FreeKeyWaits(const std::optional<WX_TBOXINFO>& boxes);
}  // namespace ProtocolTree

// A guest exchange answer and the booster it raises when delivered.
struct GuestExchange {
  QUENLOR_Exchange_Jewel answer;
  std::optional<std::string> boosterId;  // "5", "6", "7"
  int boosterAdded = 0;
};

namespace GuestAnswers {

WOBBLIX_GameStart GameStart();

// Game end of a cleared stage. Sets the boost-unlock flag it pays for (the
// +1000 is paid once per level) and the guest's own ranking row, which keeps
// the best stars. nullopt, with nothing changed, for a stage outside the list.
std::optional<WOBBLIX_GameEnd> GameEnd(ProtocolGame& game);

// Jewel exchange by type; nullopt where the guest builds no record, or for
// a booster the jewels do not cover. Changes nothing itself.
std::optional<GuestExchange> Exchange(ProtocolGame& game, const std::string& type, int coinType, int addHeartType,
                                      const std::optional<std::string>& targetCount);

// The booster a use request lowers, by the receiving button's name.
std::optional<std::string> UsedItemId(const std::string& receiverName);
// The item-use answer: the tree's item list only.
WOBBLIX_UseItem UseItem(ProtocolGame& game);

// The key-box answer repeats the level, balances and zone.
QUENLOR_Open_Tbox OpenTbox(ProtocolGame& game);

// Jewels of a pack purchase: balance + the pack's jewels; jewel absent for an
// unknown pack or when the game data has no coin packs.
QUENLOR_Buy_Jewel BuyJewel(ProtocolGame& game, const std::string& packId);

// The block game's data request, answered with our own block game data
// ("BlockInfo"); nullopt, with a log line, when the file cannot be read.
inline constexpr const char* kBlockGameInfoResource = "BlockInfo";
std::optional<std::string> BlockGameInfo();

}  // namespace GuestAnswers
