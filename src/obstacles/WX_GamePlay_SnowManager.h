#pragma once
// Snow blocks and snow-ice.
// The clearing engine calls these hooks; the blocker's own rules fill them in.

class WX_GamePlay_SnowManager {
 public:
  virtual ~WX_GamePlay_SnowManager() = default;
  // A cleared cell frees the snow blocks and snow-ice pieces beside it.
  virtual void CheckSnowAround(int /*x*/, int /*y*/) {}
  virtual void CheckSnowIceAround(int /*x*/, int /*y*/) {}
  // A line beam passing over them frees them without clearing them.
  virtual void ForceChage(int /*x*/, int /*y*/) {}
  virtual void ForceChage_SnowIce(int /*x*/, int /*y*/) {}
};
