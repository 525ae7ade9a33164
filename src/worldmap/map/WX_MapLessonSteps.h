#pragma once
// The map's lesson steps: stage 2 taught from its node and the stage
// popup's play button, and the pre-game boosts of stages 4, 13 and 21.
#include "stage/lessons/TutorialSteps.h"

namespace WX_MapLessonSteps {
// The map's lesson layer and checker, and the templates of its steps.
void Build(engine::GameObject* root);
void Register();
}  // namespace WX_MapLessonSteps

// Stage 2 on the map: the map scrolls home and stage node 2 comes in front
// of the mask.
class OrientationTutorial002_1 : public LessonStep {
 public:
  // Puts MaskGO over stage node 2 for ten frames; nothing starts it.
  engine::Routine SetPosCoroutine();

 protected:
  void OnOrientation() override;
};
class Tutorial002_1 : public engine::Component {};

// The stage popup's play button: node 2 back behind the mask.
class OrientationTutorial002_2 : public LessonStep {
 protected:
  void OnOrientation() override;
};

// The pre-game boosts on the stage popup.
class OrientationTutorial004_1 : public LessonStep {
 protected:
  void OnOrientation() override;
};
