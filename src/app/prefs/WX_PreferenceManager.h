#pragma once
// The keys of the player's local state (switches, stars, lives and their
// clocks, friend marks, key-box bookkeeping, boost choices, shown-once flags).
// Keys marked per play mode take the Guest or the Facebook form from
// SyncManager::CurrentGameState; in mode None they store nothing and read 0.
#include <optional>
#include <string>

#include "app/prefs/WX_DateTime.h"

class WX_PreferenceManager {
 public:
  // Play-mode keys; absent in mode None.
  static std::optional<std::string> StarCountKey(int stageNum);
  static std::optional<std::string> LastClearStageNumKey();
  static std::optional<std::string> HeartCountKey();  // save-store entry name
  static std::optional<std::string> FreeTimeCheckKey(int stageNum);
  static std::optional<std::string> GetFreeKeyKey(int level);
  static std::optional<std::string> LastHeartTimeKey();
  static std::optional<std::string> AdFreeNextTimeKey();
  static std::optional<std::string> AdFreeNextJewelKey();

  static void SetIsEffectSound(bool on);
  static bool GetIsEffectSound();
  static void SetIsMusicSound(bool on);
  static bool GetIsMusicSound();
  static void SetIsNotification(bool on);
  static bool GetIsNotification();

  static void SetStarCount(int stageNum, int starCount);
  static int GetStarCount(int stageNum);
  // The highest stage the player has stars for; 0 when none.
  static int GetHighestStarredStage();

  static void SetNotification_Life(bool isOn);
  static bool GetNotification_Life();
  static void SetNotification_OpenStage(bool isOn);
  static bool GetNotification_OpenStage();

  static void SetLastWordMapPosition_Guest(float posY);
  static float GetLastWordMapPosition_Guest();
  static void SetLastWordMapPosition_Facebook(float posY);
  static float GetLastWordMapPosition_Facebook();

  static void SetLastClearStageNum(int stageNum);
  static int GetLastClearStageNum();

  static void SetMaxHeartCount(int count);
  static int GetMaxHeartCount();

  static void SetUnlimitedHeartTime(const std::string& count);
  static std::string GetUnlimitedHeartTime();

  // Lives in the sealed save store; the count written is the count read
  // (5 until one is written).
  static void SetHeartCount(int count);
  static int GetHeartCount();

  static void SetSendHeart(const std::string& uid);
  // True while at most one day has passed since a life went to that friend.
  static bool CheckSendHeart(const std::string& uid);

  static void SetIsViewDailyReward(int day);
  static int GetIsViewDailyReward();

  static void SetSupportMagicJubbet(const std::string& uid, const std::string& tick);
  static std::string GetSupportMagicJubbet(const std::string& uid);

  static void SetFacebookName(const std::string& uid, const std::string& name);
  static std::string GetFacebookName(const std::string& uid);

  static void SetCheckKeyBoxLock(const std::string& kid);
  static std::string GetCheckKeyBoxLock();

  static void SetFreeTimeCheck(int stageNum, const std::string& time);
  // "0" when no wait was started; absent in mode None.
  static std::optional<std::string> GetFreeTimeCheck(int stageNum);

  static void SetGetFreeKey(int level, int count);
  static int GetGetFreeKey(int level);

  static void SetItem_1_OnOff(int isOn);
  static void SetItem_2_OnOff(int isOn);
  static void SetItem_3_OnOff(int isOn);
  static int GetItem_1_OnOff();
  static int GetItem_2_OnOff();
  static int GetItem_3_OnOff();

  static void SetLastHeartTime(WX_DateTime date);
  // "Now" when the key is missing, unreadable or the mode is None.
  static WX_DateTime GetLastHeartTime();
  // The map's free video reward: when it is next offered; read like the
  // heart time.
  static void SetAdFreeNextTime(WX_DateTime date);
  static WX_DateTime GetAdFreeNextTime();
  // The free reward's next kind, kept with its wait.
  static void SetAdFreeNextIsJewel(bool jewel);
  static bool GetAdFreeNextIsJewel();

  static void SetUpdatePopUpTimer(const std::string& tick);
  static std::string GetUpdatePopUpTimer();

  static void SetLastMaxChapter(int chapter);
  static int GetLastMaxChapter();

  static void SetNewChapterPopupFlag(bool isNewChapterPopupShow);
  static bool GetNewChapterPopupFlag();
  static void SetAttractMobileEventShowFlag(bool isAttractMobileEventShow);
  static bool GetAttractMobileEventShowFlag();

  static void SetBoostUnlockGuest(const std::string& level);
  static bool GetBoostUnlockGuest(const std::string& level);

  // Stages 10c-9 .. 10c.
  static int GetChapterStarCount(int chapterNum);
  // Stages 1 .. 10 * StaticSet::MaxStage().
  static int GetUserTotalStarCount();
};
