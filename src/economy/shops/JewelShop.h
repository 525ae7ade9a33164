#pragma once
// The jewel shop as a popup that sends a short player there sees it
// (PopUp_Ruby, in the map and in the stage).
class JewelShop {
 public:
  virtual ~JewelShop() = default;
  // PopUp_Ruby.ShowPopUp: the shop opens over the asking popup.
  virtual void ShowPopUp() = 0;
  // Open: the asking popup waits for it to close.
  virtual bool IsShown() const = 0;
};
