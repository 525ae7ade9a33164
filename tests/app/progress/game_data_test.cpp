/*
 * Checks how the game-data tree is loaded, patched for a guest, stored and changed, using an
 * assets folder that belongs to the running test. Trees come from SampleTree and are either
 * written out as GameInfo.xml or handed straight to GamePlayDatasLink; a SyncManager call then
 * works on them, and the results are read back from the link, PlayerPrefs and the save store. The
 * managers keep state for the whole process, so the fixture resets them before and after a test,
 * and the loops over cases clear what the previous case left. The "userdata" key is the sign that
 * balances were saved.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/records/RecordDocument.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/SaveStore.h"
#include "platform/stores/TempDataDir.h"

namespace fs = std::filesystem;
using Mode = SyncManager::DefCurrentGameState;

namespace {
// The two boards use different filler characters, so a test can tell which of them a patch
// replaced. Only the first star threshold is set; the second and third stay absent, which lets the
// first-launch test see that the patch fills them in too.
WX_GAME Stage(const char* gid, bool ranked) {
  WX_GAME g;
  g.gid = gid;
  g.board_data = std::string(126, 'A');
  g.boardbg_data = std::string(126, '1');
  g.moves = "20";
  g.star_point_1 = "100";
  if (ranked) {
    g.RANKINFO.emplace();
    // emplace(1) builds the list with one default-made rank in it, not a rank holding the value 1.
    g.RANKINFO->RANKs.emplace(1);
  }
  return g;
}

WX_ITEM Item(const char* iid, const char* left) {
  WX_ITEM i;
  i.iid = iid;
  i.leftCount = left;
  return i;
}

// A negative count leaves the sender record absent, while 0 would give a record with a present but
// empty list. A count of 2 gives "friend0" and "friend1", so a sender added later with uid "-1"
// cannot be mistaken for one of these.
WX_TBOX Gate(const char* tid, int senders) {
  WX_TBOX b;
  b.tid = tid;
  b.opened = "true";
  if (senders >= 0) {
    b.KEYSENDERs.emplace();
    b.KEYSENDERs->SENDERs.emplace();
    for (int i = 0; i < senders; ++i) b.KEYSENDERs->SENDERs->push_back(WX_SENDER{"friend" + std::to_string(i)});
  }
  return b;
}

// A small game-data tree: the first stage in the list is number 7 and ranked.
WOBBLIX SampleTree() {
  // The uid, zone, item counts and opened gates all differ from what a first launch should
  // produce, so a patch step that is left out shows up as an old value. Items "14" and "15" are
  // there to prove the opposite, that the patch leaves them alone.
  WOBBLIX t;
  t.uid = "someone";
  t.level_zone = "9";
  t.FRIENDSINFO.emplace();
  t.FRIENDSINFO->FRIENDSs.emplace(2);
  t.GAMEINFO.emplace();
  t.GAMEINFO->GAMEs.emplace();
  t.GAMEINFO->GAMEs->push_back(Stage("7", true));
  t.GAMEINFO->GAMEs->push_back(Stage("1", true));
  t.ITEMINFO.emplace();
  t.ITEMINFO->ITEMs.emplace();
  for (auto* id : {"5", "6", "7"}) t.ITEMINFO->ITEMs->push_back(Item(id, "0"));
  t.ITEMINFO->ITEMs->push_back(Item("14", "9"));
  t.ITEMINFO->ITEMs->push_back(Item("15", "8"));
  t.TBOXINFO.emplace();
  t.TBOXINFO->TBOXs.emplace();
  t.TBOXINFO->TBOXs->push_back(Gate("1", 2));
  t.TBOXINFO->TBOXs->push_back(Gate("3", -1));
  t.GAMEOPTION.emplace();
  t.GAMEOPTION->OPTIONs.emplace();
  t.GAMEOPTION->OPTIONs->push_back(WX_OPTION{"MOBILE_MAX_LEVEL", "850"});
  return t;
}

// An assets folder of its own holding the given "GameInfo" text (or none).
class GameData : public ::testing::Test {
 protected:
  // Order matters here. The settings are copied while the assets variable still has its earlier
  // value, then the variable is redirected, and only then are the settings reloaded and the
  // managers reset, so nothing read from the earlier folder stays cached.
  void SetUp() override {
    const char* old = getenv("WOBBLIX_ASSETS");
    // The text is copied because the pointer from getenv may stop being valid once setenv changes
    // the variable. An unset variable leaves the optional empty, which TearDown needs to know.
    if (old) oldAssets_ = old;
    assets_ = dir_.Path() / "assets";
    fs::create_directories(assets_);
    // The real settings (the save store's key) beside our own game data.
    fs::copy_file(engine::Paths::AssetsDir() / "settings.json", assets_ / "settings.json");
    setenv("WOBBLIX_ASSETS", assets_.c_str(), 1);
    engine::Settings::Reload();
    SyncManager::Reset();
    GamePlayDatasLink::Reset();
    UserDataManager::Reset();
    StaticSet::Reset();
  }
  void TearDown() override {
    // Unset and set to empty are different states, so the variable is removed if it was not there
    // before. The reload below has to follow this step, or later tests would keep the settings of
    // this folder.
    if (oldAssets_)
      setenv("WOBBLIX_ASSETS", oldAssets_->c_str(), 1);
    else
      unsetenv("WOBBLIX_ASSETS");
    engine::Settings::Reload();
    SyncManager::Reset();
    GamePlayDatasLink::Reset();
    UserDataManager::Reset();
    StaticSet::Reset();
  }
  // The stream is a temporary that closes at the end of the statement, so the text is complete on
  // disk before the caller starts a load. An existing file is overwritten.
  void WriteGameInfo(const std::string& text) { std::ofstream(assets_ / "GameInfo.xml") << text; }

  TempDataDir dir_;
  fs::path assets_;
  std::optional<std::string> oldAssets_;
};
}  // namespace

TEST_F(GameData, FirstLaunchBuildsThePatchedTreeAndSavesTheBalances) {
  WriteGameInfo(WriteRecordDocument(SampleTree()));
  SyncManager::RuntimeInit();

  WOBBLIX* t = GamePlayDatasLink::Tree();
  // This has to stop the test on failure, since the lines below go through the pointer.
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(SyncManager::LoadError().empty());
  EXPECT_EQ(t->uid, "Guest");
  EXPECT_EQ(t->level_zone, "1");
  ASSERT_TRUE(t->FRIENDSINFO);
  // The friends section stays in the tree; only its list is taken out.
  EXPECT_FALSE(t->FRIENDSINFO->FRIENDSs);

  const auto& games = *t->GAMEINFO->GAMEs;
  // The first record in list order gets the board, whatever its number.
  EXPECT_EQ(games[0].gid, "7");
  EXPECT_EQ(games[0].board_data, SyncManager::GuestFirstBoard());
  EXPECT_EQ(SyncManager::GuestFirstBoard().size(), 126u);
  EXPECT_EQ(games[0].moves, "50");
  EXPECT_EQ(games[0].star_point_1, "3000");
  EXPECT_EQ(games[0].star_point_2, "3000");
  EXPECT_EQ(games[0].star_point_3, "3000");
  EXPECT_EQ(games[0].boardbg_data, std::string(126, '1'));
  EXPECT_EQ(games[1].board_data, std::string(126, 'A'));
  EXPECT_EQ(games[1].moves, "20");
  for (const auto& g : games) EXPECT_FALSE(g.RANKINFO);

  std::map<std::string, std::string> left;
  for (const auto& i : *t->ITEMINFO->ITEMs) left[*i.iid] = *i.leftCount;
  // Comparing the whole map covers both sides of the rule: "5", "6" and "7" rise from "0" to "3",
  // while "14" and "15" keep their counts, and an extra or lost id would fail as well.
  EXPECT_EQ(left, (std::map<std::string, std::string>{{"5", "3"}, {"6", "3"}, {"7", "3"}, {"14", "9"}, {"15", "8"}}));

  for (const auto& b : *t->TBOXINFO->TBOXs) {
    EXPECT_EQ(b.opened, "false");
    EXPECT_FALSE(b.KEYSENDERs);
  }
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("userdata"));
  EXPECT_EQ(StaticSet::MaxStage(), 85);
}

TEST_F(GameData, AStoredTreeIsUsedAsItIs) {
  WriteGameInfo(WriteRecordDocument(SampleTree()));
  // The stored copy is the same unpatched tree as the shipped one, so the uid "someone" and the
  // surviving rank record show that the guest patch did not run on it. With no patch there are no
  // new balances, hence no "userdata" key.
  engine::SaveStore::Save("GameDatas?encrypt=true", WriteRecordDocument(SampleTree()));
  SyncManager::LoadDeviceGameData();
  ASSERT_NE(GamePlayDatasLink::Tree(), nullptr);
  EXPECT_EQ(GamePlayDatasLink::Tree()->uid, "someone");
  EXPECT_TRUE((*GamePlayDatasLink::Tree()->GAMEINFO->GAMEs)[0].RANKINFO);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("userdata"));

  SyncManager::DeleteGameDatas();
  EXPECT_FALSE(SyncManager::CheckGameFile());
}

TEST_F(GameData, UnusableGameDataIsReportedAndLeavesNoTree) {
  struct Case {
    const char* name;
    // No value means that the file is not written at all.
    std::optional<std::string> text;
  } cases[] = {
      {"missing", std::nullopt},
      {"not xml", "<QUENLOR><GAMEINFO>"},
      {"other root", "<TREE/>"},
      {"no stages", R"(<QUENLOR><FRIENDSINFO/><ITEMINFO><ITEM iid="5"/></ITEMINFO><TBOXINFO><TBOX tid="1"/></TBOXINFO></QUENLOR>)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing a file that does not exist is not an error, so this also works for the first case.
    // Without it the "missing" case would depend on its place in the table.
    fs::remove(assets_ / "GameInfo.xml");
    if (c.text) WriteGameInfo(*c.text);
    SyncManager::Reset();
    engine::PlayerPrefs::DeleteAll();
    SyncManager::LoadDeviceGameData();
    EXPECT_EQ(GamePlayDatasLink::Tree(), nullptr);
    EXPECT_FALSE(SyncManager::LoadError().empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("userdata"));
  }
}

TEST_F(GameData, AStoredTreeThatDoesNotReadGivesWayToTheShippedOne) {
  WriteGameInfo(WriteRecordDocument(SampleTree()));
  for (const char* stored : {"garbage", "<TREE/>", "<QUENLOR><GAMEINFO>"}) {
    SCOPED_TRACE(stored);
    engine::SaveStore::Save("GameDatas", std::string(stored));
    engine::PlayerPrefs::DeleteAll();
    SyncManager::Reset();
    GamePlayDatasLink::Reset();
    SyncManager::LoadDeviceGameData();
    ASSERT_NE(GamePlayDatasLink::Tree(), nullptr);
    EXPECT_EQ(GamePlayDatasLink::Tree()->uid, "Guest");  // patched, as at a first launch
    EXPECT_TRUE(SyncManager::LoadError().empty());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("userdata"));
    EXPECT_EQ(engine::SaveStore::LoadString("GameDatas"), stored);  // left as it was
  }
}

// A guest in zone z adds to the gate whose tid is z - 1. Zone "2" finds gate "1" at index 0, where
// two senders become three; zone "4" finds gate "3" at index 1, which has no sender record and
// gets one with a single entry. Zone "6" would need gate "5", which the sample lacks.
TEST_F(GameData, GuestKeySenders) {
  struct Case {
    const char* name;
    Mode mode;
    std::optional<std::string> zone;
    int gate;  // index of the gate that should change, -1 for none
    std::size_t senders;
    bool saved;
  } cases[] = {
      {"adds to a list", Mode::Guest, "2", 0, 3, true},
      {"creates the record", Mode::Guest, "4", 1, 1, true},
      {"no such gate", Mode::Guest, "6", -1, 0, false},
      {"zone absent reads 0", Mode::Guest, std::nullopt, -1, 0, false},
      {"zone not a number", Mode::Guest, "x", -1, 0, false},
      {"facebook", Mode::Facebook, "2", -1, 0, false},
      {"none", Mode::None, "2", -1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::DeleteAll();
    WOBBLIX tree = SampleTree();
    tree.level_zone = c.zone;
    GamePlayDatasLink::SetTree(tree);
    SyncManager::CurrentGameState = c.mode;
    SyncManager::AddKeySender_ForGuest();
    const auto& gates = *GamePlayDatasLink::Tree()->TBOXINFO->TBOXs;
    const auto& before = *tree.TBOXINFO->TBOXs;
    for (std::size_t i = 0; i < gates.size(); ++i) {
      // With a gate of -1 no index matches, so both gates take the other branch and must keep the
      // presence or absence of their sender record.
      if (static_cast<int>(i) == c.gate) {
        ASSERT_TRUE(gates[i].KEYSENDERs && gates[i].KEYSENDERs->SENDERs);
        EXPECT_EQ(gates[i].KEYSENDERs->SENDERs->size(), c.senders);
        EXPECT_EQ(gates[i].KEYSENDERs->SENDERs->back().uid, "-1");
      } else {
        EXPECT_EQ(gates[i].KEYSENDERs.has_value(), before[i].KEYSENDERs.has_value());
      }
    }
    EXPECT_EQ(engine::PlayerPrefs::HasKey("userdata"), c.saved);
  }

  // Three senders already: none added, nothing saved.
  engine::PlayerPrefs::DeleteAll();
  SyncManager::CurrentGameState = Mode::Guest;
  WOBBLIX full = SampleTree();
  full.level_zone = "2";
  (*full.TBOXINFO->TBOXs)[0] = Gate("1", 3);
  GamePlayDatasLink::SetTree(full);
  SyncManager::AddKeySender_ForGuest();
  EXPECT_EQ((*GamePlayDatasLink::Tree()->TBOXINFO->TBOXs)[0].KEYSENDERs->SENDERs->size(), 3u);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("userdata"));
}

TEST_F(GameData, OnlineAnswerResetsStarsWhenTheLevelFellBehind) {
  GamePlayDatasLink::SetTree(SampleTree());  // two stage records
  WX_PreferenceManager::SetLastClearStageNum(4);
  WX_PreferenceManager::SetStarCount(1, 3);
  WX_PreferenceManager::SetStarCount(2, 2);
  std::string moved;
  // A lambda without captures cannot reach the local string, but it can use a static pointer, so
  // the scene name travels through this one.
  static std::string* sink = nullptr;
  sink = &moved;
  SyncManager::InstallSceneHooks({nullptr, nullptr, [](const std::string& s) { *sink = s; }});
  // Level 2 is behind the last cleared stage, 4. That gap is what makes the answer wipe the stars
  // of both stages and pull the last cleared stage back to 2.
  UserDataManager::Instance().SetGameLevel(2);
  SyncManager::WX_Protocol_GameInfo_Response();
  EXPECT_EQ(WX_PreferenceManager::GetStarCount(1), 0);
  EXPECT_EQ(WX_PreferenceManager::GetStarCount(2), 0);
  EXPECT_EQ(WX_PreferenceManager::GetCheckKeyBoxLock(), "0");
  EXPECT_EQ(WX_PreferenceManager::GetLastClearStageNum(), 2);
  EXPECT_EQ(moved, "WorldMap");
}

TEST_F(GameData, AFolderThatLostItsGateRecordKeepsTheGatesBehindThePlayer) {
  // Ten chapters of gates, as shipped: gate n opens the stages from 10n + 1.
  WOBBLIX shipped = SampleTree();
  shipped.TBOXINFO->TBOXs->clear();
  for (int n = 1; n <= 9; ++n) {
    WX_TBOX b = Gate(std::to_string(n).c_str(), -1);
    b.opened = "false";
    b.level_requirement = std::to_string(10 * n + 1);
    shipped.TBOXINFO->TBOXs->push_back(b);
  }
  WriteGameInfo(WriteRecordDocument(shipped));
  // What a salvage left: the balances at stage 56, no record of the gates.
  UserData stored;
  // At stage 56 gates 1 to 5 are behind the player, as gate 5 asks for 51, while gate 6 asks for
  // 61 and stays shut. Five open gates put the player in zone 6.
  stored.GameLevel = stored.MaxGameLevel = 56;
  engine::PlayerPrefs::SetString(UserDataManager::Key, stored.ToJson());
  // The balances are loaded first because the gates are worked out from the stored level.
  UserDataManager::RuntimeInit();
  SyncManager::RuntimeInit();

  WOBBLIX* t = GamePlayDatasLink::Tree();
  ASSERT_NE(t, nullptr);
  for (const auto& b : *t->TBOXINFO->TBOXs) EXPECT_EQ(b.opened, std::stoi(*b.tid) <= 5 ? "true" : "false") << *b.tid;
  EXPECT_EQ(t->level_zone, "6");
}
