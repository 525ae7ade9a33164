// The first lesson in the whole game: a new player is taken into stage 1 and
// led through its steps; a quit mid-lesson leaves no lesson holding the map;
// the finished lesson is remembered across a restart and never shown again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/UserDataManager.h"
#include "app/WX_AppNeighbours.h"
#include "board/WX_BoardStage.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "platform/core/BackendRenderer.h"
#include "platform/core/BoxCollider.h"
#include "platform/core/Engine.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "stage/TutorialChecker.h"
#include "stage/WX_GamePlay.h"
#include "worldmap/MapGame.h"
#include "stage/WX_GameStartManager.h"
#include "worldmap/WX_ChapterMover.h"
#include "worldmap/WX_Popup_RankAndStage.h"
#include "worldmap/WX_Stage_X.h"
#include "worldmap/WX_WorldMap.h"

namespace {

using S = TutorialChecker::DefTutorialState;
using D = WX_GamePlayDatas;

std::string Shown() {
  engine::GameObject* layer = engine::GameObject::Find(TutorialChecker::StageLayer);
  if (!layer) return "";
  for (engine::GameObject* c : layer->children())
    if (!c->IsDestroyed()) return c->name();
  return "";
}

// A line drawn through the board's input and the turn it starts played out.
void DrawLine(MapGame& game, const std::vector<std::pair<int, int>>& cells) {
  WX_BoardStage* board = WX_GamePlay::Instance()->mBoard;
  for (const auto& [x, y] : cells) board->mDrag->SetJubet(D::JubbetTile[x][y].JubbetGameObject);
  board->mDrag->ForceReset();
  game.eng().StepUntil(
      [board] { return board->mMover->AllowUseItem && !board->mMover->IsTurnRunning() && !WX_JubbetTouchManager::IsTouch(); },
      60 * 20);
}

void EnterFromNode(MapGame& game, int stage) {
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  game.TapNode(stage);
  game.eng().RunSeconds(0.3f);
  ASSERT_TRUE(MapGame::Popup()->IsOpen());
  game.Tap(engine::GameObject::Find("BT_Play"));
  ASSERT_TRUE(game.StepUntilInStage());
  game.WaitForBoard();
}

TEST(MapLessons, TheFirstLessonShowsUntilFinishedOnceAndItsFlagSurvivesARestart) {
  TempDataDir dir;
  {
    MapGame game(dir.Path());
    // A new player goes straight into stage 1 and its first step.
    ASSERT_TRUE(game.StepUntilInStage());
    game.WaitForBoard();
    EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial001_1);
    EXPECT_EQ(Shown(), "Tutorial001_1");

    // Quit mid-lesson: the map's back key is free again, the lesson unplayed.
    game.QuitCurrentStage();
    ASSERT_TRUE(game.StepUntilMapSettled());
    EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::None);
    EXPECT_FALSE(WX_AppJoin::Lessons().IsTutorialRunning());
    EXPECT_EQ(TutorialChecker::GetPlayTutorial(1), 0);

    // Again from the node: the lesson from its first step to its button.
    EnterFromNode(game, 1);
    ASSERT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial001_1);
    DrawLine(game, {{2, 4}, {3, 4}, {4, 4}});
    ASSERT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial001_2);
    EXPECT_EQ(Shown(), "Tutorial001_2");
    DrawLine(game, {{1, 5}, {1, 4}, {2, 3}, {3, 3}, {4, 3}, {5, 4}, {5, 5}});
    ASSERT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial001_3);
    EXPECT_EQ(Shown(), "Tutorial001_3");
    game.Tap(engine::GameObject::Find(TutorialChecker::StageLayer)->FindChild("BT_OK"));
    EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::None);
    EXPECT_EQ(TutorialChecker::GetPlayTutorial(1), 1);
    game.QuitCurrentStage();
    ASSERT_TRUE(game.StepUntilMapSettled());
  }
  // A restart keeps the flag: the map shows, and stage 1 teaches nothing.
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  EXPECT_EQ(TutorialChecker::GetPlayTutorial(1), 1);
  EnterFromNode(game, 1);
  EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::None);
  EXPECT_EQ(Shown(), "");
}

// Stage 2's lesson as it spans both scenes (nothing in the game starts it on
// the map, so the test does what the entry queue would), and the pre-game
// boost stages, whose lesson ends when the stage popup opens.
TEST(MapLessons, TheMapStepsLeadIntoTheStageAndTheBoostStagesEndOnThePopup) {
  TempDataDir dir;
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilInStage());
  game.QuitCurrentStage();
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  engine::PlayerPrefs::SetInt("PlayTutorial_1", 1);
  UserDataManager::Instance().SetGameLevel(2);
  D::GameStageNum = 2;
  WX_ChapterMover::AddTouch(TutorialChecker::MapLock);
  TutorialChecker::Find()->FirstOrNextShowTutorial();
  EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial002_1);
  engine::GameObject* mapLayer = engine::GameObject::Find(TutorialChecker::MapLayer);
  ASSERT_NE(mapLayer->FindChild("Tutorial002_1"), nullptr);
  auto* node = MapGame::Node(2)->gameObject()->GetComponent<engine::BoxCollider>();
  game.eng().RunSeconds(0.2f);
  EXPECT_LT(node->center().z, 0);

  // The node takes the tap through the lesson's lock; the popup's step puts
  // the node back behind the mask.
  game.TapNode(2);
  game.eng().RunSeconds(0.3f);
  EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial002_2);
  const auto& locks = WX_ChapterMover::touchIDList;
  EXPECT_EQ(std::find(locks.begin(), locks.end(), TutorialChecker::MapLock), locks.end());
  EXPECT_EQ(node->center().z, 0);
  ASSERT_TRUE(MapGame::Popup()->IsOpen());
  game.Tap(engine::GameObject::Find("BT_Play"));
  ASSERT_TRUE(game.StepUntilInStage());
  game.WaitForBoard();
  EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial002_4);
  EXPECT_EQ(Shown(), "Tutorial002_3");
  EXPECT_EQ(mapLayer->children().size(), 0u);
  game.QuitCurrentStage();

  for (int stage : {4, 13}) {
    ASSERT_TRUE(game.StepUntilMapSettled());
    game.FinishQueue();
    UserDataManager::Instance().SetGameLevel(stage);
    MapGame::Popup()->ShowPopup(stage, 0);
    EXPECT_EQ(TutorialChecker::GetPlayTutorial(stage), 1) << stage;
    EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::None) << stage;
    MapGame::Popup()->ReturnWorldMap();
  }
}

// For a look by eye: WOBBLIX_LESSON_SHOTS names a folder for pictures of the
// lessons of stages 1, 2, 9, 15 and 18 as a player at each of those levels
// sees them, and of stage 2's map steps.
TEST(MapLessons, TheLessonsRenderToPictures) {
  const char* shots = std::getenv("WOBBLIX_LESSON_SHOTS");
  if (!shots) GTEST_SKIP() << "WOBBLIX_LESSON_SHOTS not set";
  TempDataDir dir;
  MapGame game(dir.Path());
  engine::Engine::SetRenderer(engine::BackendRenderer::Create({}));
  auto shot = [&](const std::string& name) {
    game.eng().RunSeconds(0.4f);
    engine::Engine::MarkDirty();
    game.eng().Step();
    EXPECT_TRUE(engine::Engine::SaveScreenshot(std::filesystem::path(shots) / (name + ".png")));
  };
  ASSERT_TRUE(game.StepUntilInStage());
  game.WaitForBoard();
  shot("lesson_001_1");
  DrawLine(game, {{2, 4}, {3, 4}, {4, 4}});
  shot("lesson_001_2");
  DrawLine(game, {{1, 5}, {1, 4}, {2, 3}, {3, 3}, {4, 3}, {5, 4}, {5, 5}});
  shot("lesson_001_3");
  game.QuitCurrentStage();

  // The player's level is the stage, as when it is reached.
  for (int stage : {2, 9, 15, 18}) {
    ASSERT_TRUE(game.StepUntilMapSettled());
    game.FinishQueue();
    UserDataManager::Instance().SetGameLevel(stage);
    MapGame::Map()->mWX_GameStartManager->GameStart(stage);
    ASSERT_TRUE(game.StepUntilInStage());
    game.WaitForBoard();
    if (stage == 2) {
      shot("lesson_002_3");
      DrawLine(game, {{4, 4}, {3, 4}, {2, 4}, {2, 3}, {2, 2}, {3, 2}, {4, 2}});
      shot("lesson_002_4");
    } else if (stage == 9 || stage == 15) {
      const std::string n = stage == 9 ? "009" : "015";
      shot("lesson_" + n + "_1");
      game.Tap(engine::GameObject::Find(stage == 9 ? "WX_BT_Itm_hammer" : "WX_BT_Itm_wand"));
      shot("lesson_" + n + "_2");
    } else {
      shot("lesson_018_1");
    }
    game.QuitCurrentStage();
  }
  // Stage 2's map steps, as the entry queue would start them.
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  UserDataManager::Instance().SetGameLevel(2);
  D::GameStageNum = 2;
  engine::PlayerPrefs::DeleteKey("PlayTutorial_2");
  TutorialChecker::Find()->FirstOrNextShowTutorial();
  shot("lesson_002_1");
  game.TapNode(2);
  shot("lesson_002_2");
}

}  // namespace
