/*
 * Makes the answers a guest gets in place of the server's, from the game's balances and the record
 * tree. The tree helpers come first and turn missing levels of the tree into 0, null or an empty
 * list. The answer functions mostly compute and leave it to the caller to apply coins, jewels and
 * levels. GameEnd is the exception, as it marks boost unlocks and updates the player's star row in
 * the tree itself.
 */
#include "protocol/GuestAnswers.h"

#include <algorithm>

#include "app/records/RecordValue.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"

namespace ProtocolTree {

// Gives 0 if any level of the tree is missing; StageRecord relies on this to reach GAMEs without
// checks of its own.
int StageCount(const WOBBLIX* tree) {
  if (!tree || !tree->GAMEINFO || !tree->GAMEINFO->GAMEs) return 0;
  return static_cast<int>(tree->GAMEINFO->GAMEs->size());
}

// Stages count from 1, so stage 1 is index 0, and with 30 records stage 31 gives null. The pointer
// leads into the vector itself and dangles once GAMEs grows or is replaced.
WX_GAME* StageRecord(WOBBLIX* tree, int stage) {
  if (stage < 1 || stage > StageCount(tree)) return nullptr;
  return &(*tree->GAMEINFO->GAMEs)[static_cast<std::size_t>(stage - 1)];
}

const WX_ITEM* FindItem(const WOBBLIX* tree, const std::string& iid) {
  if (!tree || !tree->ITEMINFO || !tree->ITEMINFO->ITEMs) return nullptr;
  for (const auto& item : *tree->ITEMINFO->ITEMs)
    if (item.iid && *item.iid == iid) return &item;
  return nullptr;
}

std::optional<std::string> LevelZone(const WOBBLIX* tree) { return tree ? tree->level_zone : std::nullopt; }

std::vector<std::pair<RecordText, RecordText>> Messages(const WOBBLIX* tree) {
  std::vector<std::pair<RecordText, RecordText>> out;
  if (!tree || !tree->MESSAGEINFO || !tree->MESSAGEINFO->MESSAGEs) return out;
  for (const auto& m : *tree->MESSAGEINFO->MESSAGEs) out.emplace_back(m.senduid, m.target_box);
  return out;
}

// Takes a box only if opened reads exactly "false" and the waiting time is present and not "0".
// Boxes missing either field are left out.
std::vector<std::string> FreeKeyWaits(const std::optional<WX_TBOXINFO>& boxes) {
  std::vector<std::string> out;
  if (!boxes || !boxes->TBOXs) return out;
  for (const auto& box : *boxes->TBOXs)
    if (box.opened && *box.opened == "false" && box.free_key_waiting_time && *box.free_key_waiting_time != "0")
      out.push_back(*box.free_key_waiting_time);
  return out;
}

}  // namespace ProtocolTree

namespace GuestAnswers {

namespace {
std::string Text(int v) { return std::to_string(v); }
}  // namespace

// Fixed values: neither the game nor the tree is consulted.
WOBBLIX_GameStart GameStart() {
  WOBBLIX_GameStart a;
  a.result = "success";
  a.session_key = "100";
  a.gid = "100";
  return a;
}

// Returns the new coin and level in the answer without setting them in the game. An unknown stage
// ends it before anything has changed.
std::optional<WOBBLIX_GameEnd> GameEnd(ProtocolGame& game) {
  const int stage = game.GameStageNum();
  WOBBLIX* tree = game.Tree();
  WX_GAME* record = ProtocolTree::StageRecord(tree, stage);
  // A record also proves that tree isn't null, which the code below depends on.
  if (!record) return std::nullopt;

  const int level = game.GameLevel();
  int coin = game.Coin();
  int gameLevel = level;
  // Only clearing the stage the player has reached raises the level; a replay of an earlier one
  // keeps it.
  if (stage == level) {
    gameLevel = engine::SatAdd(level, 1);
    const std::string levelText = Text(gameLevel);
    // Only the first three item records carry the pre-stage boosts.
    const auto* items = tree->ITEMINFO && tree->ITEMINFO->ITEMs ? &*tree->ITEMINFO->ITEMs : nullptr;
    const std::size_t n = items ? std::min<std::size_t>(3, items->size()) : 0;
    for (std::size_t i = 0; i < n; ++i) {
      const auto& unlock = (*items)[i].unlock_level;
      if (unlock && *unlock == levelText) {
        // The stored flag keeps the 1000 coins for this level from being paid twice.
        if (!game.GetBoostUnlockGuest(levelText)) {
          game.SetBoostUnlockGuest(levelText);
          coin = engine::SatAdd(coin, 1000);
        }
        // Stops at the first matching item, paid or not, so two boosts unlocking at the same level
        // bring one payment.
        break;
      }
    }
  }
  const int stars = game.CheckStarCount();
  RecordText zone = tree->level_zone;
  // Every tenth stage opens a zone: stage 10 at level 10 gives gameLevel 11 and zone (11 - 1) / 10
  // + 1 = 2. If a boost unlocks at 11 as well, 500 coins become 2500.
  if (stage % 10 == 0 && gameLevel == stage + 1) {
    zone = Text((gameLevel - 1) / 10 + 1);
    coin = engine::SatAdd(coin, 1000);
  }

  WOBBLIX_GameEnd a;
  a.result = "success";
  a.coin = Text(coin);
  a.game_level = Text(gameLevel);
  a.star_point = Text(stars);
  a.level_zone = zone;
  // Reported separately; a.coin doesn't include it.
  a.reward_coin = Text(game.GetRewardCoin(stars));

  // The player's own row, found by id: a ranking with friends' rows keeps
  // them. A replay with fewer stars must not lower what the map shows.
  if (!record->RANKINFO) record->RANKINFO.emplace();
  // A reference into the game's tree, so changes to the row take effect there directly.
  auto& ranks = record->RANKINFO->RANKs;
  if (!ranks) ranks.emplace();
  auto own = std::find_if(ranks->begin(), ranks->end(), [&](const WX_RANK& r) { return r.uid == tree->uid; });
  if (own == ranks->end()) {
    // Inserting may move the rows, so own has to take the iterator that insert returns.
    own = ranks->insert(ranks->end(), WX_RANK{});
    own->uid = tree->uid;
  }
  // A row with 3 stars stays at 3 after a clear with 2.
  own->star_point = Text(std::max(ParseTolerant(own->star_point, 0), stars));
  return a;
}

// Works out the balances after the purchase and writes none of them to the game. Empty means an
// unknown type or a booster that can't be bought.
std::optional<GuestExchange> Exchange(ProtocolGame& game, const std::string& type, int coinType, int addHeartType,
                                      const std::optional<std::string>& targetCount) {
  const int coins = game.Coin();
  const int jewels = game.Jewel();
  const WOBBLIX* tree = game.Tree();
  GuestExchange g;
  auto& a = g.answer;
  if (type == "coin" || type == "halloweencoin") {
    if (tree && tree->COINPRICEINFO && tree->COINPRICEINFO->COINPRICEs) {
      // The chosen pack is the row whose lid equals coinType. With 200 coins and 50 jewels, a row
      // of 1000 coins for 10 jewels gives "1200" and "40"; if no row matches, both fields stay
      // unset.
      for (const auto& row : *tree->COINPRICEINFO->COINPRICEs) {
        if (ParseTolerant(row.lid, -1) == coinType) {
          a.coin = Text(coins + ParseLenient(row.coin));
          a.jewel = Text(jewels - ParseLenient(row.price));
          break;
        }
      }
    }
    return g;
  }
  if (type == "life") {
    if (tree && tree->LIFEPRICEINFO && tree->LIFEPRICEINFO->LIFEPRICEs) {
      for (const auto& row : *tree->LIFEPRICEINFO->LIFEPRICEs) {
        if (ParseTolerant(row.lid, -1) == addHeartType) {
          a.jewel = Text(jewels - ParseLenient(row.price));
          // The shop adds the lives itself; a life pack pays no coins.
          a.coin = Text(coins);
          break;
        }
      }
    }
    return g;
  }
  // Writes through a into g and returns a copy of it. The jewel field stays unset if the item
  // isn't in the tree.
  auto priced = [&](const char* iid) -> std::optional<GuestExchange> {
    if (const WX_ITEM* item = ProtocolTree::FindItem(tree, iid)) a.jewel = Text(jewels - ParseLenient(item->price));
    return g;
  };
  if (type == "+5moves" || type == "+5movesNoMoreMoves") return priced("15");
  if (type == "+5times") return priced("14");
  if (type == "magic_clock" || type == "magic_wand" || type == "magic_hammer") {
    // The same ids as in UsedItemId; change both together, or the bought and the used booster no
    // longer match.
    const char* iid = type == "magic_clock" ? "7" : type == "magic_wand" ? "6" : "5";
    const WX_ITEM* item = ProtocolTree::FindItem(tree, iid);
    const auto price = item ? ParseStrict(item->price) : std::nullopt;
    // Count and jewels move together: no booster without the jewels for it.
    if (!price || jewels < *price) return std::nullopt;
    a.jewel = Text(jewels - *price);
    // The tree can't be null here, since the item was found in it. The list goes out without the
    // three new uses, which boosterId and boosterAdded report for the caller to add.
    a.ITEMINFO = tree->ITEMINFO;
    g.boosterId = iid;
    g.boosterAdded = 3;
    return g;
  }
  if (type == "boxkey") {
    // Here the count is itself the price in jewels: "5" turns 50 into 45.
    a.jewel = Text(jewels - ParseLenient(targetCount));
    return g;
  }
  return std::nullopt;
}

std::optional<std::string> UsedItemId(const std::string& receiverName) {
  if (receiverName == "WX_BT_Itm_hammer") return "5";
  if (receiverName == "WX_BT_Itm_wand") return "6";
  if (receiverName == "WX_BT_Itm_swap") return "7";
  return std::nullopt;
}

// Takes no use off the booster; it only returns the item list.
WOBBLIX_UseItem UseItem(ProtocolGame& game) {
  WOBBLIX_UseItem a;
  if (const WOBBLIX* tree = game.Tree()) a.ITEMINFO = tree->ITEMINFO;
  // The boosters read the list whatever happens: never hand out none.
  if (!a.ITEMINFO) a.ITEMINFO.emplace();
  return a;
}

// Repeats the current level and balances, so opening a box as a guest changes none of them.
QUENLOR_Open_Tbox OpenTbox(ProtocolGame& game) {
  QUENLOR_Open_Tbox a;
  a.game_level = Text(game.GameLevel());
  a.coin = Text(game.Coin());
  a.jewel = Text(game.Jewel());
  a.level_zone = ProtocolTree::LevelZone(game.Tree());
  return a;
}

QUENLOR_Buy_Jewel BuyJewel(ProtocolGame& game, const std::string& packId) {
  static constexpr int kPackJewels[] = {30, 50, 110, 235};
  QUENLOR_Buy_Jewel a;
  const WOBBLIX* tree = game.Tree();
  const bool hasPacks = tree && tree->COINPRICEINFO && tree->COINPRICEINFO->COINPRICEs &&
                        !tree->COINPRICEINFO->COINPRICEs->empty();
  // The length test comes first, so an empty id is never indexed and "12" is refused. Id "3" gives
  // index 2, so 100 jewels become 210. The price list only has to be non-empty; the amounts come
  // from kPackJewels.
  if (hasPacks && packId.size() == 1 && packId[0] >= '1' && packId[0] <= '4')
    a.jewel = Text(engine::SatAdd(game.Jewel(), kPackJewels[packId[0] - '1']));
  return a;
}

std::optional<std::string> BlockGameInfo() { return engine::Resources::LoadText(kBlockGameInfoResource); }

}  // namespace GuestAnswers
