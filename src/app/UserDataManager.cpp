/*
 * Keeps the player's balances, level and in-game item counts in one shared object, created on
 * first use and filled from the JSON text in PlayerPrefs. The setters change memory only; Save
 * writes that JSON, lets the guest progress store its part, and flushes both together. Coin and
 * jewel changes are also announced through the message broker, so listeners can follow the balance
 * without polling.
 */
#include "app/UserDataManager.h"

#include <algorithm>
#include <climits>

#include "app/GamePlayDatasLink.h"
#include "app/GuestProgress.h"
#include "app/WX_PreferenceManager.h"
#include "platform/base/Log.h"
#include "platform/core/MessageBroker.h"
#include "platform/stores/PlayerPrefs.h"

namespace {
std::unique_ptr<UserDataManager>& Slot() {
  static std::unique_ptr<UserDataManager> slot;
  return slot;
}

void PublishBalanceChanged() { engine::MessageBroker::Publish(UserDataManager::MsgBalanceChanged{}); }

// Keeps the unreadable text under a key of its own (never over an earlier one).
void KeepUnreadable(const std::string& text) {
  std::string key = UserDataManager::UnreadableKey;
  // Takes the first free name: the plain key, then the same with "_2", "_3" and so on.
  for (int n = 2; engine::PlayerPrefs::HasKey(key); ++n) key = std::string(UserDataManager::UnreadableKey) + "_" + std::to_string(n);
  engine::PlayerPrefs::SetString(key, text);
  engine::PlayerPrefs::Save();
  spdlog::error("UserDataManager: the stored balances could not be read in full; the text is kept as \"{}\"", key);
}
}  // namespace

void UserDataManager::RuntimeInit() { Slot() = std::make_unique<UserDataManager>(); }

UserDataManager& UserDataManager::Instance() {
  if (!Slot()) RuntimeInit();
  return *Slot();
}

// Drops the object with any unsaved change; the next Instance() reads the store again. References
// obtained earlier are invalid from here on.
void UserDataManager::Reset() { Slot().reset(); }

UserDataManager::UserDataManager() {
  const std::string text = engine::PlayerPrefs::GetString(Key, "{}");
  auto parsed = UserData::FromJson(text);
  _userData = parsed.data;
  // The partly read data is already in use, and the next Save overwrites Key with it, so the raw
  // text must be copied aside now.
  if (!parsed.complete) KeepUnreadable(text);
}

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
  // The highest level never falls: setting level 5 after reaching 12 leaves it at 12.
  _userData.MaxGameLevel = std::max(_userData.MaxGameLevel, _userData.GameLevel);
}

bool UserDataManager::PossiblePlayLevel(int level) const {
  // The last stage is playable too: levels count from 1.
  return level <= _userData.MaxGameLevel && level <= GamePlayDatasLink::StageRecordCount();
}

int UserDataManager::GetStarCount(int stageNum) const { return WX_PreferenceManager::GetStarCount(stageNum); }

void UserDataManager::Save() {
  engine::PlayerPrefs::SetString(Key, _userData.ToJson());
  // The guest's changes to the game data go in the same flush.
  GuestProgress::Store();
  engine::PlayerPrefs::Save();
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
  // Added in 64 bits so the sum cannot overflow before the clamp. Taking 5 from a count of 3
  // stores and returns 0.
  const long long next =
      std::clamp<long long>(static_cast<long long>(InGameItemCount(item)) + count, 0, UserData::kMaxBalance);
  _userData.DictItemCount[item] = static_cast<int>(next);
  return static_cast<int>(next);
}

int UserDataManager::IncInGameItemCount(const std::string& item, int count) {
  auto e = IngameItemFromId(item);
  // An unknown id changes nothing and gives 0, which looks the same as an emptied count.
  return e ? IncInGameItemCount(*e, count) : 0;
}
