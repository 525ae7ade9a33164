/*
 * Keeps the block game's stored values in PlayerPrefs, under fixed keys or keys ending in a stage
 * number or uid. The two sound switches are also mirrored in StaticSet, and their setters save at
 * once. The other setters only set the value and leave the saving to other code.
 */
#include "blockpuzzle/records/ZRPreferenceManager.h"

#include "app/StaticSet.h"
#include "app/prefs/WX_DateTime.h"
#include "platform/base/Log.h"
#include "platform/stores/PlayerPrefs.h"

namespace blockpuzzle {

using engine::PlayerPrefs;

namespace {
// A switch is kept at once: nothing else saves on the map.
void SetFlag(const char* key, bool on) {
  PlayerPrefs::SetInt(key, on ? 1 : 0);
  PlayerPrefs::Save();
}
// A switch that was never stored reads as on; a stored value other than 1 reads as off.
bool GetFlag(const char* key) { return PlayerPrefs::GetInt(key, 1) == 1; }
std::string StarKey(int stageNum) { return "StarCount_" + std::to_string(stageNum); }
}  // namespace

void ZRPreferenceManager::SetIsEffectSound(bool isOnOff) {
  StaticSet::IS_EFFECT_SOUND = isOnOff;
  SetFlag("IsEffectSound", isOnOff);
}
// The single = is an assignment: reading the switch also refreshes the StaticSet copy.
bool ZRPreferenceManager::GetIsEffectSound() { return StaticSet::IS_EFFECT_SOUND = GetFlag("IsEffectSound"); }

void ZRPreferenceManager::SetIsMusicSound(bool isOnOff) {
  StaticSet::IS_MUSIC_SOUND = isOnOff;
  SetFlag("IsMusicSound", isOnOff);
}
bool ZRPreferenceManager::GetIsMusicSound() { return StaticSet::IS_MUSIC_SOUND = GetFlag("IsMusicSound"); }

void ZRPreferenceManager::SetStarCount(int stageNum, int starCount) { PlayerPrefs::SetInt(StarKey(stageNum), starCount); }
int ZRPreferenceManager::GetStarCount(int stageNum) { return PlayerPrefs::GetInt(StarKey(stageNum), 0); }

void ZRPreferenceManager::SetLastClearStageNum(int stageNum) { PlayerPrefs::SetInt("LastClearStageNum", stageNum); }
// With nothing stored this gives 1, the same as after clearing stage 1.
int ZRPreferenceManager::GetLastClearStageNum() { return PlayerPrefs::GetInt("LastClearStageNum", 1); }

void ZRPreferenceManager::SetMaxHeartCount(int count) { PlayerPrefs::SetInt("MaxHeartCount", count); }
int ZRPreferenceManager::GetMaxHeartCount() { return PlayerPrefs::GetInt("MaxHeartCount", 5); }
void ZRPreferenceManager::SetUnlimitedHeartTime(const std::string& time) {
  PlayerPrefs::SetString("UnlimitedHeartTime", time);
}
std::string ZRPreferenceManager::GetUnlimitedHeartTime() { return PlayerPrefs::GetString("UnlimitedHeartTime", ""); }
void ZRPreferenceManager::SetHeartCount(int count) { PlayerPrefs::SetInt("HeartManagerHeartCount", count); }
int ZRPreferenceManager::GetHeartCount() { return PlayerPrefs::GetInt("HeartManagerHeartCount", 5); }

bool ZRPreferenceManager::CheckSendHeart(const std::string& uid) {
  const std::string text = PlayerPrefs::GetString("CheckSendHeart_" + uid, "");
  if (text.empty()) return false;
  auto sent = WX_DateTime::FromTickText(text);
  if (!sent) {
    spdlog::warn("ZRPreferenceManager: a friend's send mark is not a tick count");
    return false;
  }
  // A mark at tick T still counts at T + kTicksPerDay and no longer one tick later. A mark ahead
  // of the present clock counts too.
  return sent->Ticks + WX_DateTime::kTicksPerDay >= WX_DateTime::UtcNow().Ticks;
}

void ZRPreferenceManager::SetSendHeart(const std::string& uid) {
  // Stored as UTC ticks, which CheckSendHeart compares with UTC, so a change of time zone does not
  // move the day.
  PlayerPrefs::SetString("CheckSendHeart_" + uid, WX_DateTime::UtcNow().ToTickText());
}

// A copy: a later SetLastClearStageNum shows here only after the next Refresh.
void StagePlayManager::Refresh() { LastPlayStage = ZRPreferenceManager::GetLastClearStageNum(); }

}  // namespace blockpuzzle
