// The first lesson in the whole game: a new player is taken into stage 1 and
// led through its steps; a quit mid-lesson leaves no lesson holding the map;
// the finished lesson is remembered across a restart and never shown again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/prefs/UserDataManager.h"
#include "app/WX_Utils.h"
#include "app/WX_AppNeighbours.h"
#include "board/WX_BoardStage.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/DrawnExtent.h"
#include "platform/core/input/Input.h"
#include "platform/core/PictureCheck.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/core/SceneManager.h"
#include "platform/stores/TempDataDir.h"
#include "stage/boosters/WX_BT_Itm_Booster.h"
#include "stage/lessons/TutorialChecker.h"
#include "stage/WX_GamePlay.h"
#include "worldmap/MapGame.h"
#include "stage/WX_GameStartManager.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/map/WX_MapNotices.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"
#include "worldmap/map/WX_Stage_X.h"
#include "worldmap/map/WX_WorldMap.h"

namespace {

using S = TutorialChecker::DefTutorialState;
using D = WX_GamePlayDatas;

std::size_t LiveChildren(engine::GameObject* go) {
  std::size_t n = 0;
  for (engine::GameObject* c : go->children()) n += !c->IsDestroyed();
  return n;
}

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

// Stage 1's lesson followed through the board's own input to its button.
void FollowFirstLesson(MapGame& game) {
  DrawLine(game, {{2, 4}, {3, 4}, {4, 4}});
  DrawLine(game, {{1, 5}, {1, 4}, {2, 3}, {3, 3}, {4, 3}, {5, 4}, {5, 5}});
  game.Tap(engine::GameObject::Find(TutorialChecker::StageLayer)->FindChild("BT_OK"));
}

// Stage 2's lesson as it spans both scenes: the map's entry queue starts it
// once stage 1 is won.
TEST(MapLessons, TheMapStepsComeWithTheEntryQueueAndLeadIntoTheStage) {
  TempDataDir dir;
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilInStage());
  game.WaitForBoard();
  FollowFirstLesson(game);
  ASSERT_EQ(TutorialChecker::GetPlayTutorial(1), 1);
  game.WinCurrentStage(1);
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  ASSERT_EQ(UserDataManager::Instance().GameLevel(), 2);
  using P = WX_MapRules::DefShowPopUp;
  EXPECT_EQ(MapGame::Queue()->LastBuilt(),
            (std::vector<P>{P::StageSuccess, P::FirstGameClear, P::CheckLoginReward, P::SendLogs}));
  EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial002_1);
  EXPECT_EQ(D::GameStageNum, 2);
  EXPECT_NE(std::find(WX_ChapterMover::touchIDList.begin(), WX_ChapterMover::touchIDList.end(),
                      TutorialChecker::MapLock),
            WX_ChapterMover::touchIDList.end());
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
  // Left midway, the lesson starts again on the map.
  game.QuitCurrentStage();
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  EXPECT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial002_1);
  EXPECT_NE(mapLayer->FindChild("Tutorial002_1"), nullptr);
}

// The pre-game boost stages' lesson ends when their stage popup opens.
TEST(MapLessons, TheBoostStagesEndTheirLessonOnThePopup) {
  TempDataDir dir;
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilInStage());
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

// Stage 9's hammer lesson left in the middle (Quit, Retry) or ended by a
// clear while its step shows: the step goes with the stage, and the next
// stage shows none of it and takes lines and boosters.
TEST(MapLessons, ALessonLeftMidwayLeavesNoStepForTheNextStage) {
  enum class Leave { Quit, Retry, Clear };
  for (Leave leave : {Leave::Quit, Leave::Retry, Leave::Clear}) {
    SCOPED_TRACE(leave == Leave::Quit ? "quit" : leave == Leave::Retry ? "retry" : "clear");
    TempDataDir dir;
    MapGame game(dir.Path());
    ASSERT_TRUE(game.StepUntilInStage());
    game.QuitCurrentStage();
    ASSERT_TRUE(game.StepUntilMapSettled());
    game.FinishQueue();
    // A player who has just reached stage 9.
    for (int s = 1; s < 9; ++s) engine::PlayerPrefs::SetInt("PlayTutorial_" + std::to_string(s), 1);
    UserDataManager::Instance().SetGameLevel(9);
    MapGame::Map()->mWX_GameStartManager->GameStart(9);
    ASSERT_TRUE(game.StepUntilInStage());
    game.WaitForBoard();
    ASSERT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial009_1);
    auto* stageLayer = engine::SceneManager::SceneRoot("GamePlay")->FindChild(TutorialChecker::StageLayer);
    if (leave == Leave::Clear) {
      game.WinCurrentStage(1);
    } else {
      game.Tap(engine::GameObject::Find("WX_BT_Itm_hammer"));
      ASSERT_EQ(TutorialChecker::CurrentTutorialState, S::Tutorial009_2);
      leave == Leave::Quit ? game.QuitCurrentStage() : game.RetryCurrentStage();
      // Gone with the stage it was shown in, not left in its hidden scene.
      game.eng().Step(2);
      EXPECT_EQ(LiveChildren(stageLayer), 0u);
    }
    ASSERT_TRUE(game.StepUntilMapSettled());
    EXPECT_EQ(TutorialChecker::GetPlayTutorial(9), 0);
    game.FinishQueue();

    MapGame::Map()->mWX_GameStartManager->GameStart(3);
    ASSERT_TRUE(game.StepUntilInStage());
    game.WaitForBoard();
    EXPECT_EQ(LiveChildren(stageLayer), 0u);
    // Nothing over the board: a piece takes the finger, the hammer its press.
    engine::GameObject* piece = D::JubbetTile[3][4].JubbetGameObject;
    engine::BoxCollider* top = engine::Input::Pick({piece->position().x, piece->position().y});
    EXPECT_EQ(top ? top->gameObject() : nullptr, piece);
    auto* hammer = engine::GameObject::Find("WX_BT_Itm_hammer");
    game.Tap(hammer);
    EXPECT_TRUE(hammer->GetComponent<WX_BT_Itm_Booster>()->isActive);
  }
}

// The lessons of stages 1, 2, 9, 15 and 18 as a player at each of those
// levels sees them, and stage 2's map steps: every picture free of missing
// sprites, error lines and texts out of their panels. WOBBLIX_LESSON_SHOTS
// names a folder to keep them in.
TEST(MapLessons, TheLessonsRenderToPictures) {
  TempDataDir dir;
  MapGame game(dir.Path());
  engine::test::PictureCheck pics("WOBBLIX_LESSON_SHOTS");
  ASSERT_TRUE(pics.Ready());
  auto shot = [&](const std::string& name) {
    game.eng().RunSeconds(0.4f);
    pics.Shot(name, [&] { game.eng().Step(); });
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
  // The bubble leaves what the step frames in view.
  auto bubbleClearOfRing = [](const char* step) {
    engine::GameObject* root = engine::GameObject::Find(TutorialChecker::MapLayer)->FindChild(step);
    ASSERT_NE(root, nullptr) << step;
    const auto bubble = engine::test::DrawnExtent(root->FindChild("Speech")->FindChild("Bubble"));
    const auto ring = engine::test::DrawnExtent(root->FindChild("MaskGO")->FindChild("Hole_Ring"));
    ASSERT_TRUE(bubble && ring) << step;
    EXPECT_FALSE(bubble->Overlaps(*ring)) << step << ": the bubble covers the ring";
  };
  shot("lesson_002_1");
  bubbleClearOfRing("Tutorial002_1");
  game.TapNode(2);
  shot("lesson_002_2");
  bubbleClearOfRing("Tutorial002_2");
}

// The coins a boost's unlock gives come with its popup, which the player
// sees on the way back from the stage that reached the level.
TEST(MapNews, TheFourthLevelsBoostShowsTheCoinsItGave) {
  TempDataDir dir;
  {
    MapGame game(dir.Path());
    game.eng().Step(3);
    UserDataManager::Instance().SetGameLevel(3);
    UserDataManager::Instance().Save();
    engine::PlayerPrefs::Save();
  }
  MapGame game(dir.Path());
  engine::test::PictureCheck pics("WOBBLIX_LESSON_SHOTS");
  ASSERT_TRUE(pics.Ready());
  EnterFromNode(game, 3);
  const int before = UserDataManager::Instance().Coin();
  game.WinCurrentStage(1);
  ASSERT_TRUE(game.StepUntilMapSettled());
  Popup_NewBoostUnlock* boost = game.Map()->mPopup_NewBoostUnlock.get();
  auto* coins = engine::GameObject::Find("BT_CoinTab")->FindChild("Label_CoinCount")->GetComponent<engine::TextMesh>();
  const int balance = UserDataManager::Instance().Coin();
  EXPECT_GE(balance, before + 1000);
  // The stage's result comes first, with the gift in the balance but not yet
  // in the map's count; its Continue leads on.
  for (int i = 0; i < 1200 && !boost->IsOpen(); ++i) {
    ASSERT_EQ(coins->text(), StringExt::NumToString(balance - 1000)) << i;
    game.eng().Step();
    if (MapGame::Popup()->IsOpen() && MapGame::Popup()->Main->localPosition().x > -1)
      if (auto* ok = MapGame::Popup()->gameObject()->FindChild("BT_Continue"); ok && ok->activeInHierarchy())
        game.Tap(ok);
  }
  ASSERT_TRUE(boost->IsOpen());
  EXPECT_EQ(boost->Label_Gift->text(), "+1,000 coins");
  // The popup tells of the coins: the count goes up to the balance.
  game.eng().RunSeconds(Popup_NewBoostUnlock::kGiftCountSeconds / 2);
  std::string shown = coins->text();
  shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
  const int halfway = std::stoi(shown);
  EXPECT_GT(halfway, balance - 1000);
  EXPECT_LT(halfway, balance);
  game.eng().RunSeconds(Popup_NewBoostUnlock::kGiftCountSeconds / 2 + 0.1f);
  EXPECT_EQ(coins->text(), StringExt::NumToString(balance));
  EXPECT_EQ(pics.Shot("news_boost_gift", [&] { game.eng().Step(); }), std::vector<std::string>{});
  // A later popup of the kind shows no gift it did not give.
  boost->SetGift(0);
  EXPECT_EQ(boost->Label_Gift->text(), "");
}

}  // namespace
