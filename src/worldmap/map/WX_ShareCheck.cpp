/*
 * Keeps a share tick and its button label in step, and sets the label to CONTINUE for guests.
 */
#include "worldmap/map/WX_ShareCheck.h"

#include "app/progress/SyncManager.h"

void WX_ShareCheck::Toggle(const engine::ObjectRef& check, const engine::ComponentRef<engine::TextMesh>& button) {
  auto* c = check.get();
  if (!c) return;
  // This is the state before the tap, so label and tick both take its opposite.
  const bool on = c->activeSelf();
  if (auto* t = button.get()) t->SetText(on ? "CONTINUE" : "SHARE");
  c->SetActive(!on);
}

void WX_ShareCheck::GuestContinues(const engine::ComponentRef<engine::TextMesh>& button) {
  if (SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Guest)
    if (auto* t = button.get()) t->SetText("CONTINUE");
}
