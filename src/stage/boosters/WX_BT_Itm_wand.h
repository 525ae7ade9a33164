#pragma once
// The Magic Wand (item "6"): every piece of the tapped piece's colour is
// cleared at once, earning magic balls like a drawn line of that length.
#include "stage/boosters/WX_BT_Itm_Booster.h"

class WX_BT_Itm_wand : public WX_BT_Itm_Booster {
 public:
  static constexpr const char* Name = "WX_BT_Itm_wand";
  // Tutorial015_1 and Tutorial015_2.
  WX_BT_Itm_wand() : WX_BT_Itm_Booster({WX_Booster::Wand, Name, "Button_UseWand", 22, 23}) {}

  engine::ObjectRef Item_Wand;  // the wand over the tapped cell
  // A tap was taken; set until the wand's animation ends.
  bool AllowItemTouch = false;

  bool IsBusy() const override { return AllowItemTouch; }
  void TouchJubbet(int posX, int posY) override;
  void DestroyJubbet(bool fromBombSlide);

 protected:
  void OnUsed(bool fromBombSlide) override { DestroyJubbet(fromBombSlide); }
  void CountUse(GameEndLogData& log) override;
  void OnRefusalStart() override { AllowItemTouch = false; }
  void ResetUse() override;
  void DropTap() override { AllowItemTouch = false; }

 private:
  engine::Routine DestroyJubbet_Coroutine();
};
