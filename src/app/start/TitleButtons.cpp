/*
 * Turns taps on the title's buttons into a game mode and a way onto the map. Entering as a guest
 * sets the mode and raises the cover in one frame, then reconciles the stored progress and asks
 * for the scene move in the next. In Facebook mode the play button asks the server for the game
 * info instead, and the settings button hands over to its popup by message.
 */
#include "app/start/TitleButtons.h"

#include <string>

#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/progress/SyncManagerComponent.h"
#include "app/prefs/UserDataManager.h"
#include "app/WX_AppNeighbours.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "platform/base/Log.h"
#include "platform/stores/PlayerPrefs.h"

void WX_TitleEntryButton::Start() {
  if (auto* go = engine::GameObject::Find(SyncManagerComponent::ObjectName))
    mSyncManager = go->GetComponent<SyncManagerComponent>();
}

void WX_TitleEntryButton::EnterAsGuest() {
  SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Guest;
  StartRoutine(GuestRoutine());
}

engine::Routine WX_TitleEntryButton::GuestRoutine() {
  if (auto* m = WX_SceneManager::FindInstance()) m->ShowLoading(false);
  // Gives the cover a frame on screen before the reconciling and the scene move start.
  co_await engine::WaitFrame{};
  WX_Protocol_GameInfo_Response();
}

void WX_TitleEntryButton::WX_Protocol_GameInfo_Response() {
  const int lastClear = WX_PreferenceManager::GetLastClearStageNum();
  const int level = UserDataManager::Instance().GameLevel();
  // Stars stored beyond the balances' level belong to another progress: drop them.
  if (level < lastClear) {
    // With level 3 and a stored last clear of 5, the stars of all stages go, not just those of 4
    // and 5. A stage without a key is skipped.
    for (int n = 0; n <= StaticSet::MaxLevel(); ++n)
      if (auto key = WX_PreferenceManager::StarCountKey(n)) engine::PlayerPrefs::DeleteKey(*key);
    if (auto key = WX_PreferenceManager::LastClearStageNumKey()) engine::PlayerPrefs::DeleteKey(*key);
  }
  // Needed on both paths: it writes back the key deleted above, and level 7 over a stored 5 raises
  // it to 7 with the stars kept.
  WX_PreferenceManager::SetLastClearStageNum(level);
  if (auto* m = WX_SceneManager::FindInstance()) m->MoveToScene("WorldMap");
}

void BT_Play::Click_Button() {
  spdlog::info("Click_Button()");
  WX_SoundManager::PlaySound_ButtonClick();
  if (SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Facebook) {
    spdlog::info("Facebook Login Mode");
    WX_AppJoin::Server().RequestOnlineGameInfo();
  }
}

void BT_Play::Click_GuestMode() { EnterAsGuest(); }

void BT_Guest::Click_GuestMode() {
  WX_AppJoin::Analytics().ButtonClick("Scene_Loader", "", "Button_Guest");
  EnterAsGuest();
}

void BT_Setting::ClickButton() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_AppJoin::Analytics().ButtonClick("Scene_Loader", "", "Button_Setting");
  if (!engine::SendMessage(mWX_Popup_Setting_Loader.get(), "ShowPopup"))
    spdlog::info("BT_Setting: the title's settings popup is not in this scene");
}

void BT_Setting::SetVisible(bool isView) {
  if (auto* img = Img.get()) img->SetActive(isView);
}
