// The stage lessons in the real stage scene: which state each caller moves
// to, which flag it writes and which step it shows; the stage-2 path lesson
// through the board's own line input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/prefs/UserDataManager.h"
#include "board/WX_BoardStage.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "clearing/WX_MagicJubbetManager.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/toolkit/Clickable.h"
#include "stage/StageScene.h"
#include "stage/lessons/TutorialChecker.h"
#include "stage/lessons/TutorialSteps.h"
#include "stage/boosters/WX_BT_Itm_hammer.h"
#include "stage/boosters/WX_BT_Itm_wand.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GamePlay.h"
#include "stage/boosters/WX_StageBoosters.h"
#include "stage/slides/WX_Popup_Setting_Ingame.h"

namespace stage_test {
namespace {

using D = WX_GamePlayDatas;
using S = TutorialChecker::DefTutorialState;

enum class Caller {
  StageStart,      // the stage start's advance
  TurnStart,       // a turn of the board begins
  PathCell,        // the line input takes cell (4,4)
  CommittedLine,   // a line is drawn and cleared
  HammerPress,     // the hammer button, with hammers in hand
  HammerPressNone, // the hammer button, with none left
  HammerTap,       // the hammer used on a piece
  WandPress,
  WandTap,
  StepButton,      // the OK button of the step on screen
};

struct Row {
  int stage, level;
  S state;
  Caller caller;
  S next;
  int flag;
  const char* shown;  // the step under the lesson layer, "" for none
};

class LessonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StagePlan plan;
    plan.rows = StripedBoard("01 01 01 04 05 06 03");
    plan.p1 = 100000;
    plan.p2 = 200000;
    plan.p3 = 300000;
    s.SetStages({plan});
    ASSERT_TRUE(s.Enter(1));
    StageScene::LessonsPlayed(false);
  }

  TutorialChecker& checker() { return *TutorialChecker::Find(); }
  engine::GameObject* Layer() { return engine::GameObject::Find(TutorialChecker::StageLayer); }
  std::string Shown() {
    for (engine::GameObject* c : Layer()->children())
      if (!c->IsDestroyed()) return c->name();
    return "";
  }
  WX_StageBoosters& boosters() { return *s.gamePlay->mBoosters; }
  void Tap(engine::GameObject* go) {
    s.eng.TapObject(go);
    s.eng.Step(1);
  }

  void Call(Caller c) {
    auto& mover = *s.gamePlay->mBoard->mMover;
    switch (c) {
      case Caller::StageStart:
        engine::SendMessage(engine::GameObject::Find(TutorialChecker::ObjectName), "FirstOrNextShowTutorial");
        break;
      case Caller::TurnStart:
        mover.MoveJubbet();
        break;
      case Caller::PathCell:
        s.gamePlay->mBoard->mDrag->SetJubet(D::JubbetTile[4][4].JubbetGameObject);
        break;
      case Caller::CommittedLine:
        ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
        break;
      case Caller::HammerPressNone:
        UserDataManager::Instance().IncInGameItemCount(eIngameItem::Hammer, -3);
        [[fallthrough]];
      case Caller::HammerPress:
        Tap(boosters().hammer->gameObject());
        break;
      case Caller::HammerTap:
      case Caller::WandTap:
        // Pressed, then used on a piece.
        Tap((c == Caller::HammerTap ? static_cast<WX_BT_Itm_Booster*>(boosters().hammer) : boosters().wand)->gameObject());
        Tap(D::JubbetTile[3][4].JubbetGameObject);
        break;
      case Caller::WandPress:
        Tap(boosters().wand->gameObject());
        break;
      case Caller::StepButton: {
        // The click finder wires the button a second after the step shows.
        s.eng.RunSeconds(1.1f);
        engine::GameObject* ok = Layer()->FindChild("BT_OK");
        ASSERT_NE(ok, nullptr);
        Tap(ok);
        break;
      }
    }
  }

  StageScene s;
};

TEST_F(LessonsTest, EachCallerMovesTheLessonOnAndWritesItsFlagAtTheEnd) {
  const Row rows[] = {
      {1, 1, S::None, Caller::StageStart, S::Tutorial001_1, 0, "Tutorial001_1"},
      {1, 1, S::Tutorial001_1, Caller::TurnStart, S::Tutorial001_2, 0, "Tutorial001_2"},
      {1, 1, S::Tutorial001_2, Caller::TurnStart, S::Tutorial001_3, 0, "Tutorial001_3"},
      {1, 1, S::Tutorial001_3, Caller::StepButton, S::None, 1, ""},
      // Only while the stage is the player's own level.
      {1, 2, S::None, Caller::StageStart, S::None, 0, ""},
      {5, 6, S::None, Caller::StageStart, S::None, 0, ""},
      {2, 2, S::None, Caller::StageStart, S::Tutorial002_4, 0, "Tutorial002_3"},
      {2, 2, S::Tutorial002_4, Caller::PathCell, S::Tutorial002_5, 0, "Tutorial002_3"},
      {2, 2, S::Tutorial002_10, Caller::TurnStart, S::Tutorial002_11, 0, "Tutorial002_4"},
      {2, 2, S::Tutorial002_11, Caller::CommittedLine, S::None, 1, ""},
      // The pre-game boost stages end at once, showing nothing.
      {4, 4, S::None, Caller::StageStart, S::None, 1, ""},
      {5, 5, S::None, Caller::StageStart, S::Tutorial005_1, 0, "Tutorial005_1"},
      {5, 5, S::Tutorial005_1, Caller::TurnStart, S::None, 1, ""},
      {9, 9, S::None, Caller::StageStart, S::Tutorial009_1, 0, "Tutorial009_1"},
      {9, 9, S::Tutorial009_1, Caller::HammerPress, S::Tutorial009_2, 0, "Tutorial009_2"},
      // With none left the press opens the shop and the lesson moves on all the same.
      {9, 9, S::Tutorial009_1, Caller::HammerPressNone, S::Tutorial009_2, 0, "Tutorial009_2"},
      {9, 9, S::Tutorial009_2, Caller::HammerTap, S::None, 1, ""},
      {15, 15, S::Tutorial015_1, Caller::WandPress, S::Tutorial015_2, 0, "Tutorial015_2"},
      {15, 15, S::Tutorial015_2, Caller::WandTap, S::None, 1, ""},
      {18, 18, S::None, Caller::StageStart, S::Tutorial018_1, 0, "Tutorial018_1"},
      {18, 18, S::Tutorial018_1, Caller::StepButton, S::None, 1, ""},
      {31, 31, S::Tutorial031_1, Caller::TurnStart, S::Tutorial031_1, 0, "Tutorial031_1"},
      {31, 31, S::Tutorial031_1, Caller::StepButton, S::None, 1, ""},
      {71, 71, S::Tutorial071_1, Caller::TurnStart, S::None, 1, ""},
      {841, 841, S::None, Caller::StageStart, S::Tutorial841_1, 0, "Tutorial841_1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("stage " + std::to_string(r.stage) + " state " + std::to_string(static_cast<int>(r.state)) +
                 " caller " + std::to_string(static_cast<int>(r.caller)));
    StageScene::LessonsPlayed(false);
    auto& user = UserDataManager::Instance();
    user.IncInGameItemCount(eIngameItem::Hammer, 3 - user.InGameItemCount(eIngameItem::Hammer));
    user.SetGameLevel(r.level);
    D::GameStageNum = r.stage;
    // The step of the state, as the step before it would have left it.
    TutorialChecker::CurrentTutorialState = r.state;
    checker().VisibleTutorial();
    s.eng.Step(1);
    Call(r.caller);
    s.eng.Step(2);
    EXPECT_EQ(TutorialChecker::CurrentTutorialState, r.next);
    EXPECT_EQ(TutorialChecker::GetPlayTutorial(r.stage), r.flag);
    EXPECT_EQ(Shown(), r.shown);
    // Whatever the row started settles before the next.
    engine::SendMessage(engine::GameObject::Find("Popup_BuyBooster"), "ClosePopup");
    for (WX_BT_Itm_Booster* b : {static_cast<WX_BT_Itm_Booster*>(boosters().hammer),
                                 static_cast<WX_BT_Itm_Booster*>(boosters().wand)})
      if (b->isActive) b->Click_Item();
    ASSERT_TRUE(s.RunUntilSettled());
    TutorialChecker::CurrentTutorialState = S::None;
    checker().VisibleTutorial();
    s.gamePlay->mBoard->mDrag->ForceReset();
  }
}

TEST_F(LessonsTest, TheTemplatePathsAndStepsOfEveryLessonState) {
  EXPECT_EQ(TutorialChecker::TemplatePath(9, 2), "Tutorial/Tutorial009_2");
  EXPECT_EQ(TutorialChecker::TemplatePath(51, 1), "Tutorial/Tutorial051_1");
  EXPECT_EQ(TutorialChecker::TemplatePath(841, 1), "Tutorial/Tutorial841_1");
  // Every state that shows a step has a template with a step class on its
  // root; the map's steps are the map's own.
  int shown = 0;
  for (int v = 0; v < TutorialChecker::kStateCount; ++v) {
    const auto [stage, count] = TutorialChecker::StepOf(static_cast<S>(v));
    if (count == 0) continue;
    ++shown;
    const bool map = v == 4 || v == 5 || stage == 4 || stage == 13 || stage == 21;
    if (map) continue;
    SCOPED_TRACE(TutorialChecker::TemplatePath(stage, count));
    engine::GameObject* go = engine::Templates::Instantiate(TutorialChecker::TemplatePath(stage, count));
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<LessonStep>(), nullptr);
    engine::GameObject::Destroy(go);
  }
  // 52 states less None, 002_3 and the six kept path states.
  EXPECT_EQ(shown, 52 - 1 - 1 - 6);
}

TEST_F(LessonsTest, TheBoosterLessonBringsItsButtonForwardAndPutsItBackAtTheEnd) {
  UserDataManager::Instance().SetGameLevel(9);
  D::GameStageNum = 9;
  auto* collider = boosters().hammer->gameObject()->GetComponent<engine::BoxCollider>();
  Call(Caller::StageStart);
  s.eng.RunSeconds(0.2f);
  EXPECT_EQ(collider->center().z, TutorialSteps::kForwardZ);
  // A relayout restarts the step's settling, one copy only.
  TutorialChecker::Find()->BroadcastMessage_ChangeOrientation();
  s.eng.RunSeconds(0.2f);
  Call(Caller::HammerPress);
  Tap(D::JubbetTile[3][4].JubbetGameObject);
  EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::None);
  EXPECT_EQ(collider->center().z, TutorialSteps::kRestZ);
}

// Stage 2's board: seven blue pieces along the taught path.
StagePlan StageTwo() {
  StagePlan p;
  p.level = 2;
  p.rows = {"00 00 00 00 00 00 00", "00 00 00 00 00 00 00", "00 00 00 00 00 00 00",
            "00 02 04 01 01 01 00", "00 02 06 06 06 04 00", "00 01 06 04 01 01 00",
            "00 02 06 06 06 01 00", "00 01 02 04 01 02 00", "00 00 00 00 00 00 00"};
  p.pool = "15";
  p.p1 = 100000;
  p.p2 = 200000;
  p.p3 = 300000;
  return p;
}

TEST_F(LessonsTest, ThePathLessonTakesOnlyItsPathCancelsAShortLineAndPinsTheBall) {
  s.SetStages({StageTwo()}, 1);
  UserDataManager::Instance().SetGameLevel(2);
  ASSERT_TRUE(s.Enter(2));
  ASSERT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial002_4);
  EXPECT_EQ(Shown(), "Tutorial002_3");
  const int moves = s.Moves().GetCurrentMoves();

  // Another blue piece does not start the line.
  EXPECT_FALSE(s.Line({{4, 2}, {3, 2}, {2, 2}}));
  // Half the path, released: cancelled, the lesson back at its first cell.
  EXPECT_TRUE(s.Line({{4, 4}, {3, 4}, {2, 4}}));
  EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial002_4);
  EXPECT_EQ(s.Moves().GetCurrentMoves(), moves);
  EXPECT_EQ(Shown(), "Tutorial002_3");

  // The whole path commits; the next turn explains its magic ball, which
  // lands on (1,4).
  EXPECT_TRUE(s.Line({{4, 4}, {3, 4}, {2, 4}, {2, 3}, {2, 2}, {3, 2}, {4, 2}}));
  EXPECT_EQ(s.Moves().GetCurrentMoves(), moves - 1);
  ASSERT_TRUE(s.RunUntilSettled());
  EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial002_11);
  EXPECT_EQ(Shown(), "Tutorial002_4");
  EXPECT_NE(D::JubbetTile[1][4].JubbetMagicType, WX_DefType::JUBBET_MAGIC::NORMAL);
  EXPECT_EQ(TutorialChecker::GetPlayTutorial(2), 0);
}

TEST_F(LessonsTest, TheBoosterStepShowsOnlyWhileItsBoosterIsInUseAndNeverHoldsTheBoard) {
  // Hammer and wand, each with none left at first: the press opens the shop
  // and moves on to the step that explains the use, which shows only while
  // the booster is in use; a cancelled booster leaves the board to play.
  struct Lesson {
    int stage;
    eIngameItem item;
    S press;
  } lessons[] = {{9, eIngameItem::Hammer, S::Tutorial009_2}, {15, eIngameItem::Wand, S::Tutorial015_2}};
  for (const Lesson& l : lessons) {
    SCOPED_TRACE("stage " + std::to_string(l.stage));
    auto& user = UserDataManager::Instance();
    user.SetGameLevel(l.stage);
    // A fresh board, whose bottom row is a line again.
    ASSERT_TRUE(s.Enter(1));
    StageScene::LessonsPlayed(false);
    D::GameStageNum = l.stage;
    user.IncInGameItemCount(l.item, -user.InGameItemCount(l.item));
    WX_BT_Itm_Booster* b = l.item == eIngameItem::Hammer ? static_cast<WX_BT_Itm_Booster*>(boosters().hammer)
                                                          : static_cast<WX_BT_Itm_Booster*>(boosters().wand);
    b->CheckItemView();
    Call(Caller::StageStart);
    s.eng.Step(2);
    Tap(b->gameObject());
    s.eng.Step(2);
    EXPECT_EQ(TutorialChecker::CurrentTutorialState, l.press);
    LessonStep* step = Layer()->children().empty() ? nullptr : Layer()->children().back()->GetComponent<LessonStep>();
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->IsShowing()) << "the shop is open, no booster in use";
    engine::SendMessage(engine::GameObject::Find("Popup_BuyBooster"), "ClosePopup");
    s.eng.Step(2);
    const int moves = s.Moves().GetCurrentMoves();
    EXPECT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
    ASSERT_TRUE(s.RunUntilSettled());
    EXPECT_EQ(s.Moves().GetCurrentMoves(), moves - 1) << "the board took the line";

    // Bought: the step shows with the booster in use and hides on a cancel.
    user.IncInGameItemCount(l.item, 1);
    b->CheckItemView();
    Tap(b->gameObject());
    s.eng.Step(1);
    EXPECT_TRUE(step->IsShowing());
    Tap(b->gameObject());
    s.eng.Step(1);
    EXPECT_FALSE(step->IsShowing());
    EXPECT_EQ(TutorialChecker::CurrentTutorialState, l.press);
    // Used on a piece at last, the lesson ends.
    Tap(b->gameObject());
    Tap(D::JubbetTile[3][4].JubbetGameObject);
    ASSERT_TRUE(s.RunUntilSettled());
    EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::None);
    EXPECT_EQ(TutorialChecker::GetPlayTutorial(l.stage), 1);
  }
}

TEST_F(LessonsTest, EveryStepShowsWholeOnTheScreenAndLeavesTheMovesAndScoreInView) {
  // Drawn as the step shows it: its hand and its ring on the screen, its
  // bubble clear of the moves and the score at the top.
  struct Box {
    float x0, y0, x1, y1;
    bool Within(const Box& b) const { return x0 >= b.x0 - 2 && x1 <= b.x1 + 2 && y0 >= b.y0 - 2 && y1 <= b.y1 + 2; }
    bool Meets(const Box& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
  };
  const Box screen{-320, -480, 320, 480};
  auto around = [](const engine::DrawCommand& c) {
    // Turned, as far as its corners reach.
    const float r = c.rotation * 3.14159265f / 180, cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
    const float w = c.size.x * cs + c.size.y * sn, h = c.size.x * sn + c.size.y * cs;
    return Box{c.center.x - w / 2, c.center.y - h / 2, c.center.x + w / 2, c.center.y + h / 2};
  };
  auto& user = UserDataManager::Instance();
  const S states[] = {S::Tutorial001_1, S::Tutorial001_2, S::Tutorial001_3, S::Tutorial002_4, S::Tutorial002_11,
                      S::Tutorial005_1, S::Tutorial009_1, S::Tutorial009_2, S::Tutorial011_1, S::Tutorial015_1,
                      S::Tutorial015_2, S::Tutorial018_1, S::Tutorial031_1, S::Tutorial841_1};
  for (S state : states) {
    const int stage = TutorialChecker::StepOf(state).first;
    SCOPED_TRACE(TutorialChecker::TemplatePath(stage, TutorialChecker::StepOf(state).second));
    user.SetGameLevel(stage);
    D::GameStageNum = stage;
    TutorialChecker::CurrentTutorialState = state;
    checker().VisibleTutorial();
    // The booster's use, which its second step explains.
    WX_BT_Itm_Booster* b = state == S::Tutorial009_2   ? static_cast<WX_BT_Itm_Booster*>(boosters().hammer)
                           : state == S::Tutorial015_2 ? static_cast<WX_BT_Itm_Booster*>(boosters().wand)
                                                       : nullptr;
    if (b && !b->isActive) b->Click_Item();
    s.eng.RunSeconds(0.5f);
    engine::Engine::MarkDirty();
    s.eng.Step();
    std::vector<Box> hands, rings, bubbles, top, oks;
    for (const engine::DrawCommand& c : s.eng.renderer().Last()) {
      if (c.sprite == "lessons/Hand") hands.push_back(around(c));
      if (c.sprite == "lessons/Hole_Ring") rings.push_back(around(c));
      if (c.sprite == "lessons/Bubble") bubbles.push_back(around(c));
      if (c.sprite == "hud/Moves_Circle" || c.sprite == "hud/Gauge_Back") top.push_back(around(c));
      if (c.sprite == "ui/Button_Long") oks.push_back(around(c));
    }
    ASSERT_EQ(bubbles.size(), 1u);
    ASSERT_FALSE(top.empty());
    const Box& bubble = bubbles[0];
    for (const Box& h : hands) EXPECT_TRUE(h.Within(screen)) << "the hand runs off the screen: " << h.x0 << ".." << h.x1 << ", " << h.y0 << ".." << h.y1;
    for (const Box& r : rings) EXPECT_TRUE(r.Within(screen)) << "the ring runs off the screen: " << r.x0 << ".." << r.x1 << ", " << r.y0 << ".." << r.y1;
    for (const Box& t : top) EXPECT_FALSE(bubble.Meets(t)) << "the bubble covers the moves or the score";
    // A ring round the whole board has the bubble over it by design; any
    // smaller one frames what the step points at and stays in view.
    for (const Box& r : rings)
      if (r.x1 - r.x0 < bubble.x1 - bubble.x0) {
        EXPECT_FALSE(bubble.Meets(r)) << "the bubble covers the ring";
      }
    for (const Box& ok : oks)
      for (const Box& h : hands) EXPECT_FALSE(h.Meets(ok)) << "the hand lies over the OK button";
    if (b && b->isActive) b->Click_Item();
    TutorialChecker::CurrentTutorialState = S::None;
    checker().VisibleTutorial();
    s.eng.Step(2);
  }
}

TEST_F(LessonsTest, TheClickFinderWiresItsItemOnceASecondAfterItIsSwitchedOn) {
  auto button = [](const char* target) {
    engine::GameObject* go = engine::GameObject::Create(std::string("Button_") + target);
    go->AddComponent<engine::BoxCollider>(engine::Vec2{50, 50});
    auto* item = go->AddComponent<engine::Clickable>();
    auto* finder = go->AddComponent<ClickFinder>();
    finder->targetName = target;
    finder->methodName = "FirstOrNextShowTutorial";
    return item;
  };
  engine::Clickable* ok = button(TutorialChecker::ObjectName);
  engine::Clickable* lost = button("Nobody");
  s.eng.RunSeconds(0.9f);
  EXPECT_EQ(ok->messageTarget(), nullptr);
  s.eng.RunSeconds(0.2f);
  EXPECT_EQ(ok->messageTarget(), checker().gameObject());
  EXPECT_EQ(ok->messageMethod(), "FirstOrNextShowTutorial");
  // No such object when it was wired: the click reaches nothing.
  EXPECT_EQ(lost->messageTarget(), nullptr);
  EXPECT_TRUE(lost->gameObject()->GetComponent<ClickFinder>()->mClickable);

  // Wired once: switched off and on again it keeps what it has.
  ok->SetMessageTarget(nullptr, "");
  ok->gameObject()->SetActive(false);
  ok->gameObject()->SetActive(true);
  s.eng.RunSeconds(1.2f);
  EXPECT_EQ(ok->messageTarget(), nullptr);
}

}  // namespace
}  // namespace stage_test

namespace stage_test {
namespace {

TEST(GoalLessons, TheStepSaysALineGoesOnAndTheLineEndsIt) {
  // The step dims the board to point at the goal; the player learns what to do.
  for (int stage : {11, 20, 24}) {
    SCOPED_TRACE(stage);
    StageScene s;
    StagePlan plan;
    plan.level = stage;
    plan.rows = StripedBoard("01 01 01 04 05 06 03");
    plan.p1 = 100000;
    s.SetStages({plan});
    UserDataManager::Instance().SetGameLevel(stage);
    StageScene::LessonsPlayed(false);
    ASSERT_TRUE(s.Enter(stage));
    engine::GameObject* layer = engine::GameObject::Find(TutorialChecker::StageLayer);
    engine::GameObject* step = layer->FindChild(TutorialChecker::TemplatePath(stage, 1).substr(9));
    ASSERT_NE(step, nullptr);
    const std::string said =
        step->FindChild("Speech")->FindChild("Label_Speech")->GetComponent<engine::TextMesh>()->text();
    EXPECT_NE(said.find("Draw a line to go on."), std::string::npos) << said;
    ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
    ASSERT_TRUE(s.RunUntilSettled());
    EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::None);
    EXPECT_EQ(TutorialChecker::GetPlayTutorial(stage), 1);
    EXPECT_TRUE(layer->children().empty() || layer->children().front()->IsDestroyed());
  }
}

TEST_F(LessonsTest, ThePausePanelHidesTheLessonAndItsTaughtButtonTillThePlayerGoesOn) {
  UserDataManager::Instance().SetGameLevel(9);
  D::GameStageNum = 9;
  Call(Caller::StageStart);
  s.eng.RunSeconds(0.2f);
  engine::GameObject* step = Layer()->FindChild("Tutorial009_1");
  ASSERT_NE(step, nullptr);
  auto* hammer = boosters().hammer->gameObject()->GetComponent<engine::BoxCollider>();
  ASSERT_EQ(hammer->center().z, TutorialSteps::kForwardZ);
  s.eng.Key("Escape");
  s.eng.RunSeconds(0.3f);
  auto* settings = s.gamePlay->mSlides.settings;
  ASSERT_TRUE(settings->Switch->activeSelf());
  // Nothing of the step over the panel, and the hammer takes no tap through it.
  EXPECT_FALSE(step->activeInHierarchy());
  EXPECT_EQ(hammer->center().z, TutorialSteps::kRestZ);
  s.eng.TapObject(settings->Main->FindChild("BT_Continue"));
  s.eng.RunSeconds(0.2f);
  EXPECT_FALSE(settings->Switch->activeSelf());
  EXPECT_TRUE(step->activeInHierarchy());
  EXPECT_EQ(hammer->center().z, TutorialSteps::kForwardZ);
  EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial009_1);
}

}  // namespace
}  // namespace stage_test
