// The map's head-up buttons and their popups as a player meets them: the
// back key asks to quit, the social row's "+" opens the special shop, the
// Christmas icon shows only in its season, and a login from the map says how
// it went in a box that its button closes. WOBBLIX_MAP_SHOTS names a folder
// to keep the pictures.
#include <gtest/gtest.h>

#include <string>

#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/records/WOBBLIX.h"
#include "economy/popups/PopupBase.h"
#include "economy/shops/WalletShops.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/PictureCheck.h"
#include "platform/services/SocialNetwork.h"
#include "platform/stores/TempDataDir.h"
#include "social/SocialFixture.h"
#include "worldmap/MapGame.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/map/WX_WorldMap.h"

namespace {

// The map as the given player finds it once the entry queue is done.
struct Map {
  TempDataDir dir;
  std::unique_ptr<MapGame> game;
  std::unique_ptr<engine::test::PictureCheck> pics;
  explicit Map(const std::filesystem::path& profile = {}) {
    MapGame::SaveLevel(dir.Path(), 5, profile);
    game = std::make_unique<MapGame>(dir.Path(), 1, profile);
    pics = std::make_unique<engine::test::PictureCheck>("WOBBLIX_MAP_SHOTS");
    EXPECT_TRUE(pics->Ready());
    EXPECT_TRUE(game->StepUntilMapSettled());
    game->FinishQueue(12);
  }
  void Shot(const std::string& name) {
    game->eng().RunSeconds(0.5f);
    EXPECT_EQ(pics->Shot(name, [&] { game->eng().Step(); }), std::vector<std::string>{}) << name;
  }
  // The key, and the popup it opens slid into place.
  void Escape() {
    game->eng().Key("Escape");
    game->eng().Step(2);
    game->eng().RunSeconds(0.4f);
  }
};

bool Shown(const char* name) {
  auto* go = engine::GameObject::Find(name);
  return go && go->activeInHierarchy();
}

TEST(MapHudPopups, TheBackKeyOnTheMapAsksToQuit) {
  Map map;
  MapGame& game = *map.game;
  auto* quit = engine::GameObject::Find("Popup_QuitGame")->GetComponent<Popup_QuitGame>();
  ASSERT_FALSE(quit->IsOn());
  map.Escape();
  ASSERT_TRUE(quit->IsOn());
  EXPECT_TRUE(WX_ChapterMover::IsTouch()) << "the map holds still under it";
  map.Shot("quit_popup");
  map.Escape();
  EXPECT_FALSE(quit->IsOn());
  EXPECT_FALSE(quit->Switch->activeSelf());

  // A shop open takes the key first.
  auto* coins = engine::GameObject::Find(PopUp_Coin::ObjectName)->GetComponent<PopUp_Coin>();
  game.Tap(engine::GameObject::Find("BT_CoinTab"));
  game.eng().RunSeconds(0.5f);
  ASSERT_TRUE(coins->IsShown());
  map.Escape();
  EXPECT_FALSE(coins->IsShown());
  EXPECT_FALSE(quit->IsOn());

  // Stay closes it; Quit ends the game.
  map.Escape();
  game.Tap(quit->Main->FindChild("BT_Cancel"));
  EXPECT_FALSE(quit->IsOn());
  EXPECT_FALSE(WX_ChapterMover::IsTouch());
  EXPECT_FALSE(engine::Engine::QuitRequested());
  map.Escape();
  game.Tap(quit->Main->FindChild("BT_OK"));
  EXPECT_TRUE(engine::Engine::QuitRequested());
}

TEST(MapHudPopups, TheSocialRowsPlusOpensTheSpecialShop) {
  {
    Map guest;
    EXPECT_FALSE(Shown("BT_SpecialShop")) << "a social-play button";
  }
  Map map(social_test::RepoProfile());
  MapGame& game = *map.game;
  ASSERT_TRUE(Shown("BT_SpecialShop"));
  game.Tap(engine::GameObject::Find("BT_SpecialShop"));
  auto* shop = engine::GameObject::Find("PopUp_BoostShop");
  ASSERT_TRUE(shop && shop->activeInHierarchy());
  map.Shot("special_shop");
  // Its slots sell nothing; the map under it takes no tap.
  const int coins = UserDataManager::Instance().Coin();
  game.Tap(shop->FindChild("Item_1"));
  game.Tap(engine::GameObject::Find("Stage_3"));
  EXPECT_TRUE(shop->activeSelf());
  EXPECT_FALSE(MapGame::Popup()->IsOpen());
  EXPECT_EQ(UserDataManager::Instance().Coin(), coins);
  game.Tap(shop->FindChild("BT_Close"));
  EXPECT_FALSE(shop->activeSelf());
}

TEST(MapHudPopups, TheChristmasIconShowsOnlyInTheSeason) {
  Map map;
  MapGame& game = *map.game;
  auto* icon = engine::GameObject::Find("ChrismasIcon");
  EXPECT_EQ(icon, nullptr) << "the shipped data has no Christmas";
  // The data of the season, and the map made again with it.
  GamePlayDatasLink::Tree()->xmas_event_left_time = "86400";
  WX_SceneManager::FindInstance()->MoveToScene("WorldMap");
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue(12);
  EXPECT_TRUE(Shown("ChrismasIcon"));
  map.Shot("map_christmas");
}

TEST(MapHudPopups, ALoginFromTheMapSaysHowItWent) {
  Map map;
  MapGame& game = *map.game;
  // No profile to log in with: the failed box, until its button.
  game.Tap(engine::GameObject::Find("Slot_ConnectFacebook_A"));
  ASSERT_TRUE(Shown("FacebookLogin_Fail_PopUp"));
  for (const char* part : {"Background", "BT_OK", "Label_Info", "Label_Title"})
    EXPECT_TRUE(engine::GameObject::Find("FacebookLogin_Fail_PopUp")->FindChild(part)->activeSelf()) << part;
  map.Shot("login_failed");
  game.Tap(engine::GameObject::Find("FacebookLogin_Fail_PopUp")->FindChild("BT_OK"));
  EXPECT_FALSE(Shown("FacebookLogin_Fail_PopUp"));

  // With one, the map comes back logged in and says so over its popups.
  ASSERT_TRUE(engine::SocialNetwork::Instance().Configure(social_test::RepoProfile()));
  engine::SocialNetwork::Instance().Logout();
  game.Tap(engine::GameObject::Find("Slot_ConnectFacebook_A"));
  ASSERT_TRUE(game.eng().StepUntil([] { return Shown("FacebookLogin_Success_PopUp"); }, 600));
  EXPECT_TRUE(game.StepUntilMapSettled());
  EXPECT_TRUE(Shown("BT_SpecialShop")) << "the social map";
  map.Shot("login_done");
  game.Tap(engine::GameObject::Find("FacebookLogin_Success_PopUp")->FindChild("BT_OK"));
  EXPECT_FALSE(Shown("FacebookLogin_Success_PopUp"));
}

}  // namespace
