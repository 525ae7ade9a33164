/*
 * Stops running tweens before each placement, so that an unfinished slide cannot move the panel
 * afterwards. It enters from x 1050 to 0, and closing puts it at -1050 at once.
 */
#include "stage/WX_Depth_0_1_Moving.h"

#include "app/StaticSet.h"
#include "platform/core/time/Tween.h"

void WX_Depth_0_1_Moving::Managed_Start() {
  if (auto* m = Main.get()) {
    engine::Tween::StopAll(m);
    m->SetLocalPosition({ParkedX, 0, 0});
  }
}

void WX_Depth_0_1_Moving::ShowPopup() {
  auto* m = Main.get();
  if (!m) return;
  engine::Tween::StopAll(m);
  m->SetLocalPosition({ParkedX, 0, 0});
  engine::Tween::MoveLocalTo(m, {0, 0, 0}, StaticSet::PopUpOpenTime, engine::Ease::BackOut);
}

void WX_Depth_0_1_Moving::ClosePopup() {
  if (auto* m = Main.get()) {
    engine::Tween::StopAll(m);
    m->SetLocalPosition({-ParkedX, 0, 0});
  }
}
