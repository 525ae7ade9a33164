#pragma once
// The coin and jewel shops as the frame's spending opens them: the shop of
// the scene that is showing, found by its object name.
#include "app/WX_AppNeighbours.h"

class WX_ShopsForApp : public WX_AppShops {
 public:
  void OpenCoinShop() override;
  void OpenJewelShop() override;
};
