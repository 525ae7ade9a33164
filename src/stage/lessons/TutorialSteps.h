#pragma once
// The lesson step templates ("Tutorial/TutorialNNN_k") and the classes on
// their roots. Every step has the same parts: a dimming mask whose hole
// frames what is taught (board cells or a scene object), a pointing hand, a
// speech bubble with its speaker, and where the step waits for a tap of its
// own, a blocker that holds the board and an OK button. The step lays itself
// out on the orientation message: for a few seconds it follows its target
// while the stage's panels settle, and brings a taught button in front of
// its mask so the button takes the tap.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/Clickable.h"

namespace TutorialSteps {
// Depth of a taught button's collider while a step shows, and at rest.
constexpr float kForwardZ = -200;
constexpr float kRestZ = 0;
void BringButtonForward(const char* objectName);
void PutButtonBack(const char* objectName);
// Registers every step template of the stage scene.
void Register();
}  // namespace TutorialSteps

// Board cells, both corners included: columns x0..x1, rows y0..y1.
struct LessonCells {
  int x0, y0, x1, y1;
};

struct LessonStepLayout {
  std::string text;
  // The hole: board cells, or a scene object by name with the size of its
  // frame (design pixels) and an offset from its position.
  std::vector<LessonCells> cells;
  std::string object;
  engine::Vec2 objectSize{120, 120};
  engine::Vec2 objectOffset{};
  // Cells the hand walks along, in order; empty: it taps the hole's centre.
  std::vector<std::pair<int, int>> handPath;
  // 0: the bubble takes the side of the screen away from the hole.
  float bubbleY = 0;
  // The step waits for its OK button and holds the board meanwhile.
  bool button = false;
  // A booster button the step brings in front of its mask (the rest of the
  // screen is held until it is pressed).
  std::string forwardButton;
  // A booster button whose targeting the step explains: the step shows only
  // while that booster is in use (cancelled, the board plays on untaught).
  std::string whileTargeting;
};

// The generic step; the named step classes below add their own layout.
class LessonStep : public engine::Component {
 public:
  LessonStepLayout layout;
  engine::ObjectRef Speech, arrow, rabbit, Mask, MaskGO, Blocker_D, mGo, Button;

  void BroadcastMessage_ChangeOrientation();
  void Update() override;
  // Whether the player sees the step now.
  bool IsShowing() const;
  // What the step points at, for a player (or a bot) following it.
  std::vector<std::pair<int, int>> PointedCells() const;
  engine::GameObject* PointedButton() const;
  // The hole's world boxes now (centre, size).
  std::vector<std::pair<engine::Vec2, engine::Vec2>> HoleBoxes() const;

  WX_MESSAGES(LessonStep, {"BroadcastMessage_ChangeOrientation", &LessonStep::BroadcastMessage_ChangeOrientation})

 protected:
  // The step's own layout on each orientation message.
  virtual void OnOrientation() {}
  // Each pass of the settle routine.
  virtual void OnPass() {}
  // Passes of the settle routine, one every 0.05 s.
  virtual int Passes() const { return 100; }

 private:
  engine::Routine StartPos();
  engine::Routine HandWalk();
  void Follow();
  void BuildMask(const std::vector<std::pair<engine::Vec2, engine::Vec2>>& holes);
  engine::Vec2 HandPoint(std::size_t i) const;
  void PlaceHand(engine::GameObject* hand, engine::Vec2 world, engine::Vec2 off);

  void FollowTargeting();
  void ShowParts(bool on);

  engine::RoutineHandle startPos_, handWalk_;
  bool partsShown_ = true;
  std::vector<std::pair<engine::Vec2, engine::Vec2>> builtHoles_;
  bool built_ = false;
};

// Stage 1, the second line: the bubble sits low, under the taught cells.
class OrientationTutorial001_2 : public LessonStep {
 protected:
  void OnOrientation() override;
};

// Stage 1, the score: the hand on, the mask over the score box.
class OrientationTutorial001_3 : public LessonStep {
 public:
  // Puts MaskGO over the score box for ten frames; nothing starts it.
  engine::Routine SetPosCoroutine();

 protected:
  void OnOrientation() override;
};

// Stage 1's closing button.
class Tutorial001_3 : public engine::Component {
 public:
  void ClickButton();
  WX_MESSAGES(Tutorial001_3, {"ClickButton", &Tutorial001_3::ClickButton})
};

// Stage 11: the bubble sits low.
class OrientationTutorial011_1 : public LessonStep {
 protected:
  void OnOrientation() override;
};

// The booster lessons: the taught button in front of the mask, the mask's
// hole following the button.
class OrientationTutorial009_1 : public LessonStep {
 protected:
  void OnPass() override;
};
class OrientationTutorial015_1 : public OrientationTutorial009_1 {};
class OrientationTutorial018_1 : public OrientationTutorial009_1 {
 public:
  // Ends the swap lesson.
  void ClickButton();
  WX_MESSAGES_DERIVED(OrientationTutorial018_1, LessonStep, {"ClickButton", &OrientationTutorial018_1::ClickButton})
};

// Wires its own clickable item to a scene object and method by name, one
// second after it is switched on (the receiver lives outside the template).
class ClickFinder : public engine::Component {
 public:
  engine::ComponentRef<engine::Clickable> mClickable;
  std::string targetName;
  std::string methodName;

  void OnEnable() override;

 private:
  engine::Routine Check();
};

// Components of the group without behaviour.
class ClickListener : public engine::Component {
 public:
  void OnClick() override {}
};
class StopToIdle : public engine::Component {};

// The parts of a step on a new root (for the map's steps too). T is the
// class on the root.
namespace TutorialSteps {
LessonStep* BuildStep(engine::GameObject* root, LessonStep* step, const LessonStepLayout& layout);
template <class T>
engine::GameObject* MakeStep(engine::GameObject* parent, const char* name, const LessonStepLayout& layout) {
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  BuildStep(root, root->AddComponent<T>(), layout);
  return root;
}
}  // namespace TutorialSteps
