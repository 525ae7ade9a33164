#pragma once
// A game for the request classes: balances, preferences and a small
// game-data tree in plain fields a test sets in a line or two.
#include <map>
#include <memory>
#include <set>

#include "protocol/ProtocolGame.h"

class FakeGame : public ProtocolGame {
 public:
  PlayMode mode = PlayMode::Guest;
  PlatformType platform = PlatformType::Amazon;
  std::string url = "http://127.0.0.1/";
  std::string scene = "WorldMap";
  int coin = 1000, jewel = 10, level = 1, stage = 1, stars = 0;
  std::map<std::string, int> items{{"5", 3}, {"6", 3}, {"7", 3}};
  std::map<int, int> starRewards{{1, 50}, {2, 100}, {3, 150}};
  std::set<std::string> boostUnlocked;
  std::map<int, int> starPrefs;
  std::optional<int> lastClear;
  int saves = 0, spinIdles = 0;
  std::vector<std::optional<std::string>> eventTimes;
  GameEndLogData log;
  int moves = 0, bring = 0, quota = 0, breaks = 0;
  std::optional<WOBBLIX> tree = SmallTree();

  // Zone "1", uid "guest-7"; items 1-7, 14, 15 (the first three unlock at
  // 4, 6, 9; jewel prices hammer 5, wand 5, swap 6, "14" 7, "15" 9); coin
  // packs (1: 200 for 5, 2: 500 for 10, 3: 1200 for 20); life packs
  // (1: 3 jewels +0 coins, 2: 6 jewels +100 coins); 30 stages without ranking.
  static WOBBLIX SmallTree();

  PlayMode CurrentGameState() const override { return mode; }
  std::string GameVersion() const override { return "182"; }
  std::string AccessToken() const override { return ""; }
  PlatformType GamePlatformType() const override { return platform; }
  std::string ServerUrl() const override { return url; }
  int Coin() const override { return coin; }
  void SetCoin(int v) override { coin = v; }
  int Jewel() const override { return jewel; }
  void SetJewel(int v) override { jewel = v; }
  int GameLevel() const override { return level; }
  int IncInGameItemCount(const std::string& id, int d) override {
    if (!items.count(id)) return 0;
    return items[id] = std::max(0, items[id] + d);
  }
  void Save() override { ++saves; }
  bool GetBoostUnlockGuest(const std::string& l) const override { return boostUnlocked.count(l) > 0; }
  void SetBoostUnlockGuest(const std::string& l) override { boostUnlocked.insert(l); }
  int GetStarCount(int s) const override { return starPrefs.count(s) ? starPrefs.at(s) : 0; }
  void SetStarCount(int s, int n) override { starPrefs[s] = n; }
  void SetLastClearStageNum(int s) override { lastClear = s; }
  std::string CurrentSceneName() const override { return scene; }
  int GameStageNum() const override { return stage; }
  int CheckStarCount() const override { return stars; }
  int GetRewardCoin(int s) const override { return starRewards.count(s) ? starRewards.at(s) : 0; }
  GameEndLogData& GameEndLog() override { return log; }
  int CurrentMoves() const override { return moves; }
  int CurrentBringTargetCount() const override { return bring; }
  int CurrentQuotaCount() const override { return quota; }
  int CurrentBreakTargetCount() const override { return breaks; }
  void SetThanksGivingEventTime(const std::optional<std::string>& s) override { eventTimes.push_back(s); }
  void SetMagicSpinIdle() override { ++spinIdles; }
  WOBBLIX* Tree() override { return tree ? &*tree : nullptr; }
  void SetTree(WOBBLIX t) override { tree = std::move(t); }

  // The first ranking row of a stage, when there is one.
  const WX_RANK* FirstRank(int stageNum) const;

  // Installs a fresh fake as the protocol's game and returns it.
  static std::shared_ptr<FakeGame> Install();
};
