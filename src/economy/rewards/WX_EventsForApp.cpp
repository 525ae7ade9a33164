/*
 * Forwards the protocol's and the back key's calls to static state of the Thanksgiving event and
 * the wheel, so no popup object is needed.
 */
#include "economy/rewards/WX_EventsForApp.h"

#include "economy/rewards/MagicSpin.h"
#include "economy/rewards/TimedEvents.h"

void WX_EventsForApp::SetThanksGivingEventTime(const std::optional<std::string>& seconds) {
  ThanksGivingEventManager::SetEventTime(seconds);
}

void WX_EventsForApp::SetMagicSpinIdle() { Popup_MagicSpin::FSMState = Popup_MagicSpin::FSMStateType::Idle; }

bool WX_EventsForApp::IsWheelSpinning() const {
  return Popup_MagicSpin::FSMState == Popup_MagicSpin::FSMStateType::Spin;
}
