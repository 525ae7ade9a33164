#pragma once
// Offers and bonuses that exist inside a window of the game clock: the
// Thanksgiving event (an end kept in ticks; lives refill faster while it
// runs), the map buttons shown while the special offer's window is open,
// the event popups and the one-time mobile-event popup. Every window is an
// EventWindow.
#include <cstdint>
#include <optional>
#include <string>

#include "app/EventWindow.h"
#include "economy/popups/PopupBase.h"
#include "platform/core/time/Routine.h"
#include "platform/toolkit/TextMesh.h"

class PopupEventBase;
class PopUp_Coin;
class PopUp_Heart;
class PopUp_Ruby;

class ThanksGivingEventManager : public engine::Component {
 public:
  static constexpr const char* TimeKey = "ThanksGivingEventTime";
  static constexpr const char* PopUpKey = "PrefShowThanksGivingEventPopUp";
  static constexpr const char* PopUpDateKey = "PrefShowThanksGivingEventPopUp_Date";

  PopUp_Coin* mPopUp_Coin = nullptr;
  PopUp_Heart* mPopUp_Heart = nullptr;
  PopUp_Ruby* mPopUp_Ruby = nullptr;
  // The event's icon on the map.
  engine::ObjectRef BT_Halloween;

  // Open for a player logged in with the social network until the stored end.
  static bool IsEventTime();
  static EventWindow Window();
  // Seconds from now; a text that is no number, 0 or less changes nothing.
  static void SetEventTime(const std::optional<std::string>& secondStr);
  static void SetPrefShowEventPopUp(int isView);
  static int GetPrefShowEventPopUp();

  // The map's start: the icon shows while the event runs and goes within a
  // second of its end.
  void Managed_Start();
  void ShowCoinPopUp();
  void ShowHeartPopUp();
  void ShowJewelPopUp();

 private:
  engine::Routine CheckEventTime_Coroutine();
  engine::RoutineHandle mCheck{};
};

// A map button of an offer's window: shown while it is open and the player
// has reached its level; it opens its event popup.
class EventButtonBase : public engine::Component {
 public:
  std::string startDate, endDate, remainTime;
  engine::ComponentRef<PopupEventBase> PopupEventBaseScript;
  std::string mStartShowPopupLevel = "25";

  void Awake() override { SetButtonState(); }
  virtual void SetButtonState();
  bool CheckShowButton();
  void ClickButton();

 private:
  // Only hides: once the window closes, within a second.
  engine::Routine CheckEventTime_Coroutine();
  engine::RoutineHandle mCheck{};
};

class ButtonSpecialSale : public EventButtonBase {};

class PopupEventBase : public PopupBase {
 public:
  std::string StartDate, EndDate, RemainTime;

  using PopupBase::ShowPopup;
  void ShowPopup(WX_CallBackDelegate callback) override { PopupBase::ShowPopup(std::move(callback)); }
  static bool IsEventTime() { return true; }
  // "02 DAYS 05 : 07"; a negative span reads as zero.
  static std::string RemainText(std::int64_t ticks);
};

// The Thanksgiving icon's popup: what the event gives and the time left.
class PopupThanksGivingEvent : public PopupEventBase {
 public:
  engine::ComponentRef<engine::TextMesh> TextRemainEventTime;
  using PopupEventBase::ShowPopup;
  void ShowPopup(WX_CallBackDelegate callback) override;
};

// Shown once, after loading, to a player logged in while the mobile event is on.
class PopupAttractMobileEvent : public PopupBase {
 public:
  static bool CheckConditionAfterLoading();
  using PopupBase::ShowPopup;
  void ShowPopup(WX_CallBackDelegate callback) override;
  void ClosePopup() override;
};
