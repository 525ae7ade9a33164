#pragma once
// Ghosts.
// The clearing engine calls these hooks; the blocker's own rules fill them in.

class GhostManager {
 public:
  virtual ~GhostManager() = default;
  // A hit next to (or by a beam on) a ghost stuns it.
  virtual void Stun(int /*x*/, int /*y*/) {}
};
