#pragma once
// The event screens as the protocol and the back key reach them: the
// Thanksgiving event's end from the game data, the prize wheel put back to
// Idle by a failed answer, and whether the wheel is spinning.
#include "app/WX_AppNeighbours.h"
#include "protocol/AppProtocolGame.h"

class WX_EventsForApp : public ProtocolEvents, public WX_AppWheel {
 public:
  void SetThanksGivingEventTime(const std::optional<std::string>& seconds) override;
  void SetMagicSpinIdle() override;
  bool IsWheelSpinning() const override;
};
