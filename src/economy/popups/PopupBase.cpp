/*
 * Runs the life of a sliding popup: opening marks it open, takes the map's drag lock, stores the
 * callback and slides the panel in, and closing undoes this in one call. ClosePopup puts the panel
 * out and hands over to CloseTweenComplete, which switches the popup off, frees the lock and only
 * then calls back. The slide helpers stand apart from the class so that other popups can use them.
 */
#include "economy/popups/PopupBase.h"

#include "app/StaticSet.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/TextMesh.h"

namespace PopupPanel {

void SlideIn(const engine::ObjectRef& sw, const engine::ObjectRef& main, std::function<void()> done) {
  if (auto* m = main.get()) {
    engine::Tween::StopAll(m);
    // Placed at x = -900 before the switch goes on, so the panel is not seen at its old place
    // first.
    m->SetLocalPosition({-PopupBase::mHidePos, 0, 0});
  }
  if (auto* s = sw.get()) s->SetActive(true);
  // Looked up again because switching on can run other code. With no panel there is no slide, and
  // done is not called.
  if (auto* m = main.get()) {
    engine::TweenOptions o;
    if (done) o.onComplete = [done = std::move(done)](const std::any&) { done(); };
    engine::Tween::MoveLocalTo(m, {0, 0, 0}, StaticSet::PopUpOpenTime, engine::Ease::BackOut, o);
  }
}

void PutOut(const engine::ObjectRef& main) {
  if (auto* m = main.get()) {
    engine::Tween::StopAll(m);
    m->SetLocalPosition({PopupBase::mHidePos, 0, 0});
  }
}

PopupMapLock& LockOf(PopupMapLock* lock, const engine::GameObject* popup) {
  if (lock) return *lock;
  spdlog::error("{}: built without the map's drag lock; nothing holds the map", popup->name());
  return NoMapLock::Instance();
}

}  // namespace PopupPanel

namespace {
PopupMapLock& Lock(PopupMapLock* lock, const engine::GameObject* popup) { return PopupPanel::LockOf(lock, popup); }
}  // namespace

void PopupBase::ShowPopup() { ShowPopup(WX_CallBackDelegate{}); }

void PopupBase::ReverseState() {
  if (mIsOn)
    ClosePopup();
  else
    ShowPopup();
}

void PopupBase::ShowPopup(WX_CallBackDelegate callback) {
  mIsOn = true;
  GameUtility::SetPopupSize(*gameObject());
  WX_SoundManager::PlaySound_PopUpOpenClose();
  // The lock is held under the object's name and released under it in CloseTweenComplete, so the
  // object must not be renamed while open.
  Lock(mMapLock, gameObject()).AddTouch(gameObject()->name());
  mWX_CallBackDelegate = std::move(callback);
  engine::TextMesh::RebuildAllUnder(gameObject());
  PopupPanel::SlideIn(Switch, Main);
}

void PopupBase::ClosePopup() {
  // Cleared first, so the callback already finds the popup closed and may open it again.
  mIsOn = false;
  WX_SoundManager::PlaySound_PopUpOpenClose();
  // A close during the slide-in must not be pulled back on screen.
  PopupPanel::PutOut(Main);
  CloseTweenComplete();
}

void PopupBase::CloseTweenComplete() {
  if (auto* sw = Switch.get()) sw->SetActive(false);
  Lock(mMapLock, gameObject()).RemoveTouch(gameObject()->name());
  // Kept after the call: a later close without a new open calls it again.
  if (mWX_CallBackDelegate) {
    // A copy is called because the callback may open this popup again, and ShowPopup replaces the
    // stored one while it would still be running.
    auto callback = mWX_CallBackDelegate;
    callback();
  }
}

void PopupBase::BroadcastMessage_ChangeOrientation() { GameUtility::SetPopupSize(*gameObject()); }

// Only asks the queue to show the popup; without a queue it is not shown at all.
void PopupBase::AddStartPopup() {
  if (mEntryQueue) {
    mEntryQueue->AddShowPopupList(*this);
    return;
  }
  spdlog::error("AddStartPopup: the map's entry queue is not available ({})", gameObject()->name());
}

void Popup_QuitGame::ClickOKButton() { engine::Engine::Quit(); }

void Popup_Common_X::ShowPopUp() {
  // Each object is optional: a reference that is not set is skipped.
  for (auto* o : {Background.get(), BT_OK.get(), Label_Info.get(), Label_Title.get()})
    if (o) o->SetActive(true);
}

void Popup_Common_X::ClosePopUp() {
  for (auto* o : {Background.get(), BT_OK.get(), Label_Info.get(), Label_Title.get()})
    if (o) o->SetActive(false);
}
