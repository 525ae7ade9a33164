#pragma once
// The game's global constants and start-up flags. Addresses, keys and ids
// come from settings.json. The chapter, stage and key-box counts are derived
// from the "MOBILE_MAX_LEVEL" option and cached once non-zero.
#include <string>

class StaticSet {
 public:
  enum class WX_PlatformType { Android = 0, Amazon = 1, iOS = 2 };

  static WX_PlatformType GamePlatformType;
  static std::string GAMEVER;
  static std::string VersionCode;
  static std::string AppVer;
  static std::string AppVer4Digit;
  static int CurShopBundleVersionCode;
  static int NextShopBundleVersionCode;
  static constexpr int NeedKeyCountForOneStage = 3;
  static constexpr int mLevelCountForOneStage = 10;
  static constexpr int mStarCountOfLevel = 3;
  static int mMaxStage;
  static int mMaxLevel;
  static int mMaxKeyBox;
  static int LastMaxStage;
  static std::string mServerURL;
  static std::string Access_Token;
  static bool IS_EFFECT_SOUND;
  static bool IS_MUSIC_SOUND;
  static bool IS_NOTIFICATION;
  static float PopUpOpenTime;
  static constexpr bool PacketCompressd = true;
  static bool IsFirstGameStart;
  static bool IsFirstGameLoadForWordMapPos;
  static bool ForIOSTest;
  static bool IsMessageCenterNormalMessge;
  static bool GetAllPermissions;

  // From settings.json ("app.*"); empty text when not configured.
  static std::string SERVER_API_URL();
  static std::string HashKey();
  static std::string JEWEL_50();
  static std::string JEWEL_110();
  static std::string JEWEL_235();
  static std::string JEWEL_4000();
  static std::string JEWEL_1450_iOS();

  // The selected server base address, as the joined server gives it; the
  // first non-empty value stays for the run.
  static std::string SERVER_URL();

  static int MaxStage();
  static int MaxLevel();
  static int MaxKeyBox();
  static int MaxStarCount();

  // Tests: every value back to its start.
  static void Reset();
};

// The booster-count shortcut of the summer-pack answer; nothing is saved.
class ItemManager {
 public:
  static void AddItemCount(const std::string& itemId, int addCount);
};
