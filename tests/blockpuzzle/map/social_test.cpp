// The block map's social side through the whole game: logged in with the
// repo's profile the stage popup ranks the friends, the top-three popup
// names them with their pictures (a GIF by its first frame) and shows the
// player's own entry, and the settings popup logs out and in again, the map
// following; a guest gets none of it and a login that cannot happen says so.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ui/WX_NoticeBanner.h"
#include "blockpuzzle/BlockGame.h"
#include "blockpuzzle/records/BlockGuestAnswers.h"
#include "blockpuzzle/map/BlockMap.h"
#include "blockpuzzle/map/BlockSocial.h"
#include "blockpuzzle/flow/GameClearManager.h"
#include "blockpuzzle/flow/GamePlay.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/flow/BlockStagePopups.h"
#include "blockpuzzle/records/ZRPreferenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "platform/toolkit/Layout.h"
#include "platform/toolkit/ScrollArea.h"
#include "platform/toolkit/TextMesh.h"
#include "social/FacebookManager.h"
#include "social/SocialFixture.h"
#include "social/WX_PictureSprite.h"
#include "worldmap/friends/WorldMap_Friend_slot.h"

namespace {

using namespace blockpuzzle;
using block_test::BlockGame;

bool HasPicture(engine::Component* c) { return c->gameObject()->FindChild(WX_PictureSprite::Name) != nullptr; }

// Opens the stage popup of a node through a tap.
Popup_RankAndStage* OpenStage(BlockGame& game, int stage) {
  BlockWorldMap* map = BlockGame::Map();
  if (!map || !map->Node(stage)) return nullptr;
  game.eng().TapObject(map->Node(stage)->gameObject());
  game.eng().Step(2);
  return map->mPopup->Switch->activeSelf() ? map->mPopup : nullptr;
}

TEST(BlockSocial, FriendsAreRankedOnTheStagePopupAndTheTopThreeNamedWithTheirPictures) {
  TempDataDir data;
  const auto profile = social_test::RepoProfile();
  {
    // A first launch keeps a best score on stage 1 that beats every friend.
    BlockGame first(data.Path(), 0, {}, 1, profile);
    ZRPreferenceManager::SetStarCount(1, 3);
    engine::PlayerPrefs::SetInt("BlockGuestBest_1", 999999);
    engine::PlayerPrefs::Save();
  }
  BlockGame game(data.Path(), 0, {}, 1, profile);
  ASSERT_NE(BlockGame::Map(), nullptr);
  EXPECT_EQ(GamePlayDatas::MyFBID, "100001");
  ASSERT_TRUE(GamePlayDatas::GAMEINFOs && GamePlayDatas::GAMEINFOs->FRIENDSINFO);
  EXPECT_EQ(GamePlayDatas::GAMEINFOs->FRIENDSINFO->FRIENDSs.size(), 5u);
  auto* panel = engine::GameObject::Find("FriendInfoPanel")->GetComponent<FriendInfoPanel>();
  EXPECT_EQ(panel->SetFriendsInfo(), 3);

  // Stage 1: the player first, then the four friends who reached it, best first.
  const std::vector<RANK>* ranks = StageRanks(1);
  ASSERT_TRUE(ranks);
  ASSERT_EQ(ranks->size(), 5u);
  for (std::size_t i = 0; i < ranks->size(); ++i) {
    EXPECT_EQ((*ranks)[i].rank, std::to_string(i + 1));
    if (i > 0) {
      EXPECT_GE(std::stod(*(*ranks)[i - 1].best_score), std::stod(*(*ranks)[i].best_score));
    }
  }
  EXPECT_EQ((*ranks)[0].uid, "100001");
  EXPECT_EQ(BlockGame::Map()->Node(1)->starCount, 3);

  Popup_RankAndStage* popup = OpenStage(game, 1);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->BT_Rank->activeSelf());
  ASSERT_EQ(popup->Content->Count(), 5);
  social_test::StepUntilPicturesDecoded(game.eng());
  // Each row's picture came, Bo Kettle's by its GIF's first frame; Dee
  // Pollard has none and keeps the face.
  for (int i = 0; i < 5; ++i) {
    auto* row = popup->Content->ItemAt(i)->GetComponent<WorldMap_Friend_slot>();
    EXPECT_EQ(row->uid, (*ranks)[i].uid);
    EXPECT_EQ(row->Label_Ranking_no->text(), std::to_string(i + 1));
    EXPECT_EQ(row->Picture() != nullptr, row->uid != "200004") << row->uid;
  }

  game.eng().TapObject(popup->BT_Rank);
  social_test::StepUntilPicturesDecoded(game.eng());
  game.eng().Step(8);
  Popup_Rank* top = popup->mPopup_Rank;
  ASSERT_TRUE(top->Switch->activeSelf());
  for (int k = 1; k <= 3; ++k) {
    Friend_Item_X* row = top->Row(k);
    ASSERT_TRUE(row->gameObject()->activeSelf()) << k;
    EXPECT_EQ(row->uid, (*ranks)[k - 1].uid) << k;
    EXPECT_EQ(row->Label_Score->text(), *(*ranks)[k - 1].best_score) << k;
    EXPECT_NE(row->Label_Name->text(), "Loading..") << k;
  }
  EXPECT_EQ(top->Row(1)->Label_Name->text(), "Robin Quill");
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(HasPicture(top->Row(k)), top->Row(k)->uid != "200004") << k;
  WorldMap_Slot_UserInfo* mine = top->mMySlot;
  ASSERT_TRUE(mine->gameObject()->activeSelf());
  EXPECT_EQ(mine->txt_ranking->text(), "1");
  EXPECT_EQ(mine->txt_score->text(), "999999");
  EXPECT_EQ(mine->txt_name->text(), "Robin Quill");
  EXPECT_TRUE(HasPicture(mine));
  EXPECT_FALSE(mine->bg_friendFace->activeSelf());

  // Stage 2, which the player has not played: no own entry; closing the
  // stage popup takes its rows.
  top->ClosePopup();
  popup->ReturnWorldMap();
  game.eng().Step(2);
  EXPECT_EQ(popup->Content->Count(), 0);
  popup = OpenStage(game, 2);
  ASSERT_TRUE(popup);
  popup->OpenRank();
  game.eng().Step(2);
  EXPECT_FALSE(top->mMySlot->gameObject()->activeSelf());
  EXPECT_NE(top->Row(1)->uid, "100001");

  // A clear of stage 2 with the best score ranks the player first there.
  ASSERT_EQ(BlockGuestAnswers::GameEnd("2", "success", "999999").result, "success");
  ranks = StageRanks(2);
  ASSERT_TRUE(ranks && !ranks->empty());
  EXPECT_EQ((*ranks)[0].uid, "100001");
  for (std::size_t i = 0; i < ranks->size(); ++i) EXPECT_EQ((*ranks)[i].rank, std::to_string(i + 1));
}

TEST(BlockSocial, AGuestHasNoRankingAndALoginWithoutAProfileSaysSo) {
  TempDataDir data;
  BlockGame game(data.Path(), 0);
  ASSERT_NE(BlockGame::Map(), nullptr);
  EXPECT_EQ(GamePlayDatas::MyFBID, "");
  EXPECT_FALSE(GamePlayDatas::GAMEINFOs->FRIENDSINFO);
  EXPECT_EQ(engine::GameObject::Find("FriendInfoPanel")->GetComponent<FriendInfoPanel>()->SetFriendsInfo(), 0);
  Popup_RankAndStage* popup = OpenStage(game, 1);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->BT_Rank->activeSelf());
  EXPECT_FALSE(popup->Panel_Scroll->gameObject()->activeInHierarchy());
  EXPECT_EQ(popup->Content->Count(), 0);
  popup->ReturnWorldMap();

  game.TapObject("BT_Setting");
  SettingPopUp* settings = BlockGame::Map()->mSettings;
  ASSERT_TRUE(settings->Img->activeSelf());
  engine::GameObject* login = settings->Img->FindChild("BT_Login");
  engine::GameObject* logout = settings->Img->FindChild("BT_LogOut");
  EXPECT_TRUE(login->activeSelf());
  EXPECT_FALSE(logout->activeSelf());
  game.TapObject("BT_Login");
  game.eng().Step(40);
  auto* banner = engine::GameObject::Find(WX_NoticeBanner::ObjectName)->GetComponent<WX_NoticeBanner>();
  EXPECT_NE(banner->Shown().find("guest"), std::string::npos) << banner->Shown();
  EXPECT_FALSE(FacebookManager::IsLoggedIn());
  EXPECT_EQ(GamePlayDatas::MyFBID, "");
}

TEST(BlockSocial, TheSettingsPopupLogsOutAndInAndTheMapFollows) {
  TempDataDir data;
  BlockGame game(data.Path(), 0, {}, 1, social_test::RepoProfile());
  ASSERT_NE(BlockGame::Map(), nullptr);
  // The settings popup shows the one button of the login state; tap it.
  auto settingsButton = [&](const std::string& name) {
    game.TapObject("BT_Setting");
    SettingPopUp* settings = BlockGame::Map()->mSettings;
    EXPECT_TRUE(settings->Img->FindChild(name)->activeSelf()) << name;
    EXPECT_FALSE(settings->Img->FindChild(name == "BT_Login" ? "BT_LogOut" : "BT_Login")->activeSelf()) << name;
    game.TapObject(name.c_str());
  };
  auto mapAgain = [&] {
    game.eng().Step(2);
    return game.eng().StepUntil([] { return BlockGame::Map() && !BlockGame::Map()->mSettings->Img->activeSelf(); },
                                300);
  };
  settingsButton("BT_LogOut");
  ASSERT_TRUE(mapAgain());
  EXPECT_FALSE(FacebookManager::IsLoggedIn());
  EXPECT_EQ(GamePlayDatas::MyFBID, "");
  EXPECT_FALSE(GamePlayDatas::GAMEINFOs->FRIENDSINFO);
  Popup_RankAndStage* popup = OpenStage(game, 1);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->BT_Rank->activeSelf());
  popup->ReturnWorldMap();

  settingsButton("BT_Login");
  ASSERT_TRUE(mapAgain());
  EXPECT_TRUE(FacebookManager::IsLoggedIn());
  EXPECT_EQ(GamePlayDatas::MyFBID, "100001");
  ASSERT_TRUE(GamePlayDatas::GAMEINFOs->FRIENDSINFO);
  popup = OpenStage(game, 1);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->BT_Rank->activeSelf());
  EXPECT_EQ(popup->Content->Count(), 4);
}

// The stage's clear and failed popups show its friend ranking in social
// play, the player's new best among the friends; a guest's show none.
TEST(BlockSocial, TheClearAndFailedPopupsRankTheStagesFriends) {
  struct Case {
    const char* what;
    bool social, win;
  };
  for (const Case c : {Case{"social clear", true, true}, Case{"social loss", true, false},
                       Case{"guest clear", false, true}}) {
    TempDataDir data;
    BlockGame game(
        data.Path(), 1,
        [c](ZESTREL& tree) {
          if (!c.win) tree.GAMEINFO->GAMEs[0].clearScore = "150000";
        },
        1, c.social ? social_test::RepoProfile() : std::filesystem::path{});
    GamePlay* stage = BlockGame::Stage();
    ASSERT_TRUE(stage && game.WaitStarted()) << c.what;
    game.PlayToEnd(false);
    ASSERT_EQ(stage->mGameClearManager->ended, c.win ? GameClearManager::End::Clear : GameClearManager::End::Over)
        << c.what;
    if (!c.win && stage->mFailed02->Img_Background->activeSelf()) {
      game.eng().TapObject(stage->mFailed02->Img_Background->FindChild("BT_NoThanks"));
      game.eng().Step(2);
    }
    engine::GameObject* popup = c.win ? stage->mLevelClear->Switch : stage->mLevelFailed->Switch;
    ASSERT_TRUE(game.eng().StepUntil([&] { return popup->activeSelf(); }, 400)) << c.what;
    BlockRankStrip* strip = c.win ? stage->mLevelClear->mWorldMap_Panel_TopFriendRankBoard
                                  : stage->mLevelFailed->mWorldMap_Panel_TopFriendRankBoard;
    EXPECT_EQ(strip->gameObject()->activeInHierarchy(), c.social) << c.what;
    const std::vector<RANK>* ranks = StageRanks(1);
    EXPECT_EQ(strip->Content->Count(), c.social && ranks ? int(ranks->size()) : 0) << c.what;
    if (c.social && c.win) {
      EXPECT_TRUE(std::any_of(ranks->begin(), ranks->end(), [](const RANK& r) { return r.uid == "100001"; }))
          << "the player's own row after a clear";
    }
  }
}

// The user slot alone: its send mark, a send kept for the day, and the face
// that stays while no picture comes.
TEST(BlockSocial, TheUserSlotMarksASendOnceADayAndKeepsItsFaceWithoutAPicture) {
  TempDataDir data;
  engine::test::HeadlessEngine eng;
  engine::PlayerPrefs::DeleteAll();
  auto* slot = WorldMap_Slot_UserInfo::Make(engine::GameObject::Create("Root"), "Slot", {}, true);
  eng.Start();
  slot->SetDatas("4", "1200", "300099");
  eng.Step(5);
  EXPECT_EQ(slot->txt_ranking->text(), "4");
  EXPECT_EQ(slot->txt_score->text(), "1200");
  EXPECT_EQ(slot->txt_name->text(), "Loading..");
  EXPECT_TRUE(slot->bg_friendFace->activeSelf());
  EXPECT_FALSE(HasPicture(slot));
  EXPECT_TRUE(slot->Icn_plus->activeSelf());
  EXPECT_FALSE(slot->Icn_check->activeSelf());

  slot->SendHeart();
  const std::string kept = engine::PlayerPrefs::GetString("CheckSendHeart_300099", "");
  EXPECT_FALSE(kept.empty());
  eng.RunSeconds(2);
  slot->SendHeart();
  EXPECT_EQ(engine::PlayerPrefs::GetString("CheckSendHeart_300099", ""), kept);
  EXPECT_TRUE(slot->Icn_check->activeSelf());
  EXPECT_FALSE(slot->Icn_plus->activeSelf());
  // Another slot of the same player shows the send at once.
  auto* other = WorldMap_Slot_UserInfo::Make(engine::GameObject::Create("Root2"), "Slot", {}, true);
  other->SetDatas("4", "1200", "300099");
  EXPECT_TRUE(other->Icn_check->activeSelf());
}

}  // namespace
