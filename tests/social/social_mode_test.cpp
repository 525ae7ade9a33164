// The local social mode: the profile file, the login it gives and what the
// map then has of the friends.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/records/RecordValue.h"
#include "app/prefs/UserDataManager.h"
#include "protocol/WebClient.h"
#include "economy/lives/LivesShop.h"
#include "social/Popup_Permission.h"
#include "social/SocialMap.h"
#include "social/WX_FriendPicker.h"
#include "app/records/WOBBLIX.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/services/SocialNetwork.h"
#include "platform/stores/TempDataDir.h"
#include "social/FacebookManager.h"
#include "social/SocialFixture.h"
#include "worldmap/MapGame.h"
#include "worldmap/gates/WX_GatePopups.h"
#include "worldmap/map/WX_WorldMap_StartPoint.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "platform/stores/PlayerPrefs.h"

namespace {

TEST(SocialProfile, BadFilesAreRefusedAndBadFriendsLeftOut) {
  struct Case {
    const char* text;
    bool taken;
    std::size_t friends;
  };
  const Case cases[] = {
      {"not json", false, 0},
      {"[1, 2]", false, 0},
      {R"({"name": "no id"})", false, 0},
      {R"({"id": ""})", false, 0},
      {R"({"id": 7, "friends": "none"})", true, 0},
      // no id, the player's own id, a repeated id, not an object: left out
      {R"({"id": "1", "friends": [{"name": "x"}, {"id": "1"}, {"id": "2"}, {"id": "2"}, 5]})", true, 1},
  };
  for (const auto& c : cases) {
    auto p = engine::ParseSocialProfile(c.text, "base");
    EXPECT_EQ(p.has_value(), c.taken) << c.text;
    if (p) {
      EXPECT_EQ(p->friends.size(), c.friends) << c.text;
    }
  }
}

TEST(SocialProfile, OptionalFieldsHaveSafeValuesAndPicturesSitBesideTheFile) {
  auto p = engine::ParseSocialProfile(
      R"({"id": "1", "friends": [{"id": "2", "name": "Ann", "level": 0, "stars": [5, -1, "x", 2],
          "picture": "pics/ann.png"}, {"id": "3"}]})",
      "profiles");
  ASSERT_TRUE(p);
  const auto& ann = p->friends[0];
  EXPECT_EQ(ann.level, 1);
  EXPECT_EQ(ann.stars, (std::vector<int>{3, 0, 0, 2}));
  EXPECT_EQ(ann.StarsOf(1), 3);
  EXPECT_EQ(ann.StarsOf(9), 0);
  EXPECT_EQ(ann.picture, std::filesystem::path("profiles") / "pics/ann.png");
  EXPECT_TRUE(p->friends[1].picture.empty());
  EXPECT_TRUE(p->picture.empty());
  auto me = engine::ParseSocialProfile(R"({"id": "1", "picture": "me.gif"})", "profiles");
  ASSERT_TRUE(me);
  EXPECT_EQ(me->picture, std::filesystem::path("profiles") / "me.gif");
  EXPECT_TRUE(p->permissions);
}

TEST(SocialMode, WithAProfileTheGameIsLoggedInAndTheMapKnowsTheFriends) {
  TempDataDir dir;
  MapGame game(dir.Path(), 1, social_test::RepoProfile());
  // A first launch starts in stage 1.
  ASSERT_TRUE(game.StepUntilInStage());
  game.WinCurrentStage(3);
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  EXPECT_EQ(SyncManager::CurrentGameState, SyncManager::DefCurrentGameState::Facebook);
  EXPECT_TRUE(FacebookManager::IsLoggedIn());
  EXPECT_EQ(WX_GamePlayDatas::MyFBID, "100001");
  auto* fb = FacebookManager::Find();
  ASSERT_NE(fb, nullptr);
  EXPECT_EQ(fb->Friends().size(), 6u);
  EXPECT_EQ(fb->MyName(), "Robin Quill");

  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  ASSERT_TRUE(tree && tree->FRIENDSINFO && tree->FRIENDSINFO->FRIENDSs);
  // The friends who play and the player, best first as the board ranks
  // them; the friend without the game is the one to invite.
  const auto& rows = *tree->FRIENDSINFO->FRIENDSs;
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const WX_FRIENDS& f) { return f.uid == "200006"; }), 0);
  ASSERT_TRUE(tree->INVITEINFO && tree->INVITEINFO->INVITEs);
  ASSERT_EQ(tree->INVITEINFO->INVITEs->size(), 1u);
  EXPECT_EQ(tree->INVITEINFO->INVITEs->front().uid, "200006");
  EXPECT_EQ(tree->INVITEINFO->INVITEs->front().first_name, "Fay Tumble");
  EXPECT_EQ(rows.front().fb_name, "Cy Dunmore");
  EXPECT_EQ(rows.front().game_level, "22");
  EXPECT_EQ(rows[1].fb_name, "Ann Marlow");
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const WX_FRIENDS& f) { return f.uid == "100001"; }), 1);
  for (std::size_t i = 1; i < rows.size(); ++i)
    EXPECT_GE(ParseLenient(rows[i - 1].game_level), ParseLenient(rows[i].game_level));
  EXPECT_EQ(tree->uid, "100001");
  // Stage 2's ranking: every friend past it, with their stars.
  const auto& second = (*tree->GAMEINFO->GAMEs)[1];
  ASSERT_TRUE(second.RANKINFO && second.RANKINFO->RANKs);
  ASSERT_EQ(second.RANKINFO->RANKs->size(), 4u);
  EXPECT_EQ(second.RANKINFO->RANKs->front().uid, "200001");
  EXPECT_EQ(second.RANKINFO->RANKs->front().star_point, "3");
  // The friends' asks of the day wait in the message center.
  ASSERT_TRUE(tree->MESSAGEINFO && tree->MESSAGEINFO->MESSAGEs);
  std::set<std::string> types;
  for (const auto& m : *tree->MESSAGEINFO->MESSAGEs) types.insert(m.type.value_or(""));
  for (const char* kind : {"request", "key_request", "booster_request", "coin"}) EXPECT_EQ(types.count(kind), 1u) << kind;
}

TEST(SocialMode, WithoutAProfileTheGameIsAGuestWithNoFriends) {
  TempDataDir dir;
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilInStage());
  EXPECT_EQ(SyncManager::CurrentGameState, SyncManager::DefCurrentGameState::Guest);
  EXPECT_FALSE(FacebookManager::IsLoggedIn());
  EXPECT_TRUE(FacebookManager::Find()->Friends().empty());
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  EXPECT_FALSE(tree->FRIENDSINFO && tree->FRIENDSINFO->FRIENDSs);
}

}  // namespace

namespace {

// Logged out and in again from the map: the game data comes anew from the
// local server, with the friends and the progress kept for that player.
TEST(SocialMode, ALoginFromTheMapBringsTheFriendsBackWithTheProgress) {
  TempDataDir dir;
  auto game = social_test::SettledMap(dir.Path(), social_test::RepoProfile());
  ASSERT_TRUE(game);
  auto* fb = FacebookManager::Find();
  fb->CallFBLogout();
  EXPECT_EQ(SyncManager::CurrentGameState, SyncManager::DefCurrentGameState::Guest);
  EXPECT_TRUE(fb->Friends().empty());

  fb->CallFBLogin();
  // The game data comes again and the map is built anew on it.
  ASSERT_TRUE(game->eng().StepUntil([] { return WebClient::Instance().PendingCount() == 0; }, 120));
  ASSERT_TRUE(game->StepUntilMapSettled());
  game->FinishQueue();
  EXPECT_TRUE(fb->isLogin);
  EXPECT_EQ(SyncManager::CurrentGameState, SyncManager::DefCurrentGameState::Facebook);
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  ASSERT_TRUE(tree->FRIENDSINFO && tree->FRIENDSINFO->FRIENDSs);
  EXPECT_EQ(tree->FRIENDSINFO->FRIENDSs->size(), 6u);  // the five and the player
  EXPECT_EQ(tree->uid, "100001");
  EXPECT_EQ(UserDataManager::Instance().GameLevel(), 5);
  game->eng().RunSeconds(1);
  EXPECT_TRUE(social_test::NothingWaits()) << WebClient::Instance().PendingCount();
}

// A player who has not granted the friend list is asked first; once granted
// the picker opens.
TEST(SocialMode, WithoutThePermissionsThePermissionPopupComesFirst) {
  TempDataDir dir;
  auto game = social_test::SettledMap(dir.Path(), social_test::WriteProfile(dir.Path(), 3, R"(, "permissions": false)"));
  ASSERT_TRUE(game);
  auto* shop = social_test::Find<PopUp_Heart>(PopUp_Heart::ObjectName);
  auto* permission = social_test::Find<Popup_Permission>(Popup_Permission::ObjectName);
  auto* picker = social_test::Find<WX_Popup_AskLives>(WX_Popup_AskLives::ObjectName);
  shop->ClickAskFriends();
  game->eng().RunSeconds(0.5f);
  EXPECT_TRUE(permission->IsOn());
  EXPECT_FALSE(picker->IsOpen());
  permission->ClickAddFriendsNowButton();
  EXPECT_FALSE(permission->IsOn());
  shop->ClickAskFriends();
  game->eng().RunSeconds(0.5f);
  EXPECT_TRUE(picker->IsOpen());
}

// The entry queue's invite entry meets the permission popup: once that
// popup closes, the queue goes on to the new chapter that the keys opened.
TEST(SocialMode, ThePermissionPopupOfTheEntryQueueLetsTheQueueGoOn) {
  TempDataDir dir;
  const auto profile = social_test::WriteProfile(dir.Path(), 3, R"(, "permissions": false)");
  {
    // At the first gate with all its star keys.
    MapGame first(dir.Path(), 1, profile);
    first.eng().Step(3);
    UserDataManager::Instance().SetGameLevel(11);
    for (int s = 1; s <= 10; ++s) WX_PreferenceManager::SetStarCount(s, 3);
    GamePlayDatasLink::Tree()->level_zone = "2";
    WX_PreferenceManager::SetCheckKeyBoxLock("-1");
    UserDataManager::Instance().Save();
    engine::PlayerPrefs::Save();
  }
  MapGame game(dir.Path(), 1, profile);
  ASSERT_TRUE(game.StepUntilMapSettled());
  // The daily spin and bonus first; the queue's closer knows no permission popup.
  game.FinishQueue();
  auto* permission = social_test::Find<Popup_Permission>(Popup_Permission::ObjectName);
  auto* newChapter = social_test::Find<Popup_NewStageUnlock>("Popup_NewStageUnlock");
  ASSERT_TRUE(permission->IsOn());
  EXPECT_FALSE(newChapter->IsShown());
  game.Tap(permission->Switch->FindChild("BT_Later"));
  game.eng().RunSeconds(0.6f);
  EXPECT_FALSE(permission->IsOn());
  EXPECT_TRUE(newChapter->IsShown()) << "the queue's next entry";
}

}  // namespace
