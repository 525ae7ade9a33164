#pragma once
// The protocol's view of the real game: play mode and constants (SyncManager,
// StaticSet), balances (UserDataManager), preferences (WX_PreferenceManager),
// the stage state (WX_GamePlayDatas), the tree (GamePlayDatasLink) and the
// scene name (WX_SceneManager). Installed by default on first use.
#include <functional>
#include <optional>
#include <string>

#include "protocol/ProtocolGame.h"

// What the stage flow and the economy screens hand the protocol; they build
// on it, so they install these. Unset, each does its plain default.
struct ProtocolLinks {
  // "GameClearManager" and "GameMoveManager".
  static inline std::function<int()> CheckStarCount;
  static inline std::function<int()> CurrentMoves;
  static inline std::function<int()> CurrentBringTargetCount;
  static inline std::function<int()> CurrentQuotaCount;
  static inline std::function<int()> CurrentBreakTargetCount;
  // ThanksGivingEventManager.SetEventTime and Popup_MagicSpin.FSMState = Idle.
  static inline std::function<void(const std::optional<std::string>& seconds)> SetThanksGivingEventTime;
  static inline std::function<void()> SetMagicSpinIdle;

  static void Reset();
};

class AppProtocolGame : public ProtocolGame {
 public:
  PlayMode CurrentGameState() const override;
  std::string GameVersion() const override;
  std::string AccessToken() const override;
  PlatformType GamePlatformType() const override;
  std::string ServerUrl() const override;

  int Coin() const override;
  void SetCoin(int value) override;
  int Jewel() const override;
  void SetJewel(int value) override;
  int GameLevel() const override;
  int IncInGameItemCount(const std::string& itemId, int delta) override;
  void Save() override;

  bool GetBoostUnlockGuest(const std::string& level) const override;
  void SetBoostUnlockGuest(const std::string& level) override;
  int GetStarCount(int stage) const override;
  void SetStarCount(int stage, int stars) override;
  void SetLastClearStageNum(int stage) override;

  std::string CurrentSceneName() const override;

  int GameStageNum() const override;
  // Without the stage flow's count: the stars of WX_GamePlayDatas.LastGameScore.
  int CheckStarCount() const override;
  int GetRewardCoin(int stars) const override;

  GameEndLogData& GameEndLog() override;
  int CurrentMoves() const override;
  int CurrentBringTargetCount() const override;
  int CurrentQuotaCount() const override;
  int CurrentBreakTargetCount() const override;

  void SetThanksGivingEventTime(const std::optional<std::string>& seconds) override;
  void SetMagicSpinIdle() override;

  WOBBLIX* Tree() override;
  void SetTree(WOBBLIX tree) override;

  // Stars of a score by the stage record's three star points.
  static int StarsOfScore(const WX_GAME& stage, long long score);
};
