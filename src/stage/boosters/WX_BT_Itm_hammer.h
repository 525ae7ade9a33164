#pragma once
// The Magic Hammer (item "5"): one tapped cell, its obstacle included, is
// struck and cleared in the hammer's clearing mode.
#include "stage/boosters/WX_BT_Itm_Booster.h"

class WX_BT_Itm_hammer : public WX_BT_Itm_Booster {
 public:
  static constexpr const char* Name = "WX_BT_Itm_hammer";
  // Tutorial009_1 and Tutorial009_2.
  WX_BT_Itm_hammer() : WX_BT_Itm_Booster({WX_Booster::Hammer, Name, "Button_UseHammer", 18, 19}) {}

  engine::ObjectRef Item_Hammer;  // the hammer over the struck cell
  bool isTouchJubbet = false;

  bool IsBusy() const override { return isTouchJubbet; }
  void TouchJubbet(int posX, int posY) override;
  void DestroyJubbet();

 protected:
  void OnUsed(bool fromBombSlide) override;
  void CountUse(GameEndLogData& log) override;
  void ResetUse() override;
  void DropTap() override { isTouchJubbet = false; }

 private:
  engine::Routine DestroyJubbet_Coroutine();
  bool boosterTurn_ = true;
};
