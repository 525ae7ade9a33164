/*
 * Answers the block requests on the device, from the BlockInfo.xml data and what PlayerPrefs and
 * ZRPreferenceManager keep. GameInfo builds the whole tree with the kept progress laid over the
 * file's values; the other requests work on the tree in GamePlayDatas::GAMEINFOs. GameEnd and
 * BuyCredit change that tree themselves, while UseItem and ExchangeCredit leave it alone and carry
 * the new values in their answer. Each of these four writes its changes to PlayerPrefs and then
 * saves once.
 */
#include "blockpuzzle/records/BlockGuestAnswers.h"

#include <algorithm>

#include "app/records/RecordDocument.h"
#include "app/records/RecordValue.h"
#include "blockpuzzle/map/BlockGemShop.h"
#include "blockpuzzle/records/BlockStars.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/board/NetworkDataChecker.h"
#include "blockpuzzle/records/ZRPreferenceManager.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/services/SocialNetwork.h"
#include "platform/stores/PlayerPrefs.h"
#include "protocol/GuestAnswers.h"
#include "protocol/LocalServer.h"

namespace blockpuzzle {
namespace BlockGuestAnswers {

namespace {

using engine::PlayerPrefs;

// FindOffer returns pointers into this table, which stay valid for the whole run.
constexpr BlockOffer kOffers[] = {
    {"1", 3, true, 3000}, {"2", 3, false, 19}, {"3", 5, false, 9}, {"4", 3, false, 29}, {"5", 1, false, 19},
};

// These names are the storage format: with a changed prefix, counts and scores already kept would
// no longer be found.
std::string ItemKey(const std::string& iid) { return "BlockGuestItem_" + iid; }
std::string BestKey(int stage) { return "BlockGuestBest_" + std::to_string(stage); }

int Int(const RecordText& t, int def = 0) { return ParseTolerant<int>(t, def); }
double Real(const RecordText& t) { return ParseLenient<double>(t); }

// The player's own ranking row of a stage, made when absent.
RANK& OwnRow(GAME& record) {
  // The returned reference points into RANKs, so it must not be used after another row is added or
  // after Rank has sorted the list.
  if (!record.RANKINFO) record.RANKINFO.emplace();
  for (RANK& r : record.RANKINFO->RANKs)
    if (r.uid.value_or("") == GamePlayDatas::MyFBID) return r;
  // The rank "1" is provisional; both callers run Rank afterwards, which numbers all rows anew.
  RANK r;
  r.uid = GamePlayDatas::MyFBID;
  r.rank = "1";
  r.gid = record.gid;
  r.star_point = "0";
  r.best_score = "0";
  record.RANKINFO->RANKs.push_back(r);
  return record.RANKINFO->RANKs.back();
}

// Returns a copy, so changes to it do not reach the tree.
ITEMINFO CurrentItems() {
  if (GamePlayDatas::GAMEINFOs && GamePlayDatas::GAMEINFOs->ITEMINFO) return *GamePlayDatas::GAMEINFOs->ITEMINFO;
  return {};
}

// Items without an iid are skipped, as they have no key to be kept under.
void KeepItems(const ITEMINFO& items) {
  for (const ITEM& it : items.ITEMs)
    if (it.iid) PlayerPrefs::SetInt(ItemKey(*it.iid), Int(it.left_count));
}

void KeepBalances(int coin, int credit) {
  PlayerPrefs::SetInt("BlockGuestCoin", coin);
  PlayerPrefs::SetInt("BlockGuestCredit", credit);
}

// Best score first, ranked 1, 2, ... in that order.
void Rank(GAME& record) {
  if (!record.RANKINFO) return;
  auto& rows = record.RANKINFO->RANKs;
  // Stable, so equal scores keep their order but still get different ranks: 500, 900, 500 becomes
  // 900, 500, 500 with ranks 1, 2, 3.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const RANK& a, const RANK& b) { return Real(a.best_score) > Real(b.best_score); });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = std::to_string(i + 1);
}

// Logged in: the player's id, the friends, and on each stage the friends
// who reached it, with the scores the local social server gives them.
void AddFriendsAndRanks(ZESTREL& tree) {
  const engine::SocialNetwork& net = engine::SocialNetwork::Instance();
  const engine::SocialProfile* me = net.Player();
  // Set even when nobody is logged in, so an earlier player's id does not linger. OwnRow finds the
  // player's rows by this id.
  GamePlayDatas::MyFBID = me ? me->id : "";
  if (!me) return;
  tree.uid = me->id;
  tree.fb_name = me->name;
  tree.FRIENDSINFO.emplace();
  for (const engine::SocialFriend& f : net.Friends()) {
    if (!f.plays) continue;  // a friend without the game has no place or score
    FRIENDS row;
    row.uid = f.id;
    row.fb_name = f.name;
    // The part before the first space; a name without a space is taken whole.
    row.fb_fname = f.name.substr(0, f.name.find(' '));
    row.game_level = std::to_string(f.level);
    int stars = 0;
    for (int s : f.stars) stars += s;
    row.star_point = std::to_string(stars);
    tree.FRIENDSINFO->FRIENDSs.push_back(std::move(row));
  }
  if (!tree.GAMEINFO) return;
  for (GAME& g : tree.GAMEINFO->GAMEs) {
    const int stage = Int(g.game_level);
    for (const engine::SocialFriend& f : net.Friends()) {
      // A friend is listed on stages below their level, or where they have stars. At level 5
      // without stars on stage 5, they appear on stages 1 to 4 only.
      if (!f.plays || (stage >= f.level && f.StarsOf(stage) <= 0)) continue;
      // A friend listed because of their level may have no stars recorded for the stage, and
      // counts as having one.
      const int stars = std::max(1, f.StarsOf(stage));
      if (!g.RANKINFO) g.RANKINFO.emplace();
      RANK r;
      r.uid = f.id;
      r.gid = g.gid;
      r.star_point = std::to_string(stars);
      r.best_score = std::to_string(LocalServer::RankScore(Int(g.star_point_1), Int(g.star_point_2),
                                                           Int(g.star_point_3), f.id, stars));
      g.RANKINFO->RANKs.push_back(std::move(r));
    }
  }
}

}  // namespace

std::optional<ZESTREL> GameInfo(std::string* why) {
  // Logs the reason, hands it to the caller when why is given, and yields the empty result to
  // return.
  const auto fail = [why](const char* reason) {
    spdlog::error("block stand-in: {}", reason);
    if (why) *why = reason;
    return std::nullopt;
  };
  std::optional<std::string> text = GuestAnswers::BlockGameInfo();
  if (!text) return fail("its file, BlockInfo.xml, cannot be read");
  std::optional<ZESTREL> tree = ParseRecordDocument<ZESTREL>(*text);
  if (!tree) return fail("its file, BlockInfo.xml, is not block game data");
  const int open = ZRPreferenceManager::GetLastClearStageNum();
  // The larger of the kept stage and the file's own, so neither source can close a stage the other
  // has open.
  tree->game_level = std::to_string(std::max(open, Int(tree->game_level, 1)));
  // Tested by key and not by value: a kept 0 counts, while a player with nothing kept yet starts
  // with the file's amounts.
  if (PlayerPrefs::HasKey("BlockGuestCoin")) tree->coin = std::to_string(PlayerPrefs::GetInt("BlockGuestCoin"));
  if (PlayerPrefs::HasKey("BlockGuestCredit"))
    tree->credit = std::to_string(PlayerPrefs::GetInt("BlockGuestCredit"));
  if (tree->ITEMINFO)
    for (ITEM& it : tree->ITEMINFO->ITEMs)
      if (it.iid && PlayerPrefs::HasKey(ItemKey(*it.iid)))
        it.left_count = std::to_string(PlayerPrefs::GetInt(ItemKey(*it.iid)));
  // Must run before the loop below, because it sets MyFBID, which OwnRow uses to find or create
  // the player's row.
  AddFriendsAndRanks(*tree);
  if (tree->GAMEINFO)
    for (GAME& g : tree->GAMEINFO->GAMEs) {
      const int stage = Int(g.game_level);
      const int stars = ZRPreferenceManager::GetStarCount(stage);
      const int best = PlayerPrefs::GetInt(BestKey(stage), 0);
      // Stages without a star or a score get no row for the player.
      if (stars > 0 || best > 0) {
        RANK& row = OwnRow(g);
        row.star_point = std::to_string(stars);
        row.best_score = std::to_string(best);
      }
      // Runs for every stage, also those the player has not cleared, since the friends' rows were
      // added unsorted.
      Rank(g);
    }
  return tree;
}

ZESTREL_GameStart GameStart(const std::string& gid) {
  static int plays = 0;
  ZESTREL_GameStart a;
  a.result = "success";
  // The counter makes each key differ within one run, such as "guest-7-1" and then "guest-7-2"; it
  // starts over with the program.
  a.session_key = "guest-" + gid + "-" + std::to_string(++plays);
  a.gid = gid;
  a.game_level = gid;
  // The life spent on this start is kept.
  PlayerPrefs::Save();
  return a;
}

ZESTREL_GameEnd GameEnd(const std::string& gid, const std::string& result, const std::string& score) {
  ZESTREL_GameEnd a;
  a.gid = gid;
  // Stays "fail" until everything has been saved. A lost game, an unknown stage or a missing tree
  // returns with nothing changed.
  a.result = "fail";
  const int stage = engine::ParseNumber<int>(gid).value_or(0);
  ZESTREL* tree = GamePlayDatas::GAMEINFOs ? &*GamePlayDatas::GAMEINFOs : nullptr;
  GAME* record = tree && tree->GAMEINFO && stage >= 1 && stage <= int(tree->GAMEINFO->GAMEs.size())
                     ? &tree->GAMEINFO->GAMEs[stage - 1]
                     : nullptr;
  if (result != "success" || !record) return a;
  const double points = engine::ParseNumber<double>(score).value_or(0);
  const int count = int(tree->GAMEINFO->GAMEs.size());
  // Opens the next stage without passing the last or going back. Of 100 stages, clearing 5 opens
  // 6, clearing 100 stays at 100, and replaying 2 with 6 open leaves 6.
  const int open = std::max({Int(tree->game_level, 1), std::min(stage + 1, count)});
  tree->game_level = std::to_string(open);
  RANK& row = OwnRow(*record);
  const int earned = BlockStars::For(*record, points);
  // A weaker replay lowers neither the stars nor the best score.
  const int stars = std::max(Int(row.star_point), earned);
  // Capped while still a double, because converting a value too large for int is undefined.
  const int best = std::max(Int(row.best_score), int(std::min(points, 2e9)));
  row.star_point = std::to_string(stars);
  row.best_score = std::to_string(best);
  // Comes after the row is written, since it sorts by the new best score; row may refer to another
  // player from here on.
  Rank(*record);
  // Every clear pays the reward of this play's stars, kept in the same save
  // as the stars, the best score and the open stage.
  const int coin = engine::SatAdd(Int(tree->coin), BlockStars::Reward(*record, earned));
  tree->coin = std::to_string(coin);
  // Both balances are written together, so the unchanged credit is passed along.
  KeepBalances(coin, Int(tree->credit));
  if (stars > ZRPreferenceManager::GetStarCount(stage)) ZRPreferenceManager::SetStarCount(stage, stars);
  PlayerPrefs::SetInt(BestKey(stage), best);
  PlayerPrefs::Save();
  a.result = "success";
  a.game_level = std::to_string(open);
  a.coin = tree->coin;
  return a;
}

ZESTREL_Use_Item UseItem(const std::string& iid) {
  ZESTREL_Use_Item a;
  a.ITEMINFO = CurrentItems();
  // An iid that is not in the list changes nothing, and the answer still carries the full list.
  for (ITEM& it : a.ITEMINFO->ITEMs)
    if (it.iid == iid) {
      // Stops at zero: using an item with 0 left keeps it at 0.
      it.left_count = std::to_string(std::max(0, Int(it.left_count) - 1));
      break;
    }
  KeepItems(*a.ITEMINFO);
  PlayerPrefs::Save();
  return a;
}

std::optional<ZESTREL_Buy_Credit> BuyCredit(const std::string& cid) {
  const BlockGemPack* pack = FindGemPack(cid);
  if (!pack) {
    spdlog::warn("block stand-in: \"{}\" is no gem pack", cid);
    return std::nullopt;
  }
  // Without the block map the data is read here, so the gems land on what
  // is kept.
  if (!GamePlayDatas::GAMEINFOs) GamePlayDatas::GAMEINFOs = GameInfo();
  // Reading the data can fail, and then nothing is bought or kept.
  if (!GamePlayDatas::GAMEINFOs) return std::nullopt;
  ZESTREL& tree = *GamePlayDatas::GAMEINFOs;
  const int credit = engine::SatAdd(Int(tree.credit), pack->gems);
  // Written to the tree as well, so a following exchange already counts the new gems.
  tree.credit = std::to_string(credit);
  KeepBalances(Int(tree.coin), credit);
  PlayerPrefs::Save();
  ZESTREL_Buy_Credit a;
  a.credit = tree.credit;
  return a;
}

const BlockOffer* FindOffer(const std::string& iid) {
  for (const BlockOffer& o : kOffers)
    if (iid == o.iid) return &o;
  return nullptr;
}

std::optional<ZESTREL_Exchange_Credit> ExchangeCredit(const std::string& target_item, const std::string& target_id) {
  const BlockOffer* offer = FindOffer(target_id);
  // The tree must already be loaded; unlike BuyCredit, this request does not read it itself.
  if (target_item != "item" || !offer || !GamePlayDatas::GAMEINFOs) {
    spdlog::warn("block stand-in: no offer \"{}\" \"{}\" to exchange", target_item, target_id);
    return std::nullopt;
  }
  const ZESTREL& tree = *GamePlayDatas::GAMEINFOs;
  int coin = Int(tree.coin), credit = Int(tree.credit);
  // Refers to one of the two local copies, so a single check and subtraction serves both
  // currencies. A price of 19 against a credit of 25 leaves 6 and does not touch the coins.
  int& pay = offer->forCoin ? coin : credit;
  // An exact match is enough to pay. A refusal returns before anything is kept.
  if (pay < offer->price) {
    spdlog::info("block stand-in: item {} costs {} {}, the player has {}", target_id, offer->price,
                 offer->forCoin ? "coins" : "gems", pay);
    return std::nullopt;
  }
  pay -= offer->price;
  ZESTREL_Exchange_Credit a;
  a.coin = std::to_string(coin);
  a.credit = std::to_string(credit);
  a.game_level = tree.game_level;
  a.ITEMINFO = CurrentItems();
  // Moves are not kept: they go straight into the stage.
  if (target_id != "3")
    for (ITEM& it : a.ITEMINFO->ITEMs)
      if (it.iid == target_id) it.left_count = std::to_string(engine::SatAdd(Int(it.left_count), offer->count));
  // The list and both balances go into the same save, so the payment is kept together with the
  // item counts.
  KeepItems(*a.ITEMINFO);
  KeepBalances(coin, credit);
  PlayerPrefs::Save();
  return a;
}

}  // namespace BlockGuestAnswers
}  // namespace blockpuzzle
