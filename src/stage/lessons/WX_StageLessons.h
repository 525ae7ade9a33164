#pragma once
// The stage lessons (TutorialChecker) as the board, the clearing engine, the
// boosters, the slides and the application frame ask them. The lesson state
// is one value for the whole run; the step shown belongs to the checker of
// the scene on screen, found by its object name.
#include "app/WX_AppNeighbours.h"
#include "board/WX_BoardNeighbours.h"

class WX_StageLessons : public WX_BoardLessons {
 public:
  // The in-stage settings' reset of every lesson shown.
  virtual void ResetTutorial() = 0;
  // The step on screen hidden while the in-stage settings cover the stage.
  virtual void ShowTutorial(bool on) = 0;
};

// The stage scene's side: its own checker.
class TutorialChecker;
class WX_TutorialLessons : public WX_StageLessons {
 public:
  explicit WX_TutorialLessons(TutorialChecker& checker) : checker_(checker) {}
  int CurrentTutorialState() const override;
  void SetTutorialState(int state) override;
  void FirstOrNextShowTutorial() override;
  void ResetTutorial() override;
  void ShowTutorial(bool on) override;

 private:
  TutorialChecker& checker_;
};

// The frame's side: the back key waits while a lesson runs, and each
// relayout reaches the step on screen.
class WX_LessonsForApp : public WX_AppLessons {
 public:
  void TutorialChangeOrientation() override;
  bool IsTutorialRunning() const override;
};
