// The platform services' popups and panels as a player sees them, free of
// missing sprites, error lines and texts out of their panels.
// WOBBLIX_PROMO_SHOTS names a folder to keep the pictures.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "app/scenes/WX_SceneManager.h"

#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "platform/core/LogCapture.h"
#include "platform/core/PictureCheck.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "platform/services/AddressOpener.h"
#include "promotion/UpdatePopups.h"
#include "worldmap/MapGame.h"
#include "worldmap/map/WX_WorldMap.h"

namespace {

// Looks at the popup's Switch child, not at the popup object itself, which may exist while closed.
// A missing object or child reads as closed.
bool Open(const char* popup) {
  auto* go = engine::GameObject::Find(popup);
  auto* sw = go ? go->FindChild("Switch") : nullptr;
  return sw && sw->activeSelf();
}

TEST(PromotionScreens, TheUpdateNoticesAndTheSettingsButtonsRenderWithTheirArt) {
  TempDataDir dir;
  {
    // A first game only makes the save: level 5, with two stars on each of stages 1 to 4. It ends
    // with its scope, and the second game loads what it saved.
    MapGame game(dir.Path());
    game.eng().Step(3);
    UserDataManager::Instance().SetGameLevel(5);
    for (int s = 1; s < 5; ++s) WX_PreferenceManager::SetStarCount(s, 2);
    UserDataManager::Instance().Save();
  }
  MapGame game(dir.Path());
  game.closeNewStages = false;
  // Collects log lines from here to the end of the test, so the single check at the bottom covers
  // all four pictures.
  engine::test::LogCapture log;
  engine::test::PictureCheck pics("WOBBLIX_PROMO_SHOTS");
  ASSERT_TRUE(pics.Ready());
  ASSERT_TRUE(game.StepUntilMapSettled());
  // Each picture is taken while the game steps one frame.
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
  // Building them under the map's scene root lets both be drawn without going back to the title
  // scene.
  UpdatePopups::BuildTitle(title);
  // Sent straight to the popup, so neither a version answer nor the day's wait decides whether it
  // shows.
  engine::SendMessage(engine::GameObject::Find("Popup_UpdateNotice_android"), "ShowPopup");
  game.eng().RunSeconds(0.5f);
  shot("update_notice");
  // Closed before the other one opens, so the last picture shows only the forced popup.
  engine::SendMessage(engine::GameObject::Find("Popup_UpdateNotice_android"), "ClosePopup");
  engine::SendMessage(engine::GameObject::Find("PopupRestrictedUpdate"), "ShowPopup");
  game.eng().RunSeconds(0.5f);
  shot("restricted_update");

  EXPECT_FALSE(log.Contains("not found")) << "a sprite is missing";
}

TEST(PromotionScreens, AVersionAnswerOfANewerVersionHoldsTheTitleWithItsNotice) {
  struct Case {
    const char* force;
    const char* popup;
    const char* button;
  };
  // The closable notice and the forced popup have different buttons, so each case names the one to
  // tap.
  for (const Case c : {Case{"0", "Popup_UpdateNotice_android", "BT_OK"}, Case{"1", "PopupRestrictedUpdate", "BT_Update"}}) {
    SCOPED_TRACE(c.popup);
    // Each round gets a new folder, so the waiting time kept by closing the first notice can't
    // reach the second round.
    TempDataDir dir;
    MakeReturningPlayer(dir.Path());
    // The version answer is given in the settings, under the protocol's name. It must be on disk
    // before the game is built, as the title asks for it on its way up.
    std::ofstream(dir.Path() / "settings.json")
        << nlohmann::json{{"protocol", {{"local_version", {{"version_check", "0"}, {"force_update", c.force}}}}}}.dump();
    // Declared before the game, so lines logged during start-up are caught as well.
    engine::test::LogCapture log;
    MapGame game(dir.Path());
    engine::test::PictureCheck pics("WOBBLIX_PROMO_SHOTS");
    ASSERT_TRUE(pics.Ready());
    game.eng().RunSeconds(1);
    ASSERT_TRUE(Open(c.popup));
    EXPECT_EQ(WX_SceneManager::CurrentSceneName, "Loader") << "the title stays under its notice";
    pics.Shot(std::string("title_") + c.popup, [&] { game.eng().Step(); });
    engine::AddressOpener::Reset();
    game.Tap(engine::GameObject::Find(c.popup)->FindChild(c.button));
    // With force "0" the tap closes the notice and the game goes on to the map. With "1" the tap
    // opens one address, but the popup stays and the title is still the current scene five seconds
    // later.
    if (std::string(c.force) == "0") {
      EXPECT_TRUE(game.StepUntilMapSettled()) << "closed, the way on to the map is open";
      game.eng().RunSeconds(11);  // past the request time-out
    } else {
      ASSERT_EQ(engine::AddressOpener::Opened().size(), 1u) << "the update opens the store page";
      game.eng().RunSeconds(5);
      EXPECT_EQ(WX_SceneManager::CurrentSceneName, "Loader") << "this version may not be played";
      EXPECT_TRUE(Open(c.popup));
    }
    // Answered by the game itself: nothing posted, nothing waited out.
    EXPECT_FALSE(log.Contains("in time"));
  }
}

TEST(PromotionScreens, ThePrivacyButtonShowsTheGamesOwnNoteWithNoPageSetAndThePageWhenOneIs) {
  TempDataDir dir;
  MakeReturningPlayer(dir.Path());
  // The order matters, as both rounds share one folder: the round without a page runs first,
  // before settings.json is written, and the file would stay for any round after it.
  for (const bool page : {false, true}) {
    SCOPED_TRACE(page);
    if (page)
      std::ofstream(dir.Path() / "settings.json")
          << R"({"services":{"links":{"privacy_policy":"https://example.com/privacy"}}})";
    MapGame game(dir.Path());
    engine::test::PictureCheck pics("WOBBLIX_PROMO_SHOTS");
    ASSERT_TRUE(pics.Ready());
    ASSERT_TRUE(game.StepUntilMapSettled());
    game.FinishQueue();
    // Emptied in each round, so the list compared below holds only what this round's tap opened.
    engine::AddressOpener::Reset();
    game.Tap(engine::GameObject::Find("BT_Setting"));
    game.eng().RunSeconds(0.5f);
    game.Tap(engine::GameObject::Find("BtnPrivacy"));
    game.eng().RunSeconds(0.5f);
    // The note and the page exclude each other: with no page set the note opens and no address
    // does, and with a page set it is the other way round.
    EXPECT_EQ(Open("Popup_PrivacyNote"), !page);
    EXPECT_EQ(engine::AddressOpener::Opened(),
              page ? std::vector<std::string>{"https://example.com/privacy"} : std::vector<std::string>{});
    // With a page set there is no note to picture or close, so the round ends here.
    if (page) continue;
    pics.Shot("privacy_note", [&] { game.eng().Step(); });
    // The button is reached one child at a time, through Switch and Main, starting from this
    // popup, so a BT_OK in another popup can't be tapped by mistake.
    game.Tap(engine::GameObject::Find("Popup_PrivacyNote")->FindChild("Switch")->FindChild("Main")->FindChild("BT_OK"));
    game.eng().RunSeconds(0.5f);
    EXPECT_FALSE(Open("Popup_PrivacyNote"));
  }
}

}  // namespace
