#pragma once
// The newer popups of the sprite scenes: the panel slides in from the left
// and is put out of sight to the right, an open flag, the map's drag lock
// held by the popup's object name while it is open, and a closed callback.
// Popups return nothing: results travel as balances, records and callbacks.
#include <functional>
#include <string>

#include "economy/WX_CallBackDelegate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Messages.h"

// The world map's drag lock (WX_ChapterMover.AddTouch / RemoveTouch) and its
// entry queue. The map builds on this module, so it installs them; unset,
// the lock is held nowhere and the queue is missing.
struct PopupMapLinks {
  static inline std::function<void(const std::string& holder)> AddTouch;
  static inline std::function<void(const std::string& holder)> RemoveTouch;
  static inline std::function<void(class PopupBase& popup)> AddShowPopupList;
  static void Reset();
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
