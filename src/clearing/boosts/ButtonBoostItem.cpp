/*
 * Ties a lobby button to the reactive value of its boost: the value switches the bought and add
 * marks, and a click opens the purchase popup only while the value is false.
 */
#include "clearing/boosts/ButtonBoostItem.h"

#include "app/ui/WX_SoundManager.h"
#include "clearing/boosts/WX_LobbyBoostHost.h"
#include "platform/toolkit/ui/Button.h"

void ButtonBoostItem::Start() {
  // The popup that sells the boost never reports to this button; the shared value brings the
  // result here.
  value_ = BoostManager::Instance().GetProp(_boost).Subscribe(
      [this](const bool& bought) {
        if (auto* g = _goBought.get()) g->SetActive(bought);
        if (auto* g = _goAdd.get()) g->SetActive(!bought);
      },
      this);
  if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) click_ = button->Subscribe([this] { Pressed(); }, this);
}

void ButtonBoostItem::Pressed() {
  // A bought boost's button takes no click at all, not even its sound.
  if (BoostManager::Instance().GetState(_boost)) return;
  WX_SoundManager::PlaySound_ButtonClick();
  if (mPopups) mPopups->PopupTarget(_goPopup.get());
}
