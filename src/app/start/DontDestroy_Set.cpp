/*
 * Sets up state that must be ready early in the run: Awake keeps the object across scene loads,
 * applies the sound volumes, wipes stored data if asked, and then writes the start flags. Start
 * follows with the analytics set-up, which receives the app version.
 */
#include "app/start/DontDestroy_Set.h"

#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/WX_AppNeighbours.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/ui/WX_SoundManager.h"
#include "platform/base/Log.h"
#include "platform/stores/PlayerPrefs.h"

void DontDestroy_Set::Awake() {
  spdlog::debug("start-up: DontDestroy_Set created");
  engine::GameObject::DontDestroyOnLoad(gameObject());
  // Both reads also copy the switches into StaticSet.
  const bool music = WX_PreferenceManager::GetIsMusicSound();
  const bool effects = WX_PreferenceManager::GetIsEffectSound();
  WX_SoundManager::SetVolumes(music, effects);
  // The volumes were set from switches read before this wipe, while the flags below are written
  // after it and so are not undone by it.
  if (PreferenceReset) {
    engine::PlayerPrefs::DeleteAll();
    if (auto* sync = mSyncManager.get()) sync->DeleteGameDatas();
    else SyncManager::DeleteGameDatas();
  }
  StaticSet::IsFirstGameLoadForWordMapPos = true;
  StaticSet::IsMessageCenterNormalMessge = true;
  StaticSet::IsFirstGameStart = true;
  if (StaticSet::IsFirstGameStart) {
    StaticSet::IsFirstGameStart = false;
    WX_PreferenceManager::SetItem_1_OnOff(0);
    WX_PreferenceManager::SetItem_2_OnOff(0);
    WX_PreferenceManager::SetItem_3_OnOff(0);
    StaticSet::GetAllPermissions = false;
  }
}

void DontDestroy_Set::Start() {
  spdlog::debug("start-up: DontDestroy_Set first frame");
  WX_AppJoin::Analytics().SetInitDatas("", StaticSet::AppVer);
}
