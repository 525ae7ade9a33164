/*
 * Puts the lobby back into its starting state when enabled, then leaves the result check to a
 * routine one frame later, which picks a panel from the static stage data and asks UIManager to
 * open it.
 */
#include "worldmap/lobby/LobbyManager.h"

#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "board/WX_GamePlayDatas.h"
#include "clearing/boosts/BoostManager.h"
#include "platform/core/time/Time.h"
#include "worldmap/lobby/UIManager.h"

using D = WX_GamePlayDatas;

void LobbyManager::OnEnable() {
  engine::Time::SetTimeScale(1);
  BoostManager::Instance().Clear();
  StartRoutine(AfterEntry());
}

engine::Routine LobbyManager::AfterEntry() {
  co_await engine::WaitFrame{};
  CheckResult();
  WX_SoundManager::PlaySound_BGMLobby();
}

void LobbyManager::CheckResult() {
  if (!WX_SceneManager::BeforeSceneName.starts_with("GamePlay") || !D::IsGamePlay) return;
  // Cleared before the panel is opened, so the next enable returns above.
  D::IsGamePlay = false;
  auto* ui = UIManager::FindInstance();
  if (!ui) return;
  switch (D::Is_Success_GamePlay) {
    case 1: ui->PopupSuccessLevel(); break;
    case 3: ui->SelectLevel(D::GameStageNum); break;
    case -1:
    case -2:
    case -3: ui->PopupFailedLevel(); break;
    default: break;  // left through the stage's settings
  }
}
