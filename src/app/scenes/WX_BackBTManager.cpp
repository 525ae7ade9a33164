#include "app/scenes/WX_BackBTManager.h"

#include "app/WX_AppNeighbours.h"
#include "app/scenes/WX_SceneManager.h"
#include "platform/core/input/Input.h"
#include "platform/core/messages/Messages.h"

void WX_BackBTManager::Update() {
  // The map stays loaded under the stage; there the key is the stage's (its
  // settings), and the map's hidden popups must not close under it.
  if (WX_SceneManager::CurrentSceneName == "GamePlay") return;
  if (engine::Input::GetKeyDown("Escape")) ExcuteEscape();
}

void WX_BackBTManager::ExcuteEscape() {
  if (WX_AppJoin::Wheel().IsWheelSpinning() || WX_AppJoin::Lessons().IsTutorialRunning()) return;
  // One popup per press, in this order.
  for (PopupSlot* slot : {&Popup_BuyCoins, &Popup_BuyLives, &Popup_BuyJewels, &mWX_Popup_RankAndStage}) {
    if (slot->IsOpen()) {
      if (slot->close) slot->close();
      return;
    }
  }
  PopupQuitGameScript = engine::GameObject::Find("Popup_QuitGame");
  if (auto* quit = PopupQuitGameScript.get()) engine::SendMessage(quit, "ReverseState");
}
