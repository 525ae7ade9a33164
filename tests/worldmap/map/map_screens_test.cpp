// The map's screens as a player sees them: the strip with its nodes and
// marker, the navigator open, the stage popup of a node and its success view
// after a clear, free of missing sprites, error lines and texts out of their
// panels. WOBBLIX_MAP_SHOTS names a folder to keep the pictures.
#include <gtest/gtest.h>

#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "platform/core/LogCapture.h"
#include "platform/core/PictureCheck.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "worldmap/MapGame.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"
#include "worldmap/map/WX_WorldMap.h"
#include "worldmap/map/WorldMapNavigator.h"

namespace {

TEST(MapScreens, TheMapTheNavigatorAndTheStagePopupRenderWithAllTheirArt) {
  TempDataDir dir;
  {
    MapGame game(dir.Path());
    game.eng().Step(3);
    UserDataManager::Instance().SetGameLevel(5);
    for (int s = 1; s < 5; ++s) WX_PreferenceManager::SetStarCount(s, 1 + s % 3);
    UserDataManager::Instance().Save();
  }
  MapGame game(dir.Path());
  engine::test::LogCapture log;
  engine::test::PictureCheck pics("WOBBLIX_MAP_SHOTS");
  ASSERT_TRUE(pics.Ready());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  auto shot = [&](const std::string& name) { pics.Shot(name, [&] { game.eng().Step(); }); };
  shot("map");

  auto* map = MapGame::Map();
  game.Tap(engine::GameObject::Find("ButtonNavigator"));
  game.eng().RunSeconds(0.5f);
  ASSERT_TRUE(map->mNavigatorManager->IsOpened());
  shot("navigator");
  game.Tap(engine::GameObject::Find("ButtonNavigator"));
  game.eng().RunSeconds(0.5f);

  game.TapNode(3);
  game.eng().RunSeconds(0.5f);
  ASSERT_TRUE(MapGame::Popup()->IsOpen());
  shot("stage_popup");
  game.Tap(engine::GameObject::Find("BT_Play"));
  ASSERT_TRUE(game.StepUntilInStage());
  game.WinCurrentStage(2);
  ASSERT_TRUE(game.StepUntilMapSettled());
  ASSERT_TRUE(MapGame::Popup()->Success_Panel->activeSelf());
  shot("stage_popup_success");

  EXPECT_FALSE(log.Contains("not found")) << "a sprite of the map is missing";
}

}  // namespace
