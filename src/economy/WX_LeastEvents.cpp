#include "economy/WX_LeastEvents.h"

#include "platform/base/Log.h"

void WX_LeastEvents::SetThanksGivingEventTime(const std::optional<std::string>& seconds) {
  spdlog::debug("events: no holiday event yet, its time {} is not kept", seconds.value_or("(none)"));
}

void WX_LeastEvents::SetMagicSpinIdle() { spdlog::debug("events: no prize wheel yet to idle"); }
