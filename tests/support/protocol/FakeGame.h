#pragma once
// A game for the request classes: balances, preferences and game data in
// plain fields a test sets in a line or two.
#include <map>
#include <memory>
#include <set>

#include "protocol/ProtocolGame.h"

class FakeGame : public ProtocolGame {
 public:
  PlayMode mode = PlayMode::Guest;
  PlatformType platform = PlatformType::Amazon;
  std::string url = "http://127.0.0.1/";
  int coin = 1000, jewel = 10, level = 1, stage = 1, stageCount = 30, stars = 0;
  std::map<std::string, int> items{{"5", 3}, {"6", 3}, {"7", 3}};
  std::map<int, int> starRewards{{1, 50}, {2, 100}, {3, 150}};
  std::set<std::string> boostUnlocked;
  int saves = 0;
  GameEndLogData log;
  int moves = 0, bring = 0, quota = 0, breaks = 0;
  std::optional<std::string> zone = "1", uid = "guest-7";
  std::vector<std::optional<std::string>> unlockLevels{"4", "6", "9"};
  std::map<std::string, int> itemPrices{{"5", 5}, {"6", 5}, {"7", 6}, {"14", 7}, {"15", 9}};
  std::vector<PackRow> coinPacks{{1, 200, 5}, {2, 500, 10}, {3, 1200, 20}};
  std::vector<PackRow> lifePacks{{1, 0, 3}, {2, 100, 6}};
  std::map<int, std::pair<std::optional<std::string>, std::string>> ranks;
  std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> messages;

  PlayMode CurrentGameState() const override { return mode; }
  std::string GameVersion() const override { return "182"; }
  std::string AccessToken() const override { return ""; }
  PlatformType GamePlatformType() const override { return platform; }
  std::string ServerUrl() const override { return url; }
  int Coin() const override { return coin; }
  void SetCoin(int v) override { coin = v; }
  int Jewel() const override { return jewel; }
  int GameLevel() const override { return level; }
  int IncInGameItemCount(const std::string& id, int d) override {
    if (!items.count(id)) return 0;
    return items[id] = std::max(0, items[id] + d);
  }
  void Save() override { ++saves; }
  bool GetBoostUnlockGuest(const std::string& l) const override { return boostUnlocked.count(l) > 0; }
  void SetBoostUnlockGuest(const std::string& l) override { boostUnlocked.insert(l); }
  int GameStageNum() const override { return stage; }
  int StageCount() const override { return stageCount; }
  int CheckStarCount() const override { return stars; }
  int GetRewardCoin(int s) const override { return starRewards.count(s) ? starRewards.at(s) : 0; }
  GameEndLogData& GameEndLog() override { return log; }
  int CurrentMoves() const override { return moves; }
  int CurrentBringTargetCount() const override { return bring; }
  int CurrentQuotaCount() const override { return quota; }
  int CurrentBreakTargetCount() const override { return breaks; }
  std::optional<std::string> TreeLevelZone() const override { return zone; }
  std::optional<std::string> TreeUid() const override { return uid; }
  std::vector<std::optional<std::string>> ItemUnlockLevels() const override { return unlockLevels; }
  std::optional<int> ItemPrice(const std::string& iid) const override {
    auto it = itemPrices.find(iid);
    return it == itemPrices.end() ? std::nullopt : std::optional<int>(it->second);
  }
  std::vector<PackRow> CoinPacks() const override { return coinPacks; }
  std::vector<PackRow> LifePacks() const override { return lifePacks; }
  std::optional<std::string> FirstRankStars(int s) const override {
    auto it = ranks.find(s);
    return it == ranks.end() ? std::nullopt : std::optional<std::string>(it->second.second);
  }
  void SetFirstRank(int s, const std::optional<std::string>& u, const std::string& st) override { ranks[s] = {u, st}; }
  std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> Messages() const override {
    return messages;
  }

  // Installs a fresh fake as the protocol's game and returns it.
  static std::shared_ptr<FakeGame> Install();
};
