#pragma once
// Spider webs on pieces.
// The clearing engine calls these hooks; the blocker's own rules fill them in.

class WX_GamePlay_SpiderManager {
 public:
  virtual ~WX_GamePlay_SpiderManager() = default;
  // The web-break effect when a webbed piece is cleared.
  virtual void ShowEffect(int /*x*/, int /*y*/) {}
};
