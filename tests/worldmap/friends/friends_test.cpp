// Friends on the map in the whole game: the board at the bottom with the
// profile's friends and their pictures, the stage popup's ranking with the
// stand-ins and the player's pinned row, a life sent from a row, the
// navigator's faces, and what a guest gets from the same buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/ui/WX_NoticeBanner.h"
#include "app/records/WOBBLIX.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/core/draw/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/input/Input.h"
#include "platform/core/LogCapture.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "platform/toolkit/Sprite.h"
#include "protocol/LocalServer.h"
#include "social/FriendImageFrame.h"
#include "social/WX_FriendNameCheck_Item.h"
#include "social/WX_FriendPicker.h"
#include "social/SocialFixture.h"
#include "social/WX_Popup_MessageCenter.h"
#include "social/WX_PictureSprite.h"
#include "stage/boosters/WX_BT_Itm_question.h"
#include "worldmap/MapGame.h"
#include "worldmap/gates/KeyboxManager.h"
#include "worldmap/friends/WX_Bottom_Friend.h"
#include "worldmap/gates/WX_GatePopups.h"
#include "worldmap/friends/WX_MapSocialButtons.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"
#include "worldmap/friends/WX_RankingRules.h"
#include "worldmap/map/WX_WorldMap.h"
#include "worldmap/friends/WX_WorldMap_Ranking_Board.h"
#include "worldmap/map/WorldMapNavigator.h"
#include "worldmap/friends/WorldMap_Friend_slot.h"

namespace {
namespace fs = std::filesystem;
using engine::GameObject;

std::vector<WorldMap_Friend_slot*> Rows(const engine::ComponentRef<engine::ListLayout>& list) {
  std::vector<WorldMap_Friend_slot*> rows;
  if (!list) return rows;
  for (int i = 0; i < list->Count(); ++i)
    if (auto* go = list->ItemAt(i))
      if (auto* r = go->GetComponent<WorldMap_Friend_slot>()) rows.push_back(r);
  return rows;
}

std::string Text(const engine::ComponentRef<engine::TextMesh>& t) { return t ? t->text() : ""; }

// The board's row of the tree's friend at `index` (or of `uid`), scrolled
// into view: the board makes rows only for what shows.
WorldMap_Friend_slot* BoardRow(WX_WorldMap_Ranking_Board* board, int index) {
  board->Panel_Scroll->JumpToDataIndex(index);
  auto* go = board->Panel_Scroll->CellViewAt(index);
  return go ? go->GetComponent<WorldMap_Friend_slot>() : nullptr;
}
WorldMap_Friend_slot* BoardRow(WX_WorldMap_Ranking_Board* board, const std::string& uid) {
  const auto& friends = *GamePlayDatasLink::Tree()->FRIENDSINFO->FRIENDSs;
  for (std::size_t i = 0; i < friends.size(); ++i)
    if (friends[i].uid == uid) return BoardRow(board, static_cast<int>(i));
  return nullptr;
}

bool Shown(const engine::ObjectRef& o) { return o && o->activeInHierarchy(); }

bool CoverUp() {
  auto* m = WX_SceneManager::FindInstance();
  return m && m->UI_Loading && m->UI_Loading->activeSelf();
}

// A first launch starts in stage 1: cleared with these stars, back on the map.
void ClearFirstStage(MapGame& game, int stars) {
  ASSERT_TRUE(game.StepUntilInStage());
  game.WinCurrentStage(stars);
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
}

// Screens drawn from here on, saved into the build folder ("friends_shots").
void DrawScreens() {
  auto renderer = engine::BackendRenderer::Create({});
  ASSERT_TRUE(renderer);
  engine::Engine::SetRenderer(std::move(renderer));
  fs::create_directories(fs::current_path() / "friends_shots");
}
void Shot(MapGame& game, const std::string& name) {
  engine::Engine::MarkDirty();
  game.eng().Step();
  EXPECT_TRUE(engine::Engine::SaveScreenshot(fs::current_path() / "friends_shots" / (name + ".png"))) << name;
}

// A player of the repository's profile who has cleared stage 1 with three
// stars, back on the map.
struct SocialMap : ::testing::Test {
  TempDataDir dir;
  std::unique_ptr<MapGame> game;
  void SetUp() override {
    game = std::make_unique<MapGame>(dir.Path(), 1, social_test::RepoProfile());
    ClearFirstStage(*game, 3);
    game->eng().RunSeconds(1);
  }
  WX_WorldMap* map() { return MapGame::Map(); }
};

TEST_F(SocialMap, TheBoardRanksTheFriendsAndShowsTheirPictures) {
  auto* board = map()->mWX_WorldMap_Ranking_Board.get();
  ASSERT_TRUE(board && board->gameObject()->activeInHierarchy());
  EXPECT_FALSE(Shown(map()->Slot_ConnectFacebookScript->Slot)) << "no connect slot for a logged-in player";
  ASSERT_EQ(board->RowCount(), 6) << "five friends and the player";
  EXPECT_LE(board->ShownRows().size(), 6u);
  // Cy (22) Ann (14) Bo (6) Dee (3), then Eli and the player as the login
  // found them, both at level 1 without stars: one rank for the two.
  const std::vector<std::string> names = {"Cy", "Ann", "Bo", "Dee", "Eli", "Robin"};
  const std::vector<std::string> ranks = {"1", "2", "3", "4", "5", "5"};
  int waiting = 0;
  for (int i = 0; i < 6; ++i) {
    auto* row = BoardRow(board, i);
    ASSERT_TRUE(row) << i;
    EXPECT_EQ(Text(row->Label_Name), names[i]);
    EXPECT_EQ(Text(row->Label_Ranking_no), ranks[i]);
    if (i == 5) {
      EXPECT_EQ(row->gameObject()->name(), "FriendItem_100001");
      EXPECT_EQ(row->Frame->spriteName(), "frame_user");
      EXPECT_FALSE(Shown(row->IMG_sendLife)) << "no life for oneself";
      continue;
    }
    EXPECT_EQ(row->Frame->spriteName(), "frame_friend");
    // A friend shows their coin bonus while it waits, their life button otherwise.
    const bool bonus = Shown(row->IMG_sendCoin);
    EXPECT_NE(bonus, Shown(row->IMG_sendLife)) << names[i];
    waiting += bonus;
  }
  EXPECT_GE(waiting, 2) << "half the friends' bonuses wait on a day";
  EXPECT_LE(waiting, 3);
  // Pictures from the profile, PNG and GIF, as each row comes into view;
  // Dee and Eli keep the face.
  for (int i = 0; i < 6; ++i) {
    auto* row = BoardRow(board, i);
    game->eng().Step(2);
    const bool picture = i != 3 && i != 4;
    EXPECT_EQ(row->Picture() != nullptr, picture) << names[i];
    EXPECT_NE(row->Friend_face->gameObject()->activeSelf(), picture) << names[i];
  }
  board->Panel_Scroll->JumpToDataIndex(0);
  EXPECT_TRUE(fs::exists(dir.Path() / "__200002")) << "the GIF went into the cache";
  EXPECT_TRUE(GameObject::Find("SmallMyPicture")->FindChild(WX_PictureSprite::Name)) << "the player's own face";

  // The board slides up; a second tap while it moves is ignored.
  auto* rankBoard = engine::GameObject::Find("RankBoard")->GetComponent<RankBoard>();
  ASSERT_FALSE(rankBoard->isBoardShow);
  const float hidden = rankBoard->MovingSlide->localPosition().y;
  game->Tap(GameObject::Find("Board_Tab"));
  game->Tap(GameObject::Find("Board_Tab"));
  game->eng().RunSeconds(0.6f);
  EXPECT_TRUE(rankBoard->isBoardShow);
  EXPECT_FLOAT_EQ(rankBoard->MovingSlide->localPosition().y, hidden + 130);

  // The board's invite button opens the invite picker: the friends without
  // the game, whom SEND reaches.
  game->Tap(GameObject::Find("WorldMap_Invite_btn"));
  game->eng().RunSeconds(1);
  auto* invite = GameObject::Find(WX_Popup_InviteFriends::ObjectName)->GetComponent<WX_Popup_InviteFriends>();
  ASSERT_TRUE(invite->IsOpen());
  const auto inviteRows = invite->Rows(WX_FriendPicker::FListType::AllFriends);
  ASSERT_EQ(inviteRows.size(), 1u);
  EXPECT_EQ(inviteRows[0]->GetComponent<WX_FriendNameCheck_Item_B>()->name_A, "Fay Tumble");
  engine::test::LogCapture log;
  game->Tap(invite->btn_play.get());
  game->eng().RunSeconds(1);
  EXPECT_TRUE(log.Contains("an invite reached 1 friends"));
  EXPECT_FALSE(invite->IsOpen());
  EXPECT_FALSE(CoverUp());
}

// The server lets some friends' bonuses wait; each is collected once.
TEST_F(SocialMap, AFriendsCoinBonusIsCollectedOnceAndALifeGoesBack) {
  std::vector<std::string> waiting;
  for (const auto& f : *GamePlayDatasLink::Tree()->FRIENDSINFO->FRIENDSs)
    if (f.waiting == "0") waiting.push_back(*f.uid);
  ASSERT_GE(waiting.size(), 2u);
  waiting.resize(2);
  // The second one already got a life today.
  WX_PreferenceManager::SetSendHeart(waiting[1]);
  auto* board = map()->mWX_WorldMap_Ranking_Board.get();
  board->ResetFriend();
  game->eng().RunSeconds(1);
  auto row = [&](const std::string& uid) {
    auto* r = BoardRow(board, uid);
    game->eng().Step();
    return r;
  };
  auto& user = UserDataManager::Instance();
  for (const auto& uid : waiting) {
    auto* r = row(uid);
    ASSERT_TRUE(r);
    EXPECT_TRUE(Shown(r->IMG_sendCoin)) << uid;
    EXPECT_FALSE(Shown(r->IMG_sendLife)) << uid;
    const int coins = user.Coin();
    game->Tap(r->IMG_sendCoin.get());
    game->eng().RunSeconds(1);
    EXPECT_EQ(user.Coin(), coins + LocalServer::FriendBonusCoins) << uid;
    EXPECT_FALSE(Shown(r->IMG_sendCoin)) << uid;
    EXPECT_TRUE(Shown(r->IMG_sendLife)) << uid;
    EXPECT_TRUE(WX_PreferenceManager::CheckSendHeart(uid)) << uid << ": a life went out, or had today";
    EXPECT_TRUE(Shown(r->Img_LifeCheck)) << uid;
    EXPECT_FALSE(CoverUp()) << uid;
  }
  auto stillWaiting = [&] {
    int n = 0;
    for (const auto& f : *GamePlayDatasLink::Tree()->FRIENDSINFO->FRIENDSs)
      n += (f.uid == waiting[0] || f.uid == waiting[1]) && f.waiting != "-1";
    return n;
  };
  EXPECT_EQ(stillWaiting(), 0);
  // The server remembers: the same day after a restart nothing waits from them.
  UserDataManager::Instance().Save();
  game.reset();
  game = std::make_unique<MapGame>(dir.Path(), 1, social_test::RepoProfile());
  ASSERT_TRUE(game->StepUntilMapSettled());
  EXPECT_EQ(stillWaiting(), 0) << "the same day after a restart";
}

TEST_F(SocialMap, TheStagePopupRanksTheStageWithTheStandInsAndPinsThePlayer) {
  game->TapNode(1);
  game->eng().RunSeconds(1);
  auto* popup = MapGame::Popup();
  ASSERT_TRUE(popup->IsOpen());
  auto* list = popup->mWX_Bottom_Friend.get();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->viewType, WX_Bottom_Friend::OwnRowPinned);
  EXPECT_FALSE(Shown(list->SmallLoader));
  const WX_GAME& stage = (*WX_GamePlayDatas::GAMEINFOs->GAMEINFO->GAMEs)[0];
  const auto expected = WX_RankingRules::StageList(*stage.RANKINFO->RANKs, 1);
  auto rows = Rows(list->Content);
  ASSERT_EQ(rows.size() + 1, expected.size());
  std::size_t r = 0;
  for (const auto& e : expected) {
    if (e.uid == WX_GamePlayDatas::MyFBID) {
      auto* mine = list->cpyMyItem.get();
      ASSERT_TRUE(mine && mine->gameObject()->activeInHierarchy());
      EXPECT_EQ(Text(mine->Label_Ranking_no), *e.rank);
      EXPECT_EQ(Text(mine->Label_FriendScore), *e.best_score);
      continue;
    }
    EXPECT_EQ(rows[r]->uid, *e.uid);
    EXPECT_EQ(Text(rows[r]->Label_Ranking_no), *e.rank);
    EXPECT_EQ(Text(rows[r]->Label_FriendScore), *e.best_score);
    ++r;
  }
  // A stand-in: our own face, scaled down, no picture asked.
  for (auto* row : rows) {
    if (row->uid != "AI_2") continue;
    {
      EXPECT_EQ(row->Friend_face->spriteName(), "dummyFriend002");
      EXPECT_FLOAT_EQ(row->Friend_face->gameObject()->localScale().x, 0.78f);
      EXPECT_EQ(Text(row->Label_Name), WX_RankingRules::DummyName("AI_2"));
    }
  }

  // A life to a friend of the ranking: the server's answer marks it sent,
  // takes the cover down and has the board rebuild.
  // One whose coin bonus does not wait, so the board shows their life mark.
  auto waits = [](const std::string& uid) {
    for (const auto& f : *GamePlayDatasLink::Tree()->FRIENDSINFO->FRIENDSs)
      if (f.uid == uid) return f.waiting == "0";
    return false;
  };
  WorldMap_Friend_slot* friendRow = nullptr;
  std::size_t at = 0;
  for (std::size_t i = 0; i < rows.size() && !friendRow; ++i)
    if (!WX_RankingRules::IsDummy(rows[i]->uid) && !waits(rows[i]->uid)) friendRow = rows[at = i];
  ASSERT_TRUE(friendRow);
  // Scrolled into view: a row out of the list's clip takes no tap.
  auto* scroll = list->Panel_Scroll.get();
  scroll->ScrollTo(std::min(scroll->MaxPosition(), at * WX_Bottom_Friend::ItemLength));
  game->eng().Step(2);
  const std::string uid = friendRow->uid;
  game->Tap(friendRow->BT_Life.get());
  game->eng().RunSeconds(1);
  EXPECT_TRUE(WX_PreferenceManager::CheckSendHeart(uid));
  EXPECT_TRUE(Shown(friendRow->Img_LifeCheck));
  EXPECT_FALSE(Shown(friendRow->BT_Life));
  EXPECT_FALSE(CoverUp());
  // A stand-in's life button invites friends instead.
  scroll->ScrollTo(0);
  game->eng().Step(2);
  for (auto* row : rows)
    if (row->uid == "AI_1") game->Tap(row->BT_Life.get());
  game->eng().RunSeconds(1);
  auto* invite = GameObject::Find(WX_Popup_InviteFriends::ObjectName)->GetComponent<WX_Popup_InviteFriends>();
  EXPECT_TRUE(invite->IsOpen());
  invite->ClosePopup();
  game->eng().RunSeconds(1);
  game->Tap(GameObject::Find("BT_Close"));
  game->eng().RunSeconds(1);
  auto* boardRow = BoardRow(map()->mWX_WorldMap_Ranking_Board.get(), uid);
  ASSERT_TRUE(boardRow);
  EXPECT_TRUE(Shown(boardRow->Img_LifeCheck)) << "the rebuilt board knows the life was sent";
}

// The ranking's arrow slides the list out of the popup's box and back; out
// of the box its rows are out of sight and out of reach.
TEST_F(SocialMap, TheRankingsArrowSlidesTheListAwayAndBack) {
  game->TapNode(1);
  game->eng().RunSeconds(1);
  auto* list = MapGame::Popup()->mWX_Bottom_Friend.get();
  ASSERT_TRUE(list && list->isOpen);
  auto* arrow = list->btn_scroll.get();
  ASSERT_TRUE(arrow && arrow->activeInHierarchy());
  auto* firstRow = list->Content->ItemAt(0);
  ASSERT_TRUE(firstRow);
  auto* life = firstRow->GetComponent<WorldMap_Friend_slot>()->BT_Life.get();
  game->Tap(arrow);
  game->eng().RunSeconds(WX_Bottom_Friend::SlideSeconds + 0.1f);
  EXPECT_FALSE(list->isOpen);
  EXPECT_EQ(list->gameObject()->localPosition(), list->ClosedPos);
  EXPECT_TRUE(arrow->GetComponent<engine::Sprite>()->flipY()) << "pointing back";
  auto* picked = engine::Input::Pick({life->position().x, life->position().y});
  EXPECT_TRUE(!picked || picked->gameObject() != life) << "a row slid out of the box takes no tap";
  game->Tap(arrow);
  game->eng().RunSeconds(WX_Bottom_Friend::SlideSeconds + 0.1f);
  EXPECT_TRUE(list->isOpen);
  EXPECT_EQ(list->gameObject()->localPosition(), list->OpenPos);
  EXPECT_FALSE(arrow->GetComponent<engine::Sprite>()->flipY());
}

TEST_F(SocialMap, ALowerRowNeverLowersTheStarsAndAPlayMovesThePlayersScore) {
  auto& stage = (*WX_GamePlayDatas::GAMEINFOs->GAMEINFO->GAMEs)[0];
  for (auto& row : *stage.RANKINFO->RANKs)
    if (row.uid == WX_GamePlayDatas::MyFBID) row.star_point = "1";
  ASSERT_EQ(WX_PreferenceManager::GetStarCount(1), 3);
  game->TapNode(2);
  game->eng().RunSeconds(0.5f);
  game->Tap(GameObject::Find("BT_Play"));
  ASSERT_TRUE(game->StepUntilInStage());
  game->WinCurrentStage(1);
  ASSERT_TRUE(game->StepUntilMapSettled());
  game->FinishQueue();
  EXPECT_EQ(WX_PreferenceManager::GetStarCount(1), 3) << "the map keeps the best stars";
  const auto& two = (*WX_GamePlayDatas::GAMEINFOs->GAMEINFO->GAMEs)[1];
  int mine = 0;
  for (const auto& row : *two.RANKINFO->RANKs) {
    if (row.uid != WX_GamePlayDatas::MyFBID) continue;
    {
      ++mine;
      EXPECT_EQ(row.star_point, "1");
      EXPECT_TRUE(row.best_score && *row.best_score != "0");
    }
  }
  EXPECT_EQ(mine, 1) << "one row of the player, the friends' rows kept";

  // A restart brings the player's real best score back, not one made up from the stars.
  auto best = [] {
    for (const auto& row : *(*WX_GamePlayDatas::GAMEINFOs->GAMEINFO->GAMEs)[1].RANKINFO->RANKs)
      if (row.uid == WX_GamePlayDatas::MyFBID) return row.best_score.value_or("");
    return std::string("none");
  };
  const std::string played = best();
  game.reset();
  game = std::make_unique<MapGame>(dir.Path(), 1, social_test::RepoProfile());
  ASSERT_TRUE(game->StepUntilMapSettled());
  EXPECT_EQ(best(), played);
}

TEST_F(SocialMap, TheNavigatorShowsTheFacesOfTheFriendsInEachChapter) {
  auto* list = map()->mNavigatorList.get();
  ASSERT_TRUE(list);
  // Chapter 2 holds Ann (14); chapter 1 Bo, Dee and Eli; chapter 3 Cy.
  auto pictures = [&](int chapter) {
    int n = 0;
    if (auto* b = list->Button(chapter))
      for (auto* c : b->FriendsInfoSet->children()) n += c->name() == "FriendImage";
    return n;
  };
  EXPECT_EQ(list->Button(2)->FriendCount(), 1);
  EXPECT_EQ(pictures(2), 1);
  EXPECT_EQ(list->Button(1)->FriendCount(), 3) << "the player is no friend of their own";
  EXPECT_EQ(pictures(1), 1) << "Bo's GIF; Dee and Eli have none";
}

TEST_F(SocialMap, FriendHelpShowsTheSupportersFace) {
  // Friends last seen a week or more ago help, oldest first: Eli has no
  // picture, so he is marked as having helped and Cy comes next.
  engine::PlayerPrefs::SetString("SupportMagicJubbet200005", "Use");
  game->TapNode(2);
  game->eng().RunSeconds(0.5f);
  game->Tap(GameObject::Find("BT_Play"));
  ASSERT_TRUE(game->StepUntilInStage());
  game->eng().Step(3);
  EXPECT_EQ(WX_BT_Itm_question::supportUid, "200003");
  auto* q = GameObject::Find(WX_BT_Itm_question::Name)->GetComponent<WX_BT_Itm_question>();
  ASSERT_TRUE(q && q->BT_Itm_question);
  EXPECT_TRUE(q->BT_Itm_question->FindChild(WX_PictureSprite::Name)) << "Cy's picture on the button";
}

TEST_F(SocialMap, MessageRowsShowTheSendersPictures) {
  game->Tap(GameObject::Find("BT_messageCenter"));
  game->eng().RunSeconds(1.5f);
  auto frames = GameObject::FindObjectsOfType<FriendImageFrame>();
  ASSERT_FALSE(frames.empty());
  int pictures = 0;
  for (auto* f : frames) {
    const bool picture = f->gameObject()->FindChild(WX_PictureSprite::Name) != nullptr;
    EXPECT_NE(picture, f->Frame_friend->activeSelf()) << "the frame shows exactly while there is no picture";
    pictures += picture;
  }
  EXPECT_GT(pictures, 0) << "senders of the profile with a picture";
}

// A player of the profile waiting at gate 1 with the first star key, a
// friend's key and a free key recorded at the gate.
TEST(SocialGate, TheFriendsWhoSentKeysShowOnTheirSlots) {
  TempDataDir dir;
  {
    MapGame game(dir.Path(), 1, social_test::RepoProfile());
    game.eng().Step(3);
    auto& user = UserDataManager::Instance();
    user.SetGameLevel(11);
    for (int s = 1; s <= 10; ++s) WX_PreferenceManager::SetStarCount(s, 1);  // the first star key only
    GamePlayDatasLink::Tree()->level_zone = "2";
    WX_PreferenceManager::SetCheckKeyBoxLock("-1");
    user.Save();
    engine::PlayerPrefs::Save();
  }
  MapGame game(dir.Path(), 1, social_test::RepoProfile());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  WX_TBOX& gate = GamePlayDatasLink::Tree()->TBOXINFO->TBOXs->front();
  ASSERT_EQ(gate.opened, "false");
  gate.KEYSENDERs.emplace().SENDERs.emplace();
  for (const char* uid : {"200001", "-1"}) gate.KEYSENDERs->SENDERs->push_back(WX_SENDER{uid});
  auto* unlock = WX_LockedManager::Instance()->mWX_Popup_UnlockNextStage;
  KeyboxManager::Instance()->CheckView();
  unlock->SetViewsContents();
  game.eng().Step(3);
  auto* lock = WX_LockedManager::Instance();
  ASSERT_TRUE(lock->isShowKey_1 && lock->isShowKey_2 && lock->isShowKey_3);
  // Every slot is filled; the two senders' keys are the last two, Ann's the second.
  EXPECT_FALSE(unlock->Friend01->FindChild(WX_PictureSprite::Name)) << "a key of stars shows no face";
  EXPECT_TRUE(unlock->Friend02->FindChild(WX_PictureSprite::Name)) << "Ann's face";
  EXPECT_FALSE(unlock->Friend_face02_dis->activeSelf());
  EXPECT_FALSE(unlock->Friend03->FindChild(WX_PictureSprite::Name)) << "a free key is nobody's";

  if (!std::getenv("WOBBLIX_FRIEND_SHOTS")) return;
  DrawScreens();
  unlock->ShowPopup(nullptr);
  game.eng().RunSeconds(1);
  Shot(game, "social_gate");
}

TEST(GuestMap, EverySocialButtonSaysSoAndLeavesNoCover) {
  TempDataDir dir;
  MapGame game(dir.Path());
  ClearFirstStage(game, 2);
  auto* map = MapGame::Map();
  EXPECT_FALSE(map->mWX_WorldMap_Ranking_Board->gameObject()->activeInHierarchy());
  EXPECT_FALSE(GameObject::Find("SmallMyPicture")->FindChild(WX_PictureSprite::Name)) << "a guest asks for no face";
  auto* slot = map->Slot_ConnectFacebookScript.get();
  ASSERT_TRUE(slot && Shown(slot->Slot));
  EXPECT_FALSE(slot->RankBoard->activeSelf());
  // The login finds no profile: the map's box says so, until its button.
  auto press = [&](GameObject* button) {
    game.Tap(button);
    game.eng().RunSeconds(1);
    EXPECT_FALSE(CoverUp()) << button->name();
    auto* failed = GameObject::Find("FacebookLogin_Fail_PopUp");
    ASSERT_TRUE(failed && failed->activeInHierarchy()) << button->name();
    game.Tap(failed->FindChild("BT_OK"));
    EXPECT_FALSE(failed->activeSelf()) << button->name();
  };
  press(slot->gameObject());

  game.TapNode(1);
  game.eng().RunSeconds(1);
  auto* list = map->mWX_Bottom_Friend.get();
  EXPECT_EQ(list->RowCount(), 0);
  EXPECT_FALSE(list->gameObject()->activeInHierarchy()) << "no loader waiting for an answer that never comes";
  auto* slot2 = map->Slot_ConnectFacebookScript2.get();
  ASSERT_TRUE(Shown(slot2->Slot));
  press(slot2->gameObject());
}

// What the player sees, rendered into the build folder ("friends_shots").
TEST(FriendScreens, TheBoardTheRankingAndTheGuestSlotRender) {
  engine::test::LogCapture log;
  auto shots = [](MapGame& game, const std::string& prefix, bool social) {
    DrawScreens();
    Shot(game, prefix + "map");
    if (social) {
      game.Tap(GameObject::Find("Board_Tab"));
      game.eng().RunSeconds(0.8f);
      Shot(game, prefix + "map_board_up");
      game.Tap(GameObject::Find("ButtonNavigator"));
      game.eng().RunSeconds(0.6f);
      Shot(game, prefix + "navigator");
      game.Tap(GameObject::Find("ButtonNavigator"));
      game.eng().RunSeconds(0.6f);
      game.Tap(GameObject::Find("BT_messageCenter"));
      game.eng().RunSeconds(1.5f);
      Shot(game, prefix + "message_center");
      GameObject::FindObjectOfType<WX_Popup_MessageCenter>()->ClosePopup();
      game.eng().RunSeconds(1);
    }
    game.TapNode(1);
    game.eng().RunSeconds(1.5f);
    Shot(game, prefix + "stage_popup");
  };
  TempDataDir dir;
  {
    MapGame game(dir.Path(), 1, social_test::RepoProfile());
    ClearFirstStage(game, 3);
    game.eng().RunSeconds(1);
    shots(game, "social_", true);
  }
  TempDataDir guestDir;
  {
    MapGame game(guestDir.Path());
    ClearFirstStage(game, 2);
    shots(game, "guest_", false);
  }
  EXPECT_FALSE(log.Contains("not found")) << "a sprite of the friends is missing";
}

}  // namespace
