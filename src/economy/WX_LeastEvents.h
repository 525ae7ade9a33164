#pragma once
// The event screens the protocol and the back key reach (the holiday event
// and the prize wheel) until they are written: the wheel never spins, and
// each request says at debug level that nothing takes it.
#include "app/WX_AppNeighbours.h"
#include "protocol/AppProtocolGame.h"

class WX_LeastEvents : public ProtocolEvents, public WX_AppWheel {
 public:
  void SetThanksGivingEventTime(const std::optional<std::string>& seconds) override;
  void SetMagicSpinIdle() override;
  bool IsWheelSpinning() const override { return false; }
};
