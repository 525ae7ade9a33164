#pragma once
// The event screens the protocol reaches (the holiday event and the prize
// wheel) until they are written: each request says at debug level that
// nothing takes it.
#include "protocol/AppProtocolGame.h"

class WX_LeastEvents : public ProtocolEvents {
 public:
  void SetThanksGivingEventTime(const std::optional<std::string>& seconds) override;
  void SetMagicSpinIdle() override;
};
