#pragma once
// Bacteria. For now only the spread flag that a cleared bacterium resets; the
// spreading turn phase builds on it.

class WX_GamePlay_BacteriaManager {
 public:
  // False once a bacterium was cleared this turn: then none spreads.
  static inline bool IsChange = true;

  static void Reset() { IsChange = true; }
};
