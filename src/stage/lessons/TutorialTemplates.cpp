// The lesson steps of the stage scene: what each one says and points at.
#include "platform/core/Templates.h"
#include "stage/lessons/TutorialChecker.h"
#include "stage/lessons/TutorialSteps.h"

namespace {
using engine::GameObject;
using Layout = LessonStepLayout;

// The whole board, for lessons about what happens on it.
const LessonCells kWholeBoard{0, 0, 6, 8};
// A bubble's centre whose top edge stays below the moves and score panels.
constexpr float kBoardBubbleY = 262;

Layout BoardStep(std::string text, bool button) {
  Layout s;
  s.text = std::move(text);
  s.cells = {kWholeBoard};
  // Over the board's top rows: the moves and the score above stay in view.
  s.bubbleY = kBoardBubbleY;
  s.button = button;
  return s;
}

// A goal the step points at while the board waits, dimmed, for the line
// that ends the step: the step says so.
Layout GoalStep(std::string text) {
  Layout s;
  s.text = std::move(text) + " Draw a line to go on.";
  s.object = "Goal_Panel";
  s.objectSize = {170, 116};
  return s;
}

Layout BoosterStep(std::string text, const char* button) {
  Layout s;
  s.text = std::move(text);
  s.object = button;
  s.forwardButton = button;
  // The button's face and badges; its ring stays on the screen.
  s.objectSize = {112, 112};
  s.objectOffset = {0, 4};
  return s;
}

// A step that ends with its OK button, which the click finder wires to the
// checker once the step has been on screen for a second.
void WireOk(GameObject* root) {
  GameObject* ok = root->FindChild("BT_OK");
  if (!ok) return;
  auto* finder = ok->AddComponent<ClickFinder>();
  finder->targetName = TutorialChecker::ObjectName;
  finder->methodName = "FirstOrNextShowTutorial";
}

// A step whose OK button ends it through the step's own ClickButton.
template <class S>
void OkEnds(GameObject* root, S* step) {
  if (GameObject* ok = root->FindChild("BT_OK"))
    ok->GetComponent<engine::Clickable>()->AddListener([step] { step->ClickButton(); });
}

template <class T = LessonStep>
void Step(int stage, int count, const Layout& layout) {
  const std::string path = TutorialChecker::TemplatePath(stage, count);
  const std::string name = path.substr(path.find('/') + 1);
  engine::Templates::Register(path, [layout, name](GameObject* parent) {
    GameObject* root = TutorialSteps::MakeStep<T>(parent, name.c_str(), layout);
    return root;
  });
}

void OkStep(int stage, const Layout& layout) {
  const std::string path = TutorialChecker::TemplatePath(stage, 1);
  const std::string name = path.substr(path.find('/') + 1);
  engine::Templates::Register(path, [layout, name](GameObject* parent) {
    GameObject* root = TutorialSteps::MakeStep<LessonStep>(parent, name.c_str(), layout);
    WireOk(root);
    return root;
  });
}
}  // namespace

void TutorialSteps::Register() {
  // Stage 1: a line of three, then a bent line of seven, then the score.
  {
    Layout s;
    s.text = "Drag your finger across three red friends to clear them!";
    s.cells = {{2, 4, 4, 4}};
    s.handPath = {{2, 4}, {3, 4}, {4, 4}};
    Step(1, 1, s);
  }
  {
    Layout s;
    s.text = "Lines can bend and go around corners. Join all seven yellow ones!";
    s.cells = {{1, 4, 1, 5}, {2, 3, 4, 3}, {5, 4, 5, 5}};
    s.handPath = {{1, 5}, {1, 4}, {2, 3}, {3, 3}, {4, 3}, {5, 4}, {5, 5}};
    Step<OrientationTutorial001_2>(1, 2, s);
  }
  // The score: a button of its own ends the first lesson.
  engine::Templates::Register(TutorialChecker::TemplatePath(1, 3), [](GameObject* parent) {
    Layout s;
    s.text = "Every line scores points. Fill the gauge to win stars!";
    s.object = "Top_Port";
    s.objectSize = {340, 140};
    s.objectOffset = {-10, 0};
    s.bubbleY = -40;
    s.button = true;
    GameObject* root = MakeStep<OrientationTutorial001_3>(parent, "Tutorial001_3", s);
    OkEnds(root, root->AddComponent<Tutorial001_3>());
    return root;
  });

  // Stage 2: one line of seven along the path, then the magic piece it made.
  {
    Layout s;
    s.text = "Follow the hand: one long line of seven blue pieces!";
    s.cells = {{2, 4, 4, 4}, {2, 3, 2, 3}, {2, 2, 4, 2}};
    s.handPath = {{4, 4}, {3, 4}, {2, 4}, {2, 3}, {2, 2}, {3, 2}, {4, 2}};
    Step(2, 3, s);
  }
  {
    Layout s;
    s.text = "Seven in a line made a striped piece! Use it in a line to clear a row or column.";
    s.cells = {{1, 4, 1, 4}};
    s.bubbleY = kBoardBubbleY;
    Step(2, 4, s);
  }

  Step(5, 1, BoardStep("Lines go diagonally too: slide from corner to corner!", false));
  Step(7, 1, BoardStep("Gaps split the board. Pieces fall on each side: plan your lines!", false));
  Step<OrientationTutorial011_1>(11, 1, GoalStep("Candies! Clear lines right beside them to collect them all."));
  Step(20, 1, GoalStep("Clear the pieces that stand on chocolate to melt it all away."));
  Step(24, 1, GoalStep("Bring every ice cream down to the bottom row!"));

  // The boosters: press the button, then use it on the board.
  Step<OrientationTutorial009_1>(9, 1, BoosterStep("Stuck? Tap the hammer!", "WX_BT_Itm_hammer"));
  {
    Layout s = BoardStep("Now tap any piece to smash it.", false);
    s.handPath = {{3, 4}};
    s.whileTargeting = "WX_BT_Itm_hammer";
    Step(9, 2, s);
  }
  Step<OrientationTutorial015_1>(15, 1, BoosterStep("Try the magic wand!", "WX_BT_Itm_wand"));
  {
    Layout s = BoardStep("Tap a piece: every piece of its colour vanishes!", false);
    s.handPath = {{3, 4}};
    s.whileTargeting = "WX_BT_Itm_wand";
    Step(15, 2, s);
  }
  engine::Templates::Register(TutorialChecker::TemplatePath(18, 1), [](GameObject* parent) {
    Layout s = BoosterStep("The swap trades any two pieces. Use it to make a line!", "WX_BT_Itm_swap");
    s.button = true;
    GameObject* root = MakeStep<OrientationTutorial018_1>(parent, "Tutorial018_1", s);
    OkEnds(root, root->GetComponent<OrientationTutorial018_1>());
    return root;
  });

  // One step each, most of them read and closed with OK.
  OkStep(31, BoardStep("Warps carry falling pieces from one hole to another.", true));
  OkStep(41, BoardStep("Frozen pieces thaw when you clear a line beside them.", true));
  OkStep(51, BoardStep("Chameleons change colour every turn. Catch them while they match!", true));
  OkStep(61, BoardStep("Bacteria grow out of their dish. Clear them before they spread!", true));
  Step(71, 1, BoardStep("Time pieces count down. Clear them before they reach zero!", false));
  OkStep(81, BoardStep("Cannons fire every few turns. Keep their targets in mind!", true));
  OkStep(91, BoardStep("Butterflies fly off when you clear a line next to them.", true));
  Step(101, 1, BoardStep("Ghosts hide pieces. Clear beside a ghost to scare it away!", false));
  OkStep(111, BoardStep("Spiders spin webs over pieces. Clear the webbed pieces to free them.", true));
  OkStep(121, BoardStep("Ninjas hop around the board. Hit them with a line to catch one!", true));
  OkStep(131, BoardStep("Cheese takes two hits to clear. Keep nibbling!", true));
  OkStep(141, BoardStep("Snow covers the board. Clear lines beside it to melt it.", true));
  OkStep(151, BoardStep("A snowman needs several hits before he melts.", true));
  OkStep(171, BoardStep("Ink spreads each turn you leave it alone. Clear it quickly!", true));
  OkStep(191, BoardStep("Pumpkins burst when lines are cleared around them.", true));
  OkStep(211, BoardStep("Rotators turn the pieces around them each turn.", true));
  OkStep(231, BoardStep("Storm clouds darken every turn. Clear them before they burst!", true));
  OkStep(251, BoardStep("Shielded candies need a hit for each shield.", true));
  OkStep(271, BoardStep("Webs hold pieces in place. Clear them in a line to cut the web.", true));
  OkStep(291, BoardStep("Black pieces join only black pieces. Find their lines!", true));
  OkStep(341, BoardStep("Bacteria dishes keep making germs. Clear beside the dish!", true));
  OkStep(741, BoardStep("Long lines make striped pieces: line them up for big sweeps!", true));
  OkStep(781, BoardStep("Rainbow pieces join any colour. Use them to bridge two lines!", true));
  OkStep(841, BoardStep("Mix everything you have learnt. Good luck!", true));
}
