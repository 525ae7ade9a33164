#pragma once
// The stage lessons (tutorial checker) as the board, the clearing engine, the
// slides and the application frame ask them, and the least class that stands in until the lessons
// are written: no lesson ever runs, and every request says so at debug level.
#include "app/WX_AppNeighbours.h"
#include "board/WX_BoardNeighbours.h"

class WX_StageLessons : public WX_BoardLessons {
 public:
  // The in-stage settings' reset of every lesson shown.
  virtual void ResetTutorial() = 0;
};

class WX_LeastLessons : public WX_StageLessons, public WX_AppLessons {
 public:
  int CurrentTutorialState() const override { return 0; }
  void SetTutorialState(int state) override;
  void FirstOrNextShowTutorial() override;
  void ResetTutorial() override;
  void TutorialChangeOrientation() override;
  bool IsTutorialRunning() const override { return false; }
};
