#pragma once
// The candy dish.
// The clearing engine calls these hooks; the blocker's own rules fill them in.

class WX_GamePlay_PumpkinManager {
 public:
  virtual ~WX_GamePlay_PumpkinManager() = default;
  // A cleared cell next to a dish sets it off.
  virtual void CheckPumpkinAround(int /*x*/, int /*y*/) {}
  // A line beam passing over the dish sets it off.
  virtual void ForceActive(int /*x*/, int /*y*/) {}
};
