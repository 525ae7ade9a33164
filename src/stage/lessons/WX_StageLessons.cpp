/*
 * Passes lesson calls on to a TutorialChecker: the stage side uses the checker it was built with,
 * the frame side looks one up at each relayout, and both read one static lesson state.
 */
#include "stage/lessons/WX_StageLessons.h"

#include "stage/lessons/TutorialChecker.h"

namespace {
using S = TutorialChecker::DefTutorialState;
}

int WX_TutorialLessons::CurrentTutorialState() const {
  return TutorialStateNumber(TutorialChecker::CurrentTutorialState);
}

// A number outside 0..kStateCount-1 is ignored and the current state stays.
void WX_TutorialLessons::SetTutorialState(int state) {
  if (state >= 0 && state < TutorialChecker::kStateCount) TutorialChecker::CurrentTutorialState = static_cast<S>(state);
}

void WX_TutorialLessons::FirstOrNextShowTutorial() { checker_.FirstOrNextShowTutorial(); }

void WX_TutorialLessons::ResetTutorial() { checker_.ResetTutorial(); }
void WX_TutorialLessons::ShowTutorial(bool on) { checker_.ShowTutor(on); }

void WX_LessonsForApp::TutorialChangeOrientation() {
  if (TutorialChecker* c = TutorialChecker::Find()) c->BroadcastMessage_ChangeOrientation();
}

bool WX_LessonsForApp::IsTutorialRunning() const { return TutorialChecker::CurrentTutorialState != S::None; }
