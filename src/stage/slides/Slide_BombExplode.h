#pragma once
// The time pieces went off before the stage was cleared: the goal status,
// +5 bomb turns or +5 moves for jewels, the hammer or the wand; or give up
// (result code -3). Lives on the scene object "Slide_BombExplode", the
// receiver of the bomb-turn exchange; only Switch goes on and off.
#include <any>

#include "stage/slides/SlideContinue.h"

class Slide_BombExplode : public SlideContinue {
 public:
  static constexpr const char* ObjectName = "Slide_BombExplode";

  Slide_BombExplode() : SlideContinue(ObjectName, -3, SlideBoosterFrom::BombExplode) {}

  void Click_Plus5Times();
  void Click_Plus5Moves();
  void Response_Protocol_Exchange_Jewel(const std::any& answer);

  WX_MESSAGES_DERIVED(Slide_BombExplode, SlideContinue,
                      {"Response_Protocol_Exchange_Jewel", &Slide_BombExplode::Response_Protocol_Exchange_Jewel},
                      {"Click_Plus5Times", &Slide_BombExplode::Click_Plus5Times},
                      {"Click_Plus5Moves", &Slide_BombExplode::Click_Plus5Moves})

 private:
  void ContinueAfterPurchase();
};
