// The map's screens rendered headless into the build folder ("map_shots"):
// the strip with its nodes and marker, the navigator open, the stage popup
// of a node and its success view after a clear. Every sprite they draw must
// exist.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/UserDataManager.h"
#include "app/WX_PreferenceManager.h"
#include "platform/core/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "worldmap/MapGame.h"
#include "worldmap/WX_Popup_RankAndStage.h"
#include "worldmap/WX_WorldMap.h"
#include "worldmap/WorldMapNavigator.h"

namespace {

namespace fs = std::filesystem;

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
  auto renderer = engine::BackendRenderer::Create({});
  ASSERT_TRUE(renderer);
  engine::Engine::SetRenderer(std::move(renderer));
  engine::test::LogCapture log;
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  const fs::path out = fs::current_path() / "map_shots";
  fs::create_directories(out);
  auto shot = [&](const std::string& name) {
    engine::Engine::MarkDirty();
    game.eng().Step();
    const fs::path file = out / (name + ".png");
    ASSERT_TRUE(engine::Engine::SaveScreenshot(file)) << name;
    EXPECT_GT(fs::file_size(file), 20000u) << name;  // a drawn screen, not a blank one
  };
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
