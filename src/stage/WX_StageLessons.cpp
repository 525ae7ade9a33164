/*
 * Answers lesson requests with a debug line and changes nothing, so a step given to
 * SetTutorialState is dropped and CurrentTutorialState stays 0.
 */
#include "stage/WX_StageLessons.h"

#include "platform/base/Log.h"

void WX_LeastLessons::SetTutorialState(int state) { spdlog::debug("lessons: none yet, step {} not kept", state); }

void WX_LeastLessons::FirstOrNextShowTutorial() { spdlog::debug("lessons: none yet, no step to show"); }

void WX_LeastLessons::ResetTutorial() { spdlog::debug("lessons: none yet, nothing to reset"); }

void WX_LeastLessons::TutorialChangeOrientation() { spdlog::debug("lessons: none yet, no step to lay out"); }
