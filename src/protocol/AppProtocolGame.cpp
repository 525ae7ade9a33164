/*
 * Answers the protocol's questions about the game by forwarding each to the class that holds the
 * value, so most methods keep nothing themselves. The only state here is a pair of pointers, to
 * the loaded stage and to the event screens, which the Join calls fill and Reset clears. When no
 * stage is joined, the counters give 0 and the stars are worked out from the last score. Stage
 * records and rewards come from the tree in GamePlayDatasLink, looked up by the current stage
 * number.
 */
#include "protocol/AppProtocolGame.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/records/RecordValue.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "protocol/GuestAnswers.h"

namespace {
// Both pointers are borrowed: whoever joins must outlive its use here, or be taken out again
// first.
struct Joined {
  ProtocolStage* stage = nullptr;
  ProtocolEvents* events = nullptr;
};
// A function-local static is built on first use, so a join made during static initialisation
// elsewhere still finds it ready.
Joined& J() {
  static Joined j;
  return j;
}

// Calls the given counter through a member pointer, which still dispatches to the joined stage's
// override. The name serves only the log line.
int Counter(int (ProtocolStage::*count)() const, const char* what) {
  if (const ProtocolStage* stage = J().stage) return (stage->*count)();
  spdlog::debug("protocol: no stage loaded, {} is 0", what);
  return 0;
}
}  // namespace

// Joining again replaces the stage before, and null takes it out. The stage has to do this before
// it is destroyed, since its pointer is used unchecked beyond the null test.
void AppProtocolGame::JoinStage(ProtocolStage* stage) { J().stage = stage; }
void AppProtocolGame::JoinEvents(ProtocolEvents& events) { J().events = &events; }
void AppProtocolGame::Reset() { J() = {}; }

// A plain cast with no range check, so the numbers in SyncManager and the PlayMode enumerators
// must stay in step.
PlayMode AppProtocolGame::CurrentGameState() const { return static_cast<PlayMode>(SyncManager::CurrentGameState); }
std::string AppProtocolGame::GameVersion() const { return StaticSet::GAMEVER; }
std::string AppProtocolGame::AccessToken() const { return StaticSet::Access_Token; }
// Depends on matching numbers in the same way as CurrentGameState.
PlatformType AppProtocolGame::GamePlatformType() const {
  return static_cast<PlatformType>(StaticSet::GamePlatformType);
}
std::string AppProtocolGame::ServerUrl() const { return StaticSet::SERVER_URL(); }

int AppProtocolGame::Coin() const { return UserDataManager::Instance().Coin(); }
void AppProtocolGame::SetCoin(int value) { UserDataManager::Instance().SetCoin(value); }
int AppProtocolGame::Jewel() const { return UserDataManager::Instance().Jewel(); }
void AppProtocolGame::SetJewel(int value) { UserDataManager::Instance().SetJewel(value); }
int AppProtocolGame::GameLevel() const { return UserDataManager::Instance().GameLevel(); }
int AppProtocolGame::IncInGameItemCount(const std::string& itemId, int delta) {
  return UserDataManager::Instance().IncInGameItemCount(itemId, delta);
}
void AppProtocolGame::Save() { UserDataManager::Instance().Save(); }

bool AppProtocolGame::GetBoostUnlockGuest(const std::string& level) const {
  return WX_PreferenceManager::GetBoostUnlockGuest(level);
}
void AppProtocolGame::SetBoostUnlockGuest(const std::string& level) { WX_PreferenceManager::SetBoostUnlockGuest(level); }
int AppProtocolGame::GetStarCount(int stage) const { return WX_PreferenceManager::GetStarCount(stage); }
void AppProtocolGame::SetStarCount(int stage, int stars) { WX_PreferenceManager::SetStarCount(stage, stars); }
void AppProtocolGame::SetLastClearStageNum(int stage) { WX_PreferenceManager::SetLastClearStageNum(stage); }

std::string AppProtocolGame::CurrentSceneName() const { return WX_SceneManager::CurrentSceneName; }

int AppProtocolGame::GameStageNum() const { return WX_GamePlayDatas::GameStageNum; }

// Tries the highest threshold first and stops at the first one reached. With points 3000, 2000 and
// 1000, a score of 2500 fails at i = 0 and passes at i = 1, giving 3 - 1 = 2. Reaching a point
// exactly is enough, and a point that doesn't parse is passed over.
int AppProtocolGame::StarsOfScore(const WX_GAME& stage, long long score) {
  const RecordText* points[] = {&stage.star_point_3, &stage.star_point_2, &stage.star_point_1};
  for (int i = 0; i < 3; ++i) {
    const auto need = ParseStrict<long long>(*points[i]);
    if (need && score >= *need) return 3 - i;
  }
  return 0;
}

int AppProtocolGame::CheckStarCount() const {
  // A joined stage knows its own stars and takes precedence over the stored score.
  if (const ProtocolStage* stage = J().stage) return stage->CheckStarCount();
  // No stage loaded: the stars of WX_GamePlayDatas.LastGameScore.
  auto* tree = GamePlayDatasLink::Tree();
  const WX_GAME* stage = ProtocolTree::StageRecord(tree, GameStageNum());
  const auto score = ParseStrict<long long>(WX_GamePlayDatas::LastGameScore);
  // Without a stage record or a readable score the result is 0 stars.
  return stage && score ? StarsOfScore(*stage, *score) : 0;
}

// Picks the reward written in the current stage's record for 1, 2 or 3 stars; any other count, or
// a stage the tree doesn't hold, pays 0.
int AppProtocolGame::GetRewardCoin(int stars) const {
  const WX_GAME* stage = ProtocolTree::StageRecord(GamePlayDatasLink::Tree(), GameStageNum());
  if (!stage) return 0;
  switch (stars) {
    case 1: return ParseLenient(stage->star_reward_1);
    case 2: return ParseLenient(stage->star_reward_2);
    case 3: return ParseLenient(stage->star_reward_3);
    default: return 0;
  }
}

// Creates the log data on demand so that a reference can be returned. The object belongs to the
// shared pointer, so don't keep the reference after that pointer may have been replaced.
GameEndLogData& AppProtocolGame::GameEndLog() {
  // The stage flow makes one at every start; a game end without it still counts.
  if (!WX_GamePlayDatas::mGameEndLogData) WX_GamePlayDatas::mGameEndLogData = std::make_shared<GameEndLogData>();
  return *WX_GamePlayDatas::mGameEndLogData;
}
int AppProtocolGame::CurrentMoves() const { return Counter(&ProtocolStage::CurrentMoves, "CurrentMoves"); }
int AppProtocolGame::CurrentBringTargetCount() const {
  return Counter(&ProtocolStage::CurrentBringTargetCount, "CurrentBringTargetCount");
}
int AppProtocolGame::CurrentQuotaCount() const { return Counter(&ProtocolStage::CurrentQuotaCount, "CurrentQuotaCount"); }
int AppProtocolGame::CurrentBreakTargetCount() const {
  return Counter(&ProtocolStage::CurrentBreakTargetCount, "CurrentBreakTargetCount");
}

// The event time is dropped, not kept for later, if no screens have joined; JoinEvents therefore
// has to come before the first answer that carries one.
void AppProtocolGame::SetThanksGivingEventTime(const std::optional<std::string>& seconds) {
  if (ProtocolEvents* events = J().events) events->SetThanksGivingEventTime(seconds);
  else engine::Log::WarnOnce("ProtocolEvents.ThanksGiving", "protocol: no event screens joined to take the event time");
}

void AppProtocolGame::SetMagicSpinIdle() {
  if (ProtocolEvents* events = J().events) events->SetMagicSpinIdle();
  else engine::Log::WarnOnce("ProtocolEvents.MagicSpin", "protocol: no event screens joined to idle the prize wheel");
}

WOBBLIX* AppProtocolGame::Tree() { return GamePlayDatasLink::Tree(); }
void AppProtocolGame::SetTree(WOBBLIX tree) { GamePlayDatasLink::SetTree(std::move(tree)); }
