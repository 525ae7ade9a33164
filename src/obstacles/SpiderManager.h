#pragma once
// The board's spiders.
// The clearing engine calls these hooks; the blocker's own rules fill them in.

class SpiderManager {
 public:
  virtual ~SpiderManager() = default;
  // Stuns the spiders left, right, above and below a cleared cell.
  virtual void ProcessUpDownLeftRightJubbets(int /*x*/, int /*y*/) {}
};
