#pragma once
// The newer popups of the sprite scenes: the panel slides in from the left
// and is put out of sight to the right, an open flag, the map's drag lock
// held by the popup's object name while it is open, and a closed callback.
// Popups return nothing: results travel as balances, records and callbacks.
#include <functional>
#include <string>

#include "economy/popups/PopupMapLock.h"
#include "economy/popups/WX_CallBackDelegate.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"

class PopupBase;

// The panel convention that the popups outside PopupBase follow too.
namespace PopupPanel {
// Main in from the left over the popup open time, Switch on; `done` once it is in.
void SlideIn(const engine::ObjectRef& sw, const engine::ObjectRef& main, std::function<void()> done = {});
// Main out of sight to the right at once, cutting short a slide-in.
void PutOut(const engine::ObjectRef& main);
// The popup's map drag lock; without one, an error line and no lock.
PopupMapLock& LockOf(PopupMapLock* lock, const engine::GameObject* popup);
}  // namespace PopupPanel

// The world map's entry queue of popups, shown one at a time when the map is
// entered; the map implements it.
class PopupEntryQueue {
 public:
  virtual ~PopupEntryQueue() = default;
  virtual void AddShowPopupList(PopupBase& popup) = 0;
};

class PopupBase : public engine::Component {
 public:
  using WX_CallBackDelegate = ::WX_CallBackDelegate;

  engine::ObjectRef Switch;
  engine::ObjectRef Main;
  // Balance labels and the lives manager wired in the scene; the base never
  // reads them.
  engine::ObjectRef mGemBox;
  engine::ObjectRef mCoinBox;
  engine::ObjectRef mHeartManager;
  WX_CallBackDelegate mWX_CallBackDelegate;
  static constexpr float mHidePos = 900;
  bool mIsTween = false;

  bool IsOn() const { return mIsOn; }
  // Handed over by the scene that builds the popup: the map's drag lock
  // (NoMapLock where the scene has no map) and, on the map, its entry queue.
  void SetMapTouch(PopupMapLock* lock) { mMapLock = lock; }
  void SetEntryQueue(PopupEntryQueue* queue) { mEntryQueue = queue; }

  // Opens without a callback: one stored earlier is dropped.
  virtual void ShowPopup();
  // Closes when open, otherwise opens without a callback.
  virtual void ReverseState();
  // Counts as open at once; the slide-in runs on its own. Callers open a
  // closed popup only: a second open holds the drag lock twice.
  virtual void ShowPopup(WX_CallBackDelegate callback);
  // At once, no closing tween; the callback runs inside this call.
  virtual void ClosePopup();
  virtual void CloseTweenComplete();
  virtual void BroadcastMessage_ChangeOrientation();
  virtual void AddStartPopup();

  WX_MESSAGES(PopupBase, {"ShowPopup", &PopupBase::ShowPopupNoArg}, {"ClosePopup", &PopupBase::ClosePopupMsg},
              {"ReverseState", &PopupBase::ReverseStateMsg},
              {"BroadcastMessage_ChangeOrientation", &PopupBase::OrientationMsg})

 protected:
  bool mIsOn = false;
  PopupMapLock* mMapLock = nullptr;
  PopupEntryQueue* mEntryQueue = nullptr;

 private:
  void ShowPopupNoArg() { ShowPopup(); }
  void ClosePopupMsg() { ClosePopup(); }
  void ReverseStateMsg() { ReverseState(); }
  void OrientationMsg() { BroadcastMessage_ChangeOrientation(); }
};

// The back key's quit confirmation.
class Popup_QuitGame : public PopupBase {
 public:
  void ClickOKButton();
  void ClickCancleButton() { PopupBase::ClosePopup(); }
};

// A plain message box for scene buttons: four objects on and off, no tween.
class Popup_Common_X : public engine::Component {
 public:
  engine::ObjectRef Background, BT_OK, Label_Info, Label_Title;
  void ShowPopUp();
  void ClosePopUp();
};
