/*
 * Reads and writes the player's saved settings, progress and timers, through PlayerPrefs and, for
 * hearts and booster unlocks, SaveStore. Many keys are built from the current play mode, so one
 * call reaches different rows for a guest and for a Facebook login. In mode None those keys are
 * absent: writes store nothing and reads give a fallback. Star, stage, heart and free-key counts
 * are clamped as they are read, not as they are written. Nothing here calls PlayerPrefs::Save, so
 * a caller that needs the values flushed must do it.
 */
#include "app/prefs/WX_PreferenceManager.h"

#include <algorithm>
#include <functional>

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserData.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/SaveStore.h"

using engine::PlayerPrefs;
using engine::SaveStore;
using Mode = SyncManager::DefCurrentGameState;

namespace {
// Joined to a SaveStore key on writing only; KeyExists and the loads take the bare key.
constexpr const char* kEncrypt = "?encrypt=true";

// The Guest or the Facebook form of a key; absent in mode None.
std::optional<std::string> ByMode(const std::string& guest, const std::string& facebook) {
  // The mode is looked at on each call, so a key kept across a change of mode would still point to
  // the former player's row.
  switch (SyncManager::CurrentGameState) {
    case Mode::Guest: return guest;
    case Mode::Facebook: return facebook;
    case Mode::None: break;
  }
  return std::nullopt;
}

// Set while a key is built again for the log, which masks the player's id.
bool gMaskId = false;
// Reading the flag here lets one set of key builders serve both storage and the log.
std::string Id() { return gMaskId ? std::string("***") : GamePlayDatasLink::MyFBID(); }

using KeyOf = std::function<std::optional<std::string>()>;
// Gives, for example, "HeartManagerHeartCountFacebook***". The flag is shared by the whole file
// and must drop again before a key is built for storage, or the value would land under the masked
// name. `keyOf` should therefore do nothing but build its key.
std::string ForLog(const KeyOf& keyOf) {
  gMaskId = true;
  const auto key = keyOf();
  gMaskId = false;
  return key.value_or("");
}

void SetFlag(const std::string& key, bool on) { PlayerPrefs::SetInt(key, on ? 1 : 0); }
// Only a stored 1 is on; any other number, such as 2, reads as off.
bool GetFlag(const std::string& key, int def) { return PlayerPrefs::GetInt(key, def) == 1; }

// A stored count outside what the game holds reads as the nearer end, so
// that sums and additions over it stay in range.
// `keyOf` builds `key` again for the log.
int Held(const std::string& key, int value, int lo, int hi, const KeyOf& keyOf = {}) {
  // The store is left as it is: a star count of 7 reads as 3 each time, until a write replaces it.
  const int held = std::clamp(value, lo, hi);
  if (held != value)
    engine::Log::WarnOnce("prefs.range." + key, "preference " + (keyOf ? ForLog(keyOf) : key) + " holds " +
                                                    std::to_string(value) + ", out of range; read as " +
                                                    std::to_string(held));
  return held;
}
// One ceiling for both the heart count and its maximum.
constexpr int kMaxLives = 9999;

void SetModeInt(const std::optional<std::string>& key, int value) {
  if (key) PlayerPrefs::SetInt(*key, value);
}
// `def` is for a key with nothing stored; without a key the answer is 0 whatever `def` says.
// GetAdFreeNextIsJewel, which passes 1, is thus true for a new player but false in mode None.
int GetModeInt(const std::optional<std::string>& key, int def) { return key ? PlayerPrefs::GetInt(*key, def) : 0; }
}  // namespace

// GetHighestStarredStage spells out the same two prefixes to search the store, so a change to
// either form must be made there too.
std::optional<std::string> WX_PreferenceManager::StarCountKey(int stageNum) {
  const std::string stage = std::to_string(stageNum);
  // The Facebook form runs id and stage together ("77" + "12"); stored files
  // rely on it, so it stays.
  return ByMode("StarCountGuest_" + stage, "StarCountFacebook_" + Id() + stage);
}

std::optional<std::string> WX_PreferenceManager::LastClearStageNumKey() {
  return ByMode("LastClearStageNumGuest", "LastClearStageNumFacebook" + Id());
}

std::optional<std::string> WX_PreferenceManager::HeartCountKey() {
  return ByMode("HeartManagerHeartCountGuest", "HeartManagerHeartCountFacebook" + Id());
}

// The Facebook form puts the stage first and the id last: stage 12 of id 77 gives
// "12FreeTimeCheck_Facebook_77", while the guest's is "FreeTimeCheck_Guest12". Values already
// saved are found only under these exact forms.
std::optional<std::string> WX_PreferenceManager::FreeTimeCheckKey(int stageNum) {
  const std::string stage = std::to_string(stageNum);
  return ByMode("FreeTimeCheck_Guest" + stage, stage + "FreeTimeCheck_Facebook_" + Id());
}

// Level 12 gives "GuestSetGetFreeKey12" for a guest and "77SetGetFreeKey12" for id 77.
std::optional<std::string> WX_PreferenceManager::GetFreeKeyKey(int level) {
  const std::string lv = std::to_string(level);
  return ByMode("GuestSetGetFreeKey" + lv, Id() + "SetGetFreeKey" + lv);
}

std::optional<std::string> WX_PreferenceManager::LastHeartTimeKey() {
  return ByMode("LastHeartTimeGuest", "LastHeartTimeFacebook" + Id());
}

std::optional<std::string> WX_PreferenceManager::AdFreeNextTimeKey() {
  return ByMode("AdFreeNextTimeGuest", "AdFreeNextTimeFacebook" + Id());
}

std::optional<std::string> WX_PreferenceManager::AdFreeNextJewelKey() {
  return ByMode("AdFreeNextJewelGuest", "AdFreeNextJewelFacebook" + Id());
}

// Sets the copy in StaticSet along with the stored flag, so code that reads the copy sees the
// change without a load.
void WX_PreferenceManager::SetIsEffectSound(bool on) {
  StaticSet::IS_EFFECT_SOUND = on;
  SetFlag("IsEffectSound", on);
}
// Reading also writes: the assignment refreshes the StaticSet copy and its value is returned. The
// music and notification getters work the same way, and all three are on when nothing is stored.
bool WX_PreferenceManager::GetIsEffectSound() { return StaticSet::IS_EFFECT_SOUND = GetFlag("IsEffectSound", 1); }

void WX_PreferenceManager::SetIsMusicSound(bool on) {
  StaticSet::IS_MUSIC_SOUND = on;
  SetFlag("IsMusicSound", on);
}
bool WX_PreferenceManager::GetIsMusicSound() { return StaticSet::IS_MUSIC_SOUND = GetFlag("IsMusicSound", 1); }

void WX_PreferenceManager::SetIsNotification(bool on) {
  StaticSet::IS_NOTIFICATION = on;
  SetFlag("IsNotification", on);
}
bool WX_PreferenceManager::GetIsNotification() { return StaticSet::IS_NOTIFICATION = GetFlag("IsNotification", 1); }

void WX_PreferenceManager::SetStarCount(int stageNum, int starCount) { SetModeInt(StarCountKey(stageNum), starCount); }
int WX_PreferenceManager::GetStarCount(int stageNum) {
  auto key = StarCountKey(stageNum);
  // The lambda carries the stage along so that Held can build the key again for its warning;
  // builders without arguments are passed by address.
  return key ? Held(*key, GetModeInt(key, 0), 0, 3, [stageNum] { return StarCountKey(stageNum); }) : 0;
}

// Goes by the keys present in the store instead of counting up from stage 1, so a gap between
// starred stages doesn't end the search.
int WX_PreferenceManager::GetHighestStarredStage() {
  const auto prefix = ByMode("StarCountGuest_", "StarCountFacebook_" + Id());
  if (!prefix) return 0;
  int highest = 0;
  for (const auto& key : PlayerPrefs::KeysStartingWith(*prefix)) {
    const auto stage = engine::ParseNumber<int>(key.substr(prefix->size()));
    // The star count is looked up last, only for a stage that would raise the result. A stage
    // stored with 0 stars doesn't count.
    if (stage && *stage > highest && *stage <= UserData::kMaxLevel && GetStarCount(*stage) > 0) highest = *stage;
  }
  return highest;
}

void WX_PreferenceManager::SetNotification_Life(bool isOn) { SetFlag("Notification_Life", isOn); }
bool WX_PreferenceManager::GetNotification_Life() { return GetFlag("Notification_Life", 1); }
void WX_PreferenceManager::SetNotification_OpenStage(bool isOn) { SetFlag("Notification_OpenStage", isOn); }
bool WX_PreferenceManager::GetNotification_OpenStage() { return GetFlag("Notification_OpenStage", 1); }

void WX_PreferenceManager::SetLastWordMapPosition_Guest(float posY) {
  PlayerPrefs::SetFloat("LastWordMapPosition_Guest", posY);
}
float WX_PreferenceManager::GetLastWordMapPosition_Guest() {
  return PlayerPrefs::GetFloat("LastWordMapPosition_Guest", 0.0f);
}
// The two map positions don't go through ByMode: the caller picks the pair, and this one uses the
// id whatever the mode.
void WX_PreferenceManager::SetLastWordMapPosition_Facebook(float posY) {
  PlayerPrefs::SetFloat("LastWordMapPosition_Facebook" + Id(), posY);
}
float WX_PreferenceManager::GetLastWordMapPosition_Facebook() {
  return PlayerPrefs::GetFloat("LastWordMapPosition_Facebook" + Id(), 0.0f);
}

void WX_PreferenceManager::SetLastClearStageNum(int stageNum) { SetModeInt(LastClearStageNumKey(), stageNum); }
// UserDataManager takes this as one sign of the level reached when it mends a damaged record, so
// the clamp also bounds what a stray value can do there.
int WX_PreferenceManager::GetLastClearStageNum() {
  auto key = LastClearStageNumKey();
  return key ? Held(*key, GetModeInt(key, 0), 0, UserData::kMaxLevel, &LastClearStageNumKey) : 0;
}

// The key holds neither mode nor id, so guest and Facebook players share one maximum.
void WX_PreferenceManager::SetMaxHeartCount(int count) { SaveStore::Save(std::string("MaxHeartCount") + kEncrypt, count); }
int WX_PreferenceManager::GetMaxHeartCount() {
  return SaveStore::KeyExists("MaxHeartCount") ? Held("MaxHeartCount", SaveStore::LoadInt("MaxHeartCount", 5), 0, kMaxLives)
                                                : 5;
}

void WX_PreferenceManager::SetUnlimitedHeartTime(const std::string& count) {
  PlayerPrefs::SetString("UnlimitedHeartTime", count);
}
std::string WX_PreferenceManager::GetUnlimitedHeartTime() { return PlayerPrefs::GetString("UnlimitedHeartTime", ""); }

void WX_PreferenceManager::SetHeartCount(int count) {
  if (auto key = HeartCountKey()) SaveStore::Save(*key + kEncrypt, count);
}
int WX_PreferenceManager::GetHeartCount() {
  auto key = HeartCountKey();
  if (!key) return 0;
  // A player with nothing stored starts with 5 hearts, whereas mode None gave 0 above.
  return SaveStore::KeyExists(*key) ? Held(*key, SaveStore::LoadInt(*key, 5), 0, kMaxLives, &HeartCountKey) : 5;
}

void WX_PreferenceManager::SetSendHeart(const std::string& uid) {
  PlayerPrefs::SetString("CheckSendHeart_" + uid, WX_DateTime::UtcNow().ToTickText());
}
bool WX_PreferenceManager::CheckSendHeart(const std::string& uid) {
  const std::string text = PlayerPrefs::GetString("CheckSendHeart_" + uid, "");
  if (text.empty()) return false;
  auto sent = WX_DateTime::FromTickText(text);
  if (!sent) {
    spdlog::warn("CheckSendHeart: a friend's mark is not a tick count");
    return false;
  }
  // True for exactly one day: a heart sent at noon on the 1st still counts at noon on the 2nd, but
  // not one tick later. A mark later than the clock's time counts as sent too.
  return sent->Ticks + WX_DateTime::kTicksPerDay >= WX_DateTime::UtcNow().Ticks;
}

void WX_PreferenceManager::SetIsViewDailyReward(int day) { PlayerPrefs::SetInt("IsViewDailyReward", day); }
int WX_PreferenceManager::GetIsViewDailyReward() { return PlayerPrefs::GetInt("IsViewDailyReward", 0); }

void WX_PreferenceManager::SetSupportMagicJubbet(const std::string& uid, const std::string& tick) {
  PlayerPrefs::SetString("SupportMagicJubbet" + uid, tick);
}
std::string WX_PreferenceManager::GetSupportMagicJubbet(const std::string& uid) {
  return PlayerPrefs::GetString("SupportMagicJubbet" + uid, "None");
}

void WX_PreferenceManager::SetFacebookName(const std::string& uid, const std::string& name) {
  PlayerPrefs::SetString("FacebookName" + uid, name);
}
std::string WX_PreferenceManager::GetFacebookName(const std::string& uid) {
  // "-1" stands for no name kept, so callers must compare with it rather than test for empty text.
  return PlayerPrefs::GetString("FacebookName" + uid, "-1");
}

void WX_PreferenceManager::SetCheckKeyBoxLock(const std::string& kid) { PlayerPrefs::SetString("CheckKeyBoxLock", kid); }
std::string WX_PreferenceManager::GetCheckKeyBoxLock() { return PlayerPrefs::GetString("CheckKeyBoxLock", "-1"); }

void WX_PreferenceManager::SetFreeTimeCheck(int stageNum, const std::string& time) {
  // In mode None nothing is stored, yet the log lines below are still written.
  if (auto key = FreeTimeCheckKey(stageNum)) PlayerPrefs::SetString(*key, time);
  spdlog::info("%%%%%%%%%%%%%%%");
  spdlog::info("SetFreeTimeCheck / {} / {}", stageNum, time);
}
// Has three answers: absent in mode None, "0" for a stage with nothing stored, else the stored
// text unchanged.
std::optional<std::string> WX_PreferenceManager::GetFreeTimeCheck(int stageNum) {
  auto key = FreeTimeCheckKey(stageNum);
  std::optional<std::string> value;
  if (key) value = PlayerPrefs::GetString(*key, "0");
  spdlog::info("GetFreeTimeCheck / {} / {}", stageNum, value.value_or(""));
  return value;
}

void WX_PreferenceManager::SetGetFreeKey(int level, int count) { SetModeInt(GetFreeKeyKey(level), count); }
int WX_PreferenceManager::GetGetFreeKey(int level) {
  auto key = GetFreeKeyKey(level);
  // Held between 0 and 3, like the stars: a stored 5 reads as 3.
  return key ? Held(*key, GetModeInt(key, 0), 0, 3, [level] { return GetFreeKeyKey(level); }) : 0;
}

// These three rows store the int as given and return it as stored, unlike the flags, which know
// only 1 and 0.
void WX_PreferenceManager::SetItem_1_OnOff(int isOn) { PlayerPrefs::SetInt("Item_1", isOn); }
void WX_PreferenceManager::SetItem_2_OnOff(int isOn) { PlayerPrefs::SetInt("Item_2", isOn); }
void WX_PreferenceManager::SetItem_3_OnOff(int isOn) { PlayerPrefs::SetInt("Item_3", isOn); }
int WX_PreferenceManager::GetItem_1_OnOff() { return PlayerPrefs::GetInt("Item_1", 0); }
int WX_PreferenceManager::GetItem_2_OnOff() { return PlayerPrefs::GetInt("Item_2", 0); }
int WX_PreferenceManager::GetItem_3_OnOff() { return PlayerPrefs::GetInt("Item_3", 0); }

namespace {
// Tick counts are far too big for a 32-bit int, so they are kept as decimal text.
void SetTime(const std::optional<std::string>& key, WX_DateTime date) {
  if (key) PlayerPrefs::SetString(*key, date.ToTickText());
}
// No key, nothing stored and unreadable text all lead to the current time. For a row not yet
// stored, the default is `now` as text, which parses back to the same tick. Nothing is written
// back, so a later call gives a later time until SetTime stores one.
WX_DateTime GetTime(const KeyOf& keyOf, const char* what) {
  const WX_DateTime now = WX_DateTime::UtcNow();
  const auto key = keyOf();
  if (!key) return now;
  auto when = WX_DateTime::FromTickText(PlayerPrefs::GetString(*key, now.ToTickText()));
  if (!when) {
    spdlog::warn("{}: {} is not a tick count; using now", what, ForLog(keyOf));
    return now;
  }
  return *when;
}
}  // namespace

void WX_PreferenceManager::SetLastHeartTime(WX_DateTime date) { SetTime(LastHeartTimeKey(), date); }
WX_DateTime WX_PreferenceManager::GetLastHeartTime() { return GetTime(&LastHeartTimeKey, "GetLastHeartTime"); }
void WX_PreferenceManager::SetAdFreeNextTime(WX_DateTime date) { SetTime(AdFreeNextTimeKey(), date); }
void WX_PreferenceManager::SetAdFreeNextIsJewel(bool jewel) { SetModeInt(AdFreeNextJewelKey(), jewel ? 1 : 0); }
// Jewels first: a player with none kept begins with them.
bool WX_PreferenceManager::GetAdFreeNextIsJewel() { return GetModeInt(AdFreeNextJewelKey(), 1) != 0; }
WX_DateTime WX_PreferenceManager::GetAdFreeNextTime() { return GetTime(&AdFreeNextTimeKey, "GetAdFreeNextTime"); }

void WX_PreferenceManager::SetUpdatePopUpTimer(const std::string& tick) { PlayerPrefs::SetString("UpdatePopUpTimer", tick); }
std::string WX_PreferenceManager::GetUpdatePopUpTimer() { return PlayerPrefs::GetString("UpdatePopUpTimer", ""); }

void WX_PreferenceManager::SetLastMaxChapter(int chapter) { PlayerPrefs::SetInt("LastMaxChapter", chapter); }
// Until a chapter is recorded, StaticSet::LastMaxStage stands in for it.
int WX_PreferenceManager::GetLastMaxChapter() { return PlayerPrefs::GetInt("LastMaxChapter", StaticSet::LastMaxStage); }

void WX_PreferenceManager::SetNewChapterPopupFlag(bool isNewChapterPopupShow) {
  SetFlag("NewChapterPopupFlag", isNewChapterPopupShow);
}
// Off when nothing is stored, as is the event flag below; the sound and notification flags start
// on.
bool WX_PreferenceManager::GetNewChapterPopupFlag() { return GetFlag("NewChapterPopupFlag", 0); }
void WX_PreferenceManager::SetAttractMobileEventShowFlag(bool isAttractMobileEventShow) {
  SetFlag("AttractMobileEventShowFlag", isAttractMobileEventShow);
}
bool WX_PreferenceManager::GetAttractMobileEventShowFlag() { return GetFlag("AttractMobileEventShowFlag", 0); }

// `level` goes into the key as text, so "7" and "07" would be two separate unlocks.
void WX_PreferenceManager::SetBoostUnlockGuest(const std::string& level) {
  SaveStore::Save("BoostUnlock" + level + kEncrypt, true);
}
bool WX_PreferenceManager::GetBoostUnlockGuest(const std::string& level) {
  const std::string key = "BoostUnlock" + level;
  return SaveStore::KeyExists(key) && SaveStore::LoadBool(key, false);
}

int WX_PreferenceManager::GetChapterStarCount(int chapterNum) {
  int sum = 0;
  // Stages come in tens: chapter 2 covers 11 to 20. As each count is held at 3, a chapter gives at
  // most 30.
  for (int stage = 10 * chapterNum - 9; stage <= 10 * chapterNum; ++stage) sum += GetStarCount(stage);
  return sum;
}

int WX_PreferenceManager::GetUserTotalStarCount() {
  int sum = 0;
  // MaxStage() serves as the number of chapters here. Each call looks up ten stages per chapter,
  // so the cost grows with the map; in mode None the sum is 0.
  for (int chapter = 1; chapter <= StaticSet::MaxStage(); ++chapter) sum += GetChapterStarCount(chapter);
  return sum;
}
