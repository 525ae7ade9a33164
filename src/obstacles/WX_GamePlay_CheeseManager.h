#pragma once
// Cheese: two bites and it is gone.
// The clearing engine calls these hooks; the blocker's own rules fill them in.

class WX_GamePlay_CheeseManager {
 public:
  virtual ~WX_GamePlay_CheeseManager() = default;
  // A cleared plain piece bites the cheeses beside it; a beam bites the one
  // it reaches.
  virtual void CheckAroundCheese(int /*x*/, int /*y*/) {}
  // The hammer: the whole cheese at once.
  virtual void DestroyCheese(int /*x*/, int /*y*/) {}
  // One bite.
  virtual void ChangeCheese(int /*x*/, int /*y*/) {}
};
