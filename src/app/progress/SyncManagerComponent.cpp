/*
 * Forwards the scene object's calls to the static SyncManager methods and puts the game in guest
 * mode when the component starts.
 */
#include "app/progress/SyncManagerComponent.h"

#include "app/progress/SyncManager.h"
#include "platform/base/Log.h"

void SyncManagerComponent::Start() {
  spdlog::debug("start-up: SyncManager first frame");
  SyncManager::SetGuestMode();
}

void SyncManagerComponent::DeleteGameDatas() { SyncManager::DeleteGameDatas(); }

void SyncManagerComponent::WX_Protocol_GameInfo_Response() { SyncManager::WX_Protocol_GameInfo_Response(); }
