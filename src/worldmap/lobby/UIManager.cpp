/*
 * Opens the lobby's panels by handing their objects to BtnPopupTarget, and uncovers the screen a
 * frame after the lobby is enabled. Callers reach it through FindInstance, which looks the object
 * up by name on each call instead of keeping a pointer.
 */
#include "worldmap/lobby/UIManager.h"

#include "app/scenes/WX_SceneManager.h"
#include "economy/lobby/LobbyButtons.h"
#include "worldmap/lobby/LobbyPanels.h"

UIManager* UIManager::FindInstance() {
  auto* go = engine::GameObject::Find(ObjectName);
  return go ? go->GetComponent<UIManager>() : nullptr;
}

void UIManager::SelectLevel(int stageNum) {
  auto* panel = _rankAndStage.get();
  if (!panel) return;
  // Filled before it opens, so the previous stage's text and stars are not shown.
  panel->SetStage(stageNum);
  BtnPopupTarget::PopupTarget(panel->gameObject());
}

void UIManager::PopupBuyCoins() { BtnPopupTarget::PopupTarget(_buyCoins.get()); }
void UIManager::PopupBuyJewels() { BtnPopupTarget::PopupTarget(_buyJewels.get()); }
void UIManager::PopupSuccessLevel() { BtnPopupTarget::PopupTarget(_successLevel.get()); }
void UIManager::PopupFailedLevel() { BtnPopupTarget::PopupTarget(_failedLevel.get()); }

void UIManager::CloseAllPopup() {
  if (auto* panel = _rankAndStage.get()) panel->gameObject()->SetActive(false);
}

void UIManager::OnEnable() { StartRoutine(HideCoverNextFrame()); }

engine::Routine UIManager::HideCoverNextFrame() {
  co_await engine::WaitFrame{};
  if (auto* m = WX_SceneManager::FindInstance()) {
    // The lobby is built: the start-up's cover may go too.
    m->ReleaseStartCover();
    m->HideLoading_Force();
  }
}
