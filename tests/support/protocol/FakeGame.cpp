/*
 * Builds the game-data tree that a FakeGame starts with, reads ranking rows back out of it and
 * installs a fresh fake for the request classes. A test calls Install first, then sets fields
 * through the returned pointer, which shares ownership with ProtocolEnv.
 */
#include "protocol/FakeGame.h"

#include "protocol/PlayRequests.h"
#include "protocol/WebClient.h"

namespace {
WX_ITEM Item(const char* iid, const char* price, const char* unlock = nullptr) {
  WX_ITEM i;
  i.iid = iid;
  i.price = price;
  // Without an unlock level the field keeps its default instead of being set to "0".
  if (unlock) i.unlock_level = unlock;
  return i;
}
}  // namespace

WOBBLIX FakeGame::SmallTree() {
  WOBBLIX t;
  t.uid = "guest-7";
  t.level_zone = "1";
  t.ITEMINFO.emplace().ITEMs = std::vector<WX_ITEM>{
      Item("1", "300", "4"), Item("2", "400", "6"), Item("3", "500", "9"), Item("4", "0", "12"), Item("5", "5"),
      Item("6", "5"),        Item("7", "6"),        Item("14", "7"),       Item("15", "9")};
  auto& coins = t.COINPRICEINFO.emplace().COINPRICEs.emplace();
  for (auto [lid, coin, price] : {std::tuple{"1", "200", "5"}, {"2", "500", "10"}, {"3", "1200", "20"}}) {
    WX_COINPRICE row;
    row.lid = lid;
    row.coin = coin;
    row.price = price;
    coins.push_back(row);
  }
  auto& lives = t.LIFEPRICEINFO.emplace().LIFEPRICEs.emplace();
  for (auto [lid, price, param] : {std::tuple{"1", "3", "0"}, {"2", "6", "100"}}) {
    WX_LIFEPRICE row;
    row.lid = lid;
    row.price = price;
    row.param_count = param;
    lives.push_back(row);
  }
  auto& stages = t.GAMEINFO.emplace().GAMEs.emplace();
  // Stage n lies at index n - 1, the layout FirstRank counts on; only the gid is filled in.
  for (int n = 1; n <= 30; ++n) stages.emplace_back().gid = std::to_string(n);
  return t;
}

// Stages count from 1: in the small tree stage 30 is index 29, while 0 and 31 give null. The
// pointer leads into the tree, so don't keep it across SetTree.
const WX_RANK* FakeGame::FirstRank(int stageNum) const {
  if (!tree || !tree->GAMEINFO || !tree->GAMEINFO->GAMEs) return nullptr;
  const auto& games = *tree->GAMEINFO->GAMEs;
  if (stageNum < 1 || stageNum > static_cast<int>(games.size())) return nullptr;
  const auto& g = games[static_cast<std::size_t>(stageNum - 1)];
  if (!g.RANKINFO || !g.RANKINFO->RANKs || g.RANKINFO->RANKs->empty()) return nullptr;
  return &g.RANKINFO->RANKs->front();
}

std::shared_ptr<FakeGame> FakeGame::Install() {
  auto g = std::make_shared<FakeGame>();
  ProtocolEnv::Set(g);
  ResetProtocolState();
  WebClient::Reset();
  return g;
}
