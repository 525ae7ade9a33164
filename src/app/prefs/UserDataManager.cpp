#include "app/prefs/UserDataManager.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/GuestProgress.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "platform/base/Log.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/stores/PlayerPrefs.h"

namespace {
std::unique_ptr<UserDataManager>& Slot() {
  static std::unique_ptr<UserDataManager> slot;
  return slot;
}

void PublishBalanceChanged() { engine::MessageBroker::Publish(UserDataManager::MsgBalanceChanged{}); }

// Keeps the unreadable text under a key of its own (never over an earlier
// one); the save of the mended record writes it.
void KeepUnreadable(const std::string& text) {
  std::string key = UserDataManager::UnreadableKey;
  for (int n = 2; engine::PlayerPrefs::HasKey(key); ++n) key = std::string(UserDataManager::UnreadableKey) + "_" + std::to_string(n);
  engine::PlayerPrefs::SetString(key, text);
  spdlog::error("UserDataManager: the stored balances could not be read in full; the text is kept as \"{}\"", key);
}
}  // namespace

void UserDataManager::RuntimeInit() { Slot() = std::make_unique<UserDataManager>(); }

UserDataManager& UserDataManager::Instance() {
  if (!Slot()) RuntimeInit();
  return *Slot();
}

void UserDataManager::Reset() { Slot().reset(); }

UserDataManager::UserDataManager() {
  const bool stored = engine::PlayerPrefs::HasKey(Key);
  const std::string text = engine::PlayerPrefs::GetString(Key, "{}");
  auto parsed = UserData::FromJson(text);
  _userData = parsed.data;
  if (stored && parsed.complete) return;
  if (!parsed.complete) KeepUnreadable(text);
  Recover(parsed, stored);
}

void UserDataManager::Recover(const UserDataParse& damaged, bool stored) {
  const bool hasCopy = engine::PlayerPrefs::HasKey(LastGoodKey);
  const auto copy = hasCopy ? UserData::FromJson(engine::PlayerPrefs::GetString(LastGoodKey, ""))
                            : UserDataParse{UserData{}, false};
  // A level the other rows vouch for: the one last recorded, the highest
  // stage with stars, the chapter reached.
  const int zone = GuestProgress::StoredLevelZone();
  const int vouched = std::max({WX_PreferenceManager::GetLastClearStageNum(),
                                WX_PreferenceManager::GetHighestStarredStage(), zone > 0 ? (zone - 1) * 10 + 1 : 0});
  // No record, no copy and no progress anywhere: a new player.
  if (!stored && !hasCopy && vouched <= 1) return;
  // Else the members the damaged text still gave, defaults for the rest.
  _userData = copy.complete ? copy.data : damaged.data;
  const int before = _userData.MaxGameLevel;
  if (vouched > _userData.GameLevel) SetGameLevel(vouched);
  spdlog::error("UserDataManager: the stored balances {}; {}, level {}", stored ? "could not be read" : "are missing",
                copy.complete ? "their copy is taken" : "no readable copy, coins and jewels start anew",
                _userData.GameLevel);
  if (copy.complete)
    notice_ = "Your saved coins and jewels were damaged and have been restored from their copy.";
  else
    notice_ = std::string("Your saved coins and jewels were damaged and have been reset.") +
              (_userData.MaxGameLevel > before ? "\nYour level was recovered from your stages." : "");
  // Mended at once, so that the next launch reads a sound record.
  Save();
}

std::string UserDataManager::TakeNotice() { return Slot() ? std::exchange(Slot()->notice_, {}) : std::string(); }

void UserDataManager::SetCoin(int value) {
  _userData.Coin = std::clamp(value, -UserData::kMaxBalance, UserData::kMaxBalance);
  PublishBalanceChanged();
}

void UserDataManager::SetJewel(int value) {
  _userData.Jewel = std::clamp(value, -UserData::kMaxBalance, UserData::kMaxBalance);
  PublishBalanceChanged();
}

void UserDataManager::SetGameLevel(int value) {
  _userData.GameLevel = std::clamp(value, 1, UserData::kMaxLevel);
  _userData.MaxGameLevel = std::max(_userData.MaxGameLevel, _userData.GameLevel);
}

bool UserDataManager::PossiblePlayLevel(int level) const {
  // The last stage is playable too: levels count from 1.
  return level <= _userData.MaxGameLevel && level <= GamePlayDatasLink::StageRecordCount();
}

int UserDataManager::GetStarCount(int stageNum) const { return WX_PreferenceManager::GetStarCount(stageNum); }

bool UserDataManager::Save() {
  const std::string json = _userData.ToJson();
  engine::PlayerPrefs::SetString(Key, json);
  engine::PlayerPrefs::SetString(LastGoodKey, json);
  // The guest's changes to the game data go in the same flush.
  GuestProgress::Store();
  return engine::PlayerPrefs::Save();
}

int UserDataManager::InGameItemCount(eIngameItem item) const {
  auto it = _userData.DictItemCount.find(item);
  return it == _userData.DictItemCount.end() ? 0 : it->second;
}

int UserDataManager::InGameItemCount(const std::string& item) const {
  auto e = IngameItemFromId(item);
  return e ? InGameItemCount(*e) : 0;
}

int UserDataManager::IncInGameItemCount(eIngameItem item, int count) {
  const long long next =
      std::clamp<long long>(static_cast<long long>(InGameItemCount(item)) + count, 0, UserData::kMaxBalance);
  _userData.DictItemCount[item] = static_cast<int>(next);
  return static_cast<int>(next);
}

int UserDataManager::IncInGameItemCount(const std::string& item, int count) {
  auto e = IngameItemFromId(item);
  return e ? IncInGameItemCount(*e, count) : 0;
}
