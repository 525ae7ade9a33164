#pragma once
// The jewel shop as a popup that sends a short player there sees it. The
// stage scene has no jewel shop of its own yet; until it has, its stand-in
// says so in the log and nothing opens.
class JewelShop {
 public:
  virtual ~JewelShop() = default;
  // PopUp_Ruby.ShowPopUp: the shop opens over the asking popup.
  virtual void ShowPopUp() = 0;
};

class JewelShopStandIn : public JewelShop {
 public:
  void ShowPopUp() override;
  int opened = 0;  // times asked
};
