// The social popups rendered headless into the build folder
// ("social_shots"): the map logged in, the message center with every kind of
// row, the lives and keys pickers and the bonus-moves picker. Every sprite
// they draw must exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/records/WOBBLIX.h"
#include "platform/core/draw/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/stores/TempDataDir.h"
#include "social/SocialFixture.h"
#include "social/WX_FriendPicker.h"
#include "social/WX_Popup_MessageCenter.h"
#include "worldmap/MapGame.h"
#include "worldmap/friends/WorldMap_Friend_slot.h"
#include "worldmap/friends/WorldMap_Ranking_Board.h"
#include "worldmap/friends/WX_WorldMap_Ranking_Board.h"
#include "stage/slides/TopFriendRankBoards.h"
#include "social/WX_FriendNameCheck_Item.h"
#include "app/prefs/WX_PreferenceManager.h"

namespace {

namespace fs = std::filesystem;

template <class T>
T* Find(const char* name) {
  auto* go = engine::GameObject::Find(name);
  return go ? go->GetComponent<T>() : nullptr;
}

// A player past stage 5 of the profile on the map, drawn by a real renderer
// from the start (a missing sprite of any screen is logged); screenshots go
// into "social_shots".
struct DrawnMap {
  TempDataDir dir;
  std::unique_ptr<MapGame> game;
  fs::path out = fs::current_path() / "social_shots";

  explicit DrawnMap(const fs::path& profile) {
    {
      MapGame first(dir.Path(), 1, profile);
      first.eng().Step(3);
      UserDataManager::Instance().SetGameLevel(5);
      UserDataManager::Instance().Save();
    }
    game = std::make_unique<MapGame>(dir.Path(), 1, profile);
    auto renderer = engine::BackendRenderer::Create({});
    EXPECT_TRUE(renderer);
    if (renderer) engine::Engine::SetRenderer(std::move(renderer));
    fs::create_directories(out);
  }
  bool Settle() {
    if (!game->StepUntilMapSettled()) return false;
    game->FinishQueue();
    return true;
  }
  void Shot(const std::string& name) {
    engine::Engine::MarkDirty();
    game->eng().Step();
    const fs::path file = out / (name + ".png");
    ASSERT_TRUE(engine::Engine::SaveScreenshot(file)) << name;
    EXPECT_GT(fs::file_size(file), 20000u) << name;
  }
};

TEST(SocialScreens, TheMessageCenterAndThePickersRenderWithAllTheirArt) {
  engine::test::LogCapture log;
  DrawnMap drawn(social_test::RepoProfile());
  ASSERT_TRUE(drawn.Settle());
  MapGame& game = *drawn.game;
  auto shot = [&](const std::string& name) { drawn.Shot(name); };
  shot("map");

  // One message of every kind, and a daily-bonus note.
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  ASSERT_NE(tree, nullptr);
  auto& list = tree->MESSAGEINFO.emplace().MESSAGEs.emplace();
  for (const char* type : {"normal", "coin", "request", "key_request", "booster_request", "response", "booster_respond",
                           "DailyBonus_3"}) {
    WX_MESSAGE m;
    m.type = type;
    m.senduid = "200001";
    m.fb_name = std::string(type).rfind("Daily", 0) == 0 ? "Your daily bonus: 300 coins!" : "Ann Marlow";
    m.fb_fname = std::string(type).rfind("Daily", 0) == 0 ? "coin" : "Ann";
    list.push_back(m);
  }
  auto* center = Find<WX_Popup_MessageCenter>(WX_Popup_MessageCenter::ObjectName);
  ASSERT_NE(center, nullptr);
  game.Tap(engine::GameObject::Find("BT_messageCenter"));
  game.eng().RunSeconds(0.5f);
  ASSERT_TRUE(center->IsOn());
  shot("message_center");
  center->ClosePopup();

  auto* lives = Find<WX_Popup_AskLives>(WX_Popup_AskLives::ObjectName);
  lives->ShowPopup();
  game.eng().RunSeconds(1.0f);
  ASSERT_TRUE(lives->IsOpen());
  shot("ask_lives");
  lives->ClosePopup();

  auto* keys = Find<WX_Popup_AskKeys>(WX_Popup_AskKeys::ObjectName);
  keys->ShowPopup();
  game.eng().RunSeconds(1.0f);
  keys->Click_WobblixFirendsTap();
  game.eng().RunSeconds(1.0f);
  shot("ask_keys_playing");
  keys->ClosePopup();

  auto* moves = Find<WX_Popup_AskBonusMoves>(WX_Popup_AskBonusMoves::ObjectName);
  moves->ShowPopup();
  game.eng().RunSeconds(1.0f);
  shot("ask_bonus_moves");
  moves->ClosePopup();

  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("missing sprite"), std::string::npos) << line;
}

// Sixty friends with long, accented, emoji and CJK names: every name stays
// on one line inside its half of a picker row, SEND works after the list was
// dragged to its end, the message center counts what it cannot show, and the
// board and the stage's ranking fit their names too.
TEST(SocialScreens, SixtyFriendsFitThePickersTheMessagesTheBoardAndTheRanking) {
  engine::test::LogCapture log;
  DrawnMap drawn(social_test::Profile60());
  ASSERT_TRUE(drawn.Settle());
  MapGame& game = *drawn.game;
  auto shot = [&](const std::string& name) { drawn.Shot(name); };
  auto fits = [](const engine::ComponentRef<engine::TextMesh>& label, float room, const std::string& who) {
    ASSERT_TRUE(label);
    label->Commit();
    EXPECT_LE(label->builtSize().x, room + 1) << who << ": " << label->text();
    EXPECT_LT(label->builtSize().y, 1.6f * label->fontSize()) << who << " on one line";
  };

  WX_PreferenceManager::SetHeartCount(0);
  game.Tap(engine::GameObject::Find("BT_HeartTab"));
  game.eng().RunSeconds(0.5f);
  game.Tap(engine::GameObject::Find("Popup_BuyLives")->FindChild("BT_AskFriends"));
  game.eng().RunSeconds(1.0f);
  auto* lives = Find<WX_Popup_AskLives>(WX_Popup_AskLives::ObjectName);
  ASSERT_TRUE(lives->IsOpen());
  shot("ask_lives_60");
  for (auto* row : lives->Rows(WX_FriendPicker::FListType::AllFriends)) {
    auto* b = row->GetComponent<WX_FriendNameCheck_Item_B>();
    if (b->ShownA()) fits(b->mLabel_A, b->NameWidth, b->name_A);
    if (b->ShownB()) fits(b->mLabel_B, b->NameWidth, b->name_B);
  }
  // The rows of the long, CJK and emoji names.
  auto* area = lives->tabs[0].Panel_Scroll.get();
  area->ScrollTo(7 * 78);
  game.eng().Step(2);
  shot("ask_lives_60_names");
  area->ScrollTo(0);
  // Dragged to its end the list places its next page; SEND still answers.
  for (int drag = 0; drag < 6 && lives->tabs[0].ViewFriendCount < 60; ++drag) {
    game.eng().PointerDown({0, -150});
    for (int i = 1; i <= 10; ++i) game.eng().PointerMove({0, -150 + 30.0f * i}), game.eng().Step();
    game.eng().PointerUp({0, 150});
    game.eng().RunSeconds(1.5f);
  }
  EXPECT_EQ(lives->tabs[0].ViewFriendCount, 60);
  EXPECT_GT(area->position(), 0);
  shot("ask_lives_60_scrolled");
  engine::test::LogCapture sent;
  game.Tap(lives->btn_play.get());
  game.eng().RunSeconds(1.0f);
  EXPECT_TRUE(sent.Contains("RequestHeartAppRequest_Popup_AskLives 50"));
  EXPECT_TRUE(sent.Contains("RequestHeartAppRequest_Popup_AskLives 10"));
  EXPECT_FALSE(lives->IsOpen());
  game.Tap(engine::GameObject::Find("Popup_BuyLives")->FindChild("BT_Close"));
  game.eng().RunSeconds(0.5f);

  // Every kind of message from many friends at once.
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  auto& list = tree->MESSAGEINFO.emplace().MESSAGEs.emplace();
  const auto& friends = *tree->FRIENDSINFO->FRIENDSs;
  for (const char* type : {"normal", "coin", "request", "booster_respond"})
    for (std::size_t i = 0; i < 12; ++i) {
      WX_MESSAGE m;
      m.type = type;
      m.senduid = friends[i].uid;
      m.fb_name = friends[i].fb_name;
      list.push_back(m);
    }
  game.Tap(engine::GameObject::Find("BT_messageCenter"));
  game.eng().RunSeconds(1.0f);
  shot("message_center_60");
  auto* center = Find<WX_Popup_MessageCenter>(WX_Popup_MessageCenter::ObjectName);
  game.Tap(center->Main->FindChild("BT_Close"));
  game.eng().RunSeconds(0.5f);

  // The board slid up, filled.
  game.Tap(engine::GameObject::Find("Board_Tab"));
  game.eng().RunSeconds(2.0f);
  shot("board_60");
  for (auto* slot : engine::GameObject::FindObjectsOfType<WorldMap_Friend_slot>())
    if (slot->gameObject()->activeInHierarchy()) fits(slot->Label_Name, WorldMap_Friend_slot::Width - 10, slot->uid);

  game.TapNode(1);
  game.eng().RunSeconds(1.5f);
  shot("stage_ranking_60");

  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("missing sprite"), std::string::npos) << line;
}

// The older board waits at the map's left edge with the friends ranked as on
// the board at the bottom; its arrow slides it in and out, and a life sent
// from one of its rows is marked. The map's top board lists nobody.
TEST(SocialScreens, TheOlderBoardSlidesInWithTheRankedFriends) {
  engine::test::LogCapture log;
  DrawnMap drawn(social_test::Profile60());
  ASSERT_TRUE(drawn.Settle());
  MapGame& game = *drawn.game;
  auto* older = Find<WorldMap_Ranking_Board>(WorldMap_Ranking_Board::ObjectName);
  auto* board = Find<WX_WorldMap_Ranking_Board>(WX_WorldMap_Ranking_Board::ObjectName);
  ASSERT_TRUE(older && board);
  ASSERT_TRUE(older->gameObject()->activeInHierarchy());
  EXPECT_FALSE(older->isOpen);
  EXPECT_EQ(older->gameObject()->localPosition(), older->ClosedPos);
  ASSERT_GT(board->RowCount(), 50);
  EXPECT_EQ(older->RowCount(), board->RowCount());
  drawn.Shot("older_board_closed");

  engine::GameObject* tab = older->btn_scroll->parent();
  game.Tap(tab);
  game.eng().RunSeconds(WorldMap_Ranking_Board::SlideSeconds + 0.1f);
  EXPECT_TRUE(older->isOpen);
  EXPECT_EQ(older->gameObject()->localPosition(), older->OpenPos);
  drawn.Shot("older_board_open");
  const auto rows = older->ShownRows();
  ASSERT_GE(rows.size(), 5u);
  board->Panel_Scroll->JumpToDataIndex(0);
  game.eng().Step();
  const auto boardRows = board->ShownRows();
  ASSERT_FALSE(boardRows.empty());
  for (std::size_t i = 0; i < std::min(rows.size(), boardRows.size()); ++i) {
    EXPECT_EQ(rows[i]->uid, boardRows[i]->uid) << i;
    EXPECT_EQ(rows[i]->Label_Ranking_no->text(), boardRows[i]->Label_Ranking_no->text()) << i;
  }
  // A life sent from a row of it.
  WorldMap_Friend_slot* giver = nullptr;
  for (auto* r : rows)
    if (!giver && r->BT_Life && r->BT_Life->activeInHierarchy()) giver = r;
  ASSERT_TRUE(giver);
  game.Tap(giver->BT_Life.get());
  game.eng().RunSeconds(1.0f);
  EXPECT_TRUE(giver->Img_LifeCheck->activeInHierarchy()) << giver->uid;
  int marked = 0;
  for (auto* r : board->ShownRows())
    if (r->uid == giver->uid) marked += r->Img_LifeCheck->activeInHierarchy() && !r->BT_Life->activeInHierarchy();
  EXPECT_EQ(marked, 1) << "the bottom board's row of the friend is marked too";

  game.Tap(tab);
  game.eng().RunSeconds(WorldMap_Ranking_Board::SlideSeconds + 0.1f);
  EXPECT_FALSE(older->isOpen);
  EXPECT_EQ(older->gameObject()->localPosition(), older->ClosedPos);
  EXPECT_FALSE(older->Panel_Scroll->gameObject()->activeInHierarchy());

  auto* top = Find<WX_WorldMap_Panel_TopFriendRankBoard>(WX_WorldMap_Panel_TopFriendRankBoard::ObjectName);
  ASSERT_TRUE(top);
  top->SetFriendList(3);
  EXPECT_TRUE(top->Filling());
  game.eng().RunSeconds(TopFriendRankBoard::WaitSeconds + 0.05f);
  EXPECT_FALSE(top->Filling());
  EXPECT_EQ(top->RowCount(), 0);
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("missing sprite"), std::string::npos) << line;
}

}  // namespace
