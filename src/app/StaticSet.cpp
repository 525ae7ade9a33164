/*
 * Holds the program-wide settings and limits as static values shared by all callers. Product
 * names, the API address and the hash key are read from the settings on each call, while the
 * server address and the maximum counts are worked out on first use and kept. The counts build on
 * one another: levels and key boxes come from stages, stars from levels. Reset restores the
 * starting values and forgets what was kept.
 */
#include "app/StaticSet.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/WX_AppNeighbours.h"
#include "platform/base/Settings.h"

StaticSet::WX_PlatformType StaticSet::GamePlatformType = StaticSet::WX_PlatformType::Amazon;
std::string StaticSet::GAMEVER = "182";
std::string StaticSet::VersionCode = "182";
std::string StaticSet::AppVer = "1.8.2";
std::string StaticSet::AppVer4Digit = "1.8.2.0";
int StaticSet::CurShopBundleVersionCode = 1700;
int StaticSet::NextShopBundleVersionCode = 1710;
// Zero in these three means not worked out yet.
int StaticSet::mMaxStage = 0;
int StaticSet::mMaxLevel = 0;
int StaticSet::mMaxKeyBox = 0;
int StaticSet::LastMaxStage = 85;
std::string StaticSet::mServerURL;
std::string StaticSet::Access_Token;
bool StaticSet::IS_EFFECT_SOUND = true;
bool StaticSet::IS_MUSIC_SOUND = true;
bool StaticSet::IS_NOTIFICATION = true;
float StaticSet::PopUpOpenTime = 0.2f;
bool StaticSet::IsFirstGameStart = true;
bool StaticSet::IsFirstGameLoadForWordMapPos = false;
bool StaticSet::ForIOSTest = false;
bool StaticSet::IsMessageCenterNormalMessge = true;
bool StaticSet::GetAllPermissions = false;

std::string StaticSet::SERVER_API_URL() { return engine::Settings::GetString("app.server_api_url"); }
std::string StaticSet::HashKey() { return engine::Settings::GetString("app.hash_key"); }
std::string StaticSet::JEWEL_50() { return engine::Settings::GetString("app.products.JEWEL_50"); }
std::string StaticSet::JEWEL_110() { return engine::Settings::GetString("app.products.JEWEL_110"); }
std::string StaticSet::JEWEL_235() { return engine::Settings::GetString("app.products.JEWEL_235"); }
std::string StaticSet::JEWEL_4000() { return engine::Settings::GetString("app.products.JEWEL_4000"); }
std::string StaticSet::JEWEL_1450_iOS() { return engine::Settings::GetString("app.products.JEWEL_1450_iOS"); }

std::string StaticSet::SERVER_URL() {
  // An empty string means not fetched yet. Once filled, the address is not asked for again until
  // Reset.
  if (mServerURL.empty()) mServerURL = WX_AppJoin::Server().ServerURL();
  return mServerURL;
}

int StaticSet::MaxStage() {
  // Integer division drops an incomplete stage: if a stage had 15 levels, an option of 100 would
  // give 6 stages. A result of zero is not kept, so the next call reads the option again.
  if (mMaxStage == 0) mMaxStage = GamePlayDatasLink::GetOptionDataInt("MOBILE_MAX_LEVEL") / mLevelCountForOneStage;
  return mMaxStage;
}

int StaticSet::MaxLevel() {
  // Going through MaxStage leaves out the levels of an incomplete stage; in the example above this
  // gives 90, not 100.
  if (mMaxLevel == 0) mMaxLevel = MaxStage() * mLevelCountForOneStage;
  return mMaxLevel;
}

int StaticSet::MaxKeyBox() {
  // Thirty boxes a stage, so 6 stages give 180.
  if (mMaxKeyBox == 0) mMaxKeyBox = MaxStage() * 30;
  return mMaxKeyBox;
}

int StaticSet::MaxStarCount() { return MaxLevel() * mStarCountOfLevel; }

void StaticSet::Reset() {
  GamePlatformType = WX_PlatformType::Amazon;
  GAMEVER = "182";
  VersionCode = "182";
  AppVer = "1.8.2";
  AppVer4Digit = "1.8.2.0";
  CurShopBundleVersionCode = 1700;
  NextShopBundleVersionCode = 1710;
  // The three go together because the second and third derive from the first; clearing only
  // mMaxStage would leave them at old values.
  mMaxStage = mMaxLevel = mMaxKeyBox = 0;
  LastMaxStage = 85;
  mServerURL.clear();
  Access_Token.clear();
  IS_EFFECT_SOUND = IS_MUSIC_SOUND = IS_NOTIFICATION = true;
  PopUpOpenTime = 0.2f;
  IsFirstGameStart = true;
  IsFirstGameLoadForWordMapPos = false;
  ForIOSTest = false;
  IsMessageCenterNormalMessge = true;
  GetAllPermissions = false;
}

void ItemManager::AddItemCount(const std::string& itemId, int addCount) {
  UserDataManager::Instance().IncInGameItemCount(itemId, addCount);
}
