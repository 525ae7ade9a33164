// The platform services' popups and panels as a player sees them, free of
// missing sprites, error lines and texts out of their panels.
// WOBBLIX_PROMO_SHOTS names a folder to keep the pictures.
#include <gtest/gtest.h>

#include "app/UserDataManager.h"
#include "app/WX_PreferenceManager.h"
#include "platform/core/LogCapture.h"
#include "platform/core/PictureCheck.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "promotion/UpdatePopups.h"
#include "worldmap/MapGame.h"
#include "worldmap/WX_WorldMap.h"

namespace {

bool Open(const char* popup) {
  auto* go = engine::GameObject::Find(popup);
  auto* sw = go ? go->FindChild("Switch") : nullptr;
  return sw && sw->activeSelf();
}

TEST(PromotionScreens, TheUpdateNoticesAndTheSettingsButtonsRenderWithTheirArt) {
  TempDataDir dir;
  {
    MapGame game(dir.Path());
    game.eng().Step(3);
    UserDataManager::Instance().SetGameLevel(5);
    for (int s = 1; s < 5; ++s) WX_PreferenceManager::SetStarCount(s, 2);
    UserDataManager::Instance().Save();
  }
  MapGame game(dir.Path());
  game.closeNewStages = false;
  engine::test::LogCapture log;
  engine::test::PictureCheck pics("WOBBLIX_PROMO_SHOTS");
  ASSERT_TRUE(pics.Ready());
  ASSERT_TRUE(game.StepUntilMapSettled());
  auto shot = [&](const std::string& name) { pics.Shot(name, [&] { game.eng().Step(); }); };
  ASSERT_TRUE(Open("PopupNewStageUpdate"));
  shot("new_stages");
  game.Tap(engine::GameObject::Find("PopupNewStageUpdate")->FindChild("BT_OK"));
  game.FinishQueue();

  game.Tap(engine::GameObject::Find("BT_Setting"));
  game.eng().RunSeconds(0.5f);
  shot("map_settings");
  game.Tap(engine::GameObject::Find("Popup_Setting")->FindChild("BT_Close"));

  // The title's two, drawn over the map the same way.
  auto* title = engine::GameObject::Create("Loader", engine::SceneManager::SceneRoot("WorldMap"));
  UpdatePopups::BuildTitle(title);
  engine::SendMessage(engine::GameObject::Find("Popup_UpdateNotice_android"), "ShowPopup");
  game.eng().RunSeconds(0.5f);
  shot("update_notice");
  engine::SendMessage(engine::GameObject::Find("Popup_UpdateNotice_android"), "ClosePopup");
  engine::SendMessage(engine::GameObject::Find("PopupRestrictedUpdate"), "ShowPopup");
  game.eng().RunSeconds(0.5f);
  shot("restricted_update");

  EXPECT_FALSE(log.Contains("not found")) << "a sprite is missing";
}

}  // namespace
