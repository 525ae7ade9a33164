#pragma once
// The Magic Hammer (item "5"): one tapped cell, its obstacle included, is
// struck and cleared in the hammer's clearing mode.
#include "stage/WX_BT_Itm_Booster.h"

class WX_BT_Itm_hammer : public WX_BT_Itm_Booster {
 public:
  static constexpr const char* Name = "WX_BT_Itm_hammer";

  engine::ObjectRef Item_Hammer;  // the hammer over the struck cell
  bool isTouchJubbet = false;

  WX_Booster Kind() const override { return WX_Booster::Hammer; }
  const char* ObjectName() const override { return Name; }
  bool IsBusy() const override { return isTouchJubbet; }
  void TouchJubbet(int posX, int posY) override;
  void NetworkFail() override;
  void DestroyJubbet();

 protected:
  int TutorialOnPress() const override { return 18; }  // Tutorial009_1
  int TutorialOnTap() const override { return 19; }    // Tutorial009_2
  const char* UseButtonName() const override { return "Button_UseHammer"; }
  void OnUsed(bool fromBombSlide) override;
  void CountUse(GameEndLogData& log) override;
  void ResetUse() override;

 private:
  engine::Routine DestroyJubbet_Coroutine();
  bool boosterTurn_ = true;
};
