#pragma once
// The Magic Finger (item "7"): two movable pieces anywhere on the board
// change places; a booster turn follows, and nothing is cleared by the
// exchange itself.
#include "stage/boosters/WX_BT_Itm_Booster.h"

class WX_BT_Itm_swap : public WX_BT_Itm_Booster {
 public:
  static constexpr const char* Name = "WX_BT_Itm_swap";
  WX_BT_Itm_swap() : WX_BT_Itm_Booster({WX_Booster::Swap, Name, "Button_UseSwap"}) {}

  // 0 none or pair complete, 1 waiting for the first piece, 2 first chosen.
  int processType = 0;
  engine::Vec2 startSelectPos{-1, -1}, endSelectPos{-1, -1};
  engine::ObjectRef Item_Select_A, Item_Select_B;  // selection marks
  engine::ObjectRef Ani_Swap_A, Ani_Swap_B;        // bursts over both cells
  bool isTouchJubbet = false;                      // a complete pair is under way

  bool IsBusy() const override { return isTouchJubbet; }
  void TouchJubbet(int posX, int posY) override;
  void SetTargetImg(int posX, int posY);
  void SetTargetImg_B(int posX, int posY);
  void CallProtocol();
  void RunSwap();

 protected:
  void BeforeGuards() override;
  void UseItem() override;
  void OnUsed(bool fromBombSlide) override;
  void CountUse(GameEndLogData& log) override;
  void ResetUse() override;
  void DropTap() override;

 private:
  void Over(const engine::ObjectRef& mark, int x, int y);
  engine::Routine RunSwap_Coroutine();
  engine::Routine RunSwapEffect();
  engine::Routine SwapMove();
};
