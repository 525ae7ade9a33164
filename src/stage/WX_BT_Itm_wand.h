#pragma once
// The Magic Wand (item "6"): every piece of the tapped piece's colour is
// cleared at once, earning magic balls like a drawn line of that length.
#include "stage/WX_BT_Itm_Booster.h"

class WX_BT_Itm_wand : public WX_BT_Itm_Booster {
 public:
  static constexpr const char* Name = "WX_BT_Itm_wand";

  engine::ObjectRef Item_Wand;  // the wand over the tapped cell
  // A tap was taken; set until the wand's animation ends.
  bool AllowItemTouch = false;

  WX_Booster Kind() const override { return WX_Booster::Wand; }
  const char* ObjectName() const override { return Name; }
  bool IsBusy() const override { return AllowItemTouch; }
  void TouchJubbet(int posX, int posY) override;
  void NetworkFail() override;
  void DestroyJubbet(bool fromBombSlide);

 protected:
  int TutorialOnPress() const override { return 22; }  // Tutorial015_1
  int TutorialOnTap() const override { return 23; }    // Tutorial015_2
  const char* UseButtonName() const override { return "Button_UseWand"; }
  void OnUsed(bool fromBombSlide) override { DestroyJubbet(fromBombSlide); }
  void CountUse(GameEndLogData& log) override;
  void OnRefusalStart() override { AllowItemTouch = false; }
  void ResetUse() override;

 private:
  engine::Routine DestroyJubbet_Coroutine();
};
