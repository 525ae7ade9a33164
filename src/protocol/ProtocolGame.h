#pragma once
// What the requests read and write of the rest of the game: play mode,
// constants, balances, preferences, the stage's counters and the game-data
// tree. The app adapter (AppProtocolGame) is installed by default; tests
// install a fake. Keeps the request classes free of scene and store details.
#include <memory>
#include <optional>
#include <string>

#include "app/records/WOBBLIX.h"

enum class PlayMode { None = 0, Guest = 1, Facebook = 2 };
// StaticSet's platform type: which store build this is.
enum class PlatformType { Android = 0, Amazon = 1, iOS = 2 };
// What the program runs as, for the device field of the forms.
enum class RuntimePlatform { Android, IOS, MacDev, WindowsDev, Other };

// Sixteen statistics of one play, sent with the game end in this order.
struct GameEndLogData {
  int special_ball_1 = 0, special_ball_2 = 0, special_ball_3 = 0, special_ball_4 = 0;
  int carddeck = 0, addcard = 0;
  int ingameitem1 = 0, ingameitem2 = 0, ingameitem3 = 0;
  int result_reason = 100;
  int left_ice_bar = 0, left_choco = 0, left_candy = 0;
  int total_move_s = 0, use_move = 0, total_move_m = 0;
};

class ProtocolGame {
 public:
  virtual ~ProtocolGame() = default;

  // Mode and constants.
  virtual PlayMode CurrentGameState() const = 0;
  virtual std::string GameVersion() const = 0;  // "version"
  virtual std::string AccessToken() const = 0;  // "access_token"
  virtual PlatformType GamePlatformType() const = 0;
  virtual std::string ServerUrl() const = 0;

  // Balances (UserDataManager); none of these save.
  virtual int Coin() const = 0;
  virtual void SetCoin(int value) = 0;
  virtual int Jewel() const = 0;
  virtual void SetJewel(int value) = 0;
  virtual int GameLevel() const = 0;
  // "5" hammer, "6" wand, "7" swap; floored at 0; returns the new count.
  virtual int IncInGameItemCount(const std::string& itemId, int delta) = 0;
  virtual void Save() = 0;

  // Preferences of the current login kind.
  virtual bool GetBoostUnlockGuest(const std::string& level) const = 0;
  virtual void SetBoostUnlockGuest(const std::string& level) = 0;
  virtual int GetStarCount(int stage) const = 0;
  virtual void SetStarCount(int stage, int stars) = 0;
  virtual void SetLastClearStageNum(int stage) = 0;

  // "Loader", "WorldMap" or "GamePlay".
  virtual std::string CurrentSceneName() const = 0;

  // The stage being played and its scene counters.
  virtual int GameStageNum() const = 0;
  virtual int CheckStarCount() const = 0;
  virtual int GetRewardCoin(int stars) const = 0;

  // The stage's end-of-play statistics and the scene counters they copy.
  virtual GameEndLogData& GameEndLog() = 0;
  virtual int CurrentMoves() const = 0;             // "GameMoveManager"
  virtual int CurrentBringTargetCount() const = 0;  // "GameClearManager"
  virtual int CurrentQuotaCount() const = 0;
  virtual int CurrentBreakTargetCount() const = 0;

  // State of the economy screens the answers touch.
  virtual void SetThanksGivingEventTime(const std::optional<std::string>& seconds) = 0;
  virtual void SetMagicSpinIdle() = 0;

  // The game-data tree; null when none is loaded.
  virtual WOBBLIX* Tree() = 0;
  virtual void SetTree(WOBBLIX tree) = 0;
};

// The installed game. Without one set, the first use installs the adapter
// over the real app state.
namespace ProtocolEnv {
void Set(std::shared_ptr<ProtocolGame> game);
ProtocolGame& Game();
bool HasGame();
void Reset();
RuntimePlatform Runtime();  // "protocol.runtime_platform" setting
}  // namespace ProtocolEnv
