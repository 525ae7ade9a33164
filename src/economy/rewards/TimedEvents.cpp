/*
 * Decides when the timed events are on and shows or hides their buttons and popups to match. The
 * Thanksgiving end is kept in the player prefs as an absolute tick count, so it survives a
 * restart; the special offer's dates are read from the record tree. Once a button is showing, a
 * routine looks at its window once a second, hides the button when the window closes and then
 * ends. Nothing here turns a button back on by itself: Managed_Start or SetButtonState has to run
 * again.
 */
#include "economy/rewards/TimedEvents.h"

#include <cstdio>
#include <cstdlib>

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "economy/lives/LivesShop.h"
#include "economy/shops/WalletShops.h"
#include "platform/base/Log.h"
#include "platform/stores/PlayerPrefs.h"
#include "protocol/ProtocolGame.h"

namespace {
bool Social() { return SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Facebook; }
bool Android() { return ProtocolEnv::Runtime() == RuntimePlatform::Android; }
}  // namespace

// ---- Thanksgiving --------------------------------------------------------------

EventWindow ThanksGivingEventManager::Window() {
  // No saved value reads as "-1", so a missing, unreadable, zero or negative end gives a closed
  // window.
  auto end = RecordValue::ParseNumber<std::int64_t>(engine::PlayerPrefs::GetString(TimeKey, "-1"));
  if (!end || *end <= 0) return EventWindow::Closed();
  return EventWindow::Until(WX_DateTime{*end});
}

bool ThanksGivingEventManager::IsEventTime() { return Social() && Window().IsOpen(); }

// Turns a length in seconds into an end time: "300" saves the present moment plus 300 seconds in
// ticks. Text that is missing, not a number or not above zero leaves the saved end as it was.
void ThanksGivingEventManager::SetEventTime(const std::optional<std::string>& secondStr) {
  auto seconds = RecordValue::ParseNumber<std::int64_t>(secondStr.value_or(""));
  if (!seconds || *seconds <= 0) return;
  // Far beyond any calendar is as good as for ever, and must not wrap.
  const std::int64_t room = (WX_DateTime::kMaxTicks - WX_DateTime::UtcNow().Ticks) / WX_DateTime::kTicksPerSecond;
  const std::int64_t s = std::min(*seconds, room);
  engine::PlayerPrefs::SetString(TimeKey,
                                 std::to_string(WX_DateTime::UtcNow().Ticks + s * WX_DateTime::kTicksPerSecond));
}

void ThanksGivingEventManager::SetPrefShowEventPopUp(int isView) {
  engine::PlayerPrefs::SetInt(PopUpKey, isView);
  // The date, one day from now, is written for the value 1 alone; other values leave the old date
  // in place.
  if (isView == 1)
    engine::PlayerPrefs::SetString(PopUpDateKey,
                                   std::to_string(WX_DateTime::UtcNow().Ticks + WX_DateTime::kTicksPerDay));
}

int ThanksGivingEventManager::GetPrefShowEventPopUp() { return engine::PlayerPrefs::GetInt(PopUpKey, 0); }

void ThanksGivingEventManager::Managed_Start() {
  const bool on = IsEventTime();
  if (auto* icon = BT_Halloween.get()) icon->SetActive(on);
  if (!Android() || !on) return;
  // Stops the earlier check first, so a second call does not leave two loops running.
  StopRoutine(mCheck);
  mCheck = StartRoutine(CheckEventTime_Coroutine());
}

engine::Routine ThanksGivingEventManager::CheckEventTime_Coroutine() {
  while (true) {
    co_await engine::WaitSeconds{1};
    if (!IsEventTime()) {
      if (auto* icon = BT_Halloween.get()) icon->SetActive(false);
      co_return;
    }
  }
}

void ThanksGivingEventManager::ShowCoinPopUp() {
  // On Android the shop stays shut while the event is on and the call does nothing; the heart and
  // jewel calls follow the same rule.
  if (Android() && IsEventTime()) return;
  if (mPopUp_Coin) mPopUp_Coin->ShowPopUp();
}

void ThanksGivingEventManager::ShowHeartPopUp() {
  if (Android() && IsEventTime()) return;
  if (mPopUp_Heart) mPopUp_Heart->ShowPopUp();
}

void ThanksGivingEventManager::ShowJewelPopUp() {
  if (Android() && IsEventTime()) return;
  if (mPopUp_Ruby) mPopUp_Ruby->ShowPopUp();
}

// ---- the offer's map button -------------------------------------------------------

namespace {
// Points into the record tree, so use it at once and do not keep it. Null means no tree or no
// offer in it.
const WX_SPECIAL_OFFER* Offer() {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  return tree && tree->SPECIAL_OFFER ? &*tree->SPECIAL_OFFER : nullptr;
}
}  // namespace

// Also refreshes the stored dates that the routine below compares against, so it must run before
// that routine starts.
bool EventButtonBase::CheckShowButton() {
  const WX_SPECIAL_OFFER* offer = Offer();
  if (!offer) return false;
  startDate = offer->start_date.value_or("");
  endDate = offer->end_date.value_or("");
  remainTime = offer->left_time.value_or("");
  if (!EventWindow::FromTexts(startDate, endDate).IsOpen()) return false;
  // Level text that is empty or not a number counts as 0.
  return UserDataManager::Instance().GameLevel() >= std::atoi(mStartShowPopupLevel.c_str());
}

void EventButtonBase::SetButtonState() {
  const bool show = CheckShowButton();
  gameObject()->SetActive(show);
  // Under an inactive parent the button is marked active but no check is started, so
  // SetButtonState has to be called again once the parent shows.
  if (!show || !gameObject()->activeInHierarchy()) return;
  StopRoutine(mCheck);
  mCheck = StartRoutine(CheckEventTime_Coroutine());
}

engine::Routine EventButtonBase::CheckEventTime_Coroutine() {
  while (true) {
    co_await engine::WaitSeconds{1};
    if (!EventWindow::FromTexts(startDate, endDate).IsOpen()) {
      gameObject()->SetActive(false);
      co_return;
    }
  }
}

void EventButtonBase::ClickButton() {
  if (auto* p = PopupEventBaseScript.get()) p->ShowPopup();
}

// ---- event popups --------------------------------------------------------------

std::string PopupEventBase::RemainText(std::int64_t ticks) {
  // Whole minutes, rounded down: 93784 seconds give 1563 minutes, so 1 day, 26 % 24 = 2 hours and
  // 3 minutes, "01 DAYS 02 : 03". Zero or negative ticks give all zeros.
  const std::int64_t minutes = ticks > 0 ? ticks / WX_DateTime::kTicksPerSecond / 60 : 0;
  char text[64];
  std::snprintf(text, sizeof text, "%02lld DAYS %02lld : %02lld", static_cast<long long>(minutes / (24 * 60)),
                static_cast<long long>(minutes / 60 % 24), static_cast<long long>(minutes % 60));
  return text;
}

void PopupThanksGivingEvent::ShowPopup(WX_CallBackDelegate callback) {
  // Written once at opening; this method does not keep it counting down.
  if (auto* t = TextRemainEventTime.get())
    t->SetText(RemainText(ThanksGivingEventManager::Window().Remaining().count()));
  PopupEventBase::ShowPopup(std::move(callback));
}

bool PopupAttractMobileEvent::CheckConditionAfterLoading() {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  return Social() && tree && tree->mobile_event == "1" && !WX_PreferenceManager::GetAttractMobileEventShowFlag();
}

void PopupAttractMobileEvent::ShowPopup(WX_CallBackDelegate callback) {
  // If the conditions fail, nothing opens and the callback is dropped uncalled, so a caller must
  // not wait for it.
  if (CheckConditionAfterLoading()) PopupBase::ShowPopup(std::move(callback));
}

void PopupAttractMobileEvent::ClosePopup() {
  PopupBase::ClosePopup();
  // Marked as seen on closing and not on opening, so a popup that was never closed can come up
  // again.
  WX_PreferenceManager::SetAttractMobileEventShowFlag(true);
}
