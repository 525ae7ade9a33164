#pragma once
// The protocol's view of the real game: play mode and constants (SyncManager,
// StaticSet), balances (UserDataManager), preferences (WX_PreferenceManager),
// the stage state (WX_GamePlayDatas), the tree (GamePlayDatasLink) and the
// scene name (WX_SceneManager). Installed by default on first use.
#include <optional>
#include <string>

#include "protocol/ProtocolGame.h"

// What the protocol asks of the stage being played ("GameClearManager" and
// "GameMoveManager"); the stage scene joins it while it is loaded.
class ProtocolStage {
 public:
  virtual ~ProtocolStage() = default;
  virtual int CheckStarCount() const = 0;
  virtual int CurrentMoves() const = 0;
  virtual int CurrentBringTargetCount() const = 0;
  virtual int CurrentQuotaCount() const = 0;
  virtual int CurrentBreakTargetCount() const = 0;
};

// What it asks of the event screens (ThanksGivingEventManager.SetEventTime,
// Popup_MagicSpin.FSMState = Idle); the program joins it at start-up.
class ProtocolEvents {
 public:
  virtual ~ProtocolEvents() = default;
  virtual void SetThanksGivingEventTime(const std::optional<std::string>& seconds) = 0;
  virtual void SetMagicSpinIdle() = 0;
};

class AppProtocolGame : public ProtocolGame {
 public:
  // The stage scene, while one is loaded (null when it goes). Without one
  // the counts are those of no stage: the stars of the last score, zeros.
  static void JoinStage(ProtocolStage* stage);
  static void JoinEvents(ProtocolEvents& events);
  static void Reset();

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
