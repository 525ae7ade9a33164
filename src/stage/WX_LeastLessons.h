#pragma once
// The stage lessons until they are written: no lesson ever runs, and every
// request says so at debug level.
#include "board/WX_BoardNeighbours.h"

class WX_LeastLessons : public WX_BoardLessons {
 public:
  int CurrentTutorialState() const override { return 0; }
  void SetTutorialState(int state) override;
  void FirstOrNextShowTutorial() override;
};
