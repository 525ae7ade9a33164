#pragma once
// The ink pot.
// The clearing engine calls these hooks; the blocker's own rules fill them in.

class WX_GamePlay_InkManager {
 public:
  virtual ~WX_GamePlay_InkManager() = default;
  // A cleared cell next to a pot sets it off.
  virtual void CheckInkAround(int /*x*/, int /*y*/) {}
  // A line beam passing over the pot sets it off.
  virtual void ForceActive(int /*x*/, int /*y*/) {}
};
