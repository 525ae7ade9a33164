// What the player sees when the stored data or the game data fails: the
// real title scene and persistent root, stepped headless.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FrameFixture.h"
#include "app/progress/GuestProgress.h"
#include "app/ui/WX_NoticeBanner.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/records/RecordDocument.h"
#include "app/records/WOBBLIX.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/StoreFiles.h"

namespace fs = std::filesystem;
using frame_test::FrameTest;

namespace {
// Prepares the real start-up but does not run it: each test first sets up its stored data, assets
// or lock and then calls engine.Start(). Results are read from the drawn texts, the banner and the
// stores.
class StoreNotices : public FrameTest {
 protected:
  void SetUp() override {
    frame_test::RegisterTestScenes();
    WX_StartUp::Install();
  }

  // Looks at the last drawn frame, so a step is needed before a change can be seen. The part has
  // to be inside a single text command.
  bool Drawn(const std::string& part) const {
    for (const auto& c : engine.renderer().Last())
      if (c.kind == engine::DrawCommand::Kind::Text && c.text.find(part) != std::string::npos) return true;
    return false;
  }
  // Null while no banner object exists; the tests call through it without a check only after the
  // start has shown a notice.
  WX_NoticeBanner* Banner() const {
    auto* go = engine::GameObject::Find(WX_NoticeBanner::ObjectName);
    return go ? go->GetComponent<WX_NoticeBanner>() : nullptr;
  }
};

// Points the assets at a folder holding only the settings.
class ScopedAssetsWithoutGameData {
 public:
  explicit ScopedAssetsWithoutGameData(const fs::path& folder) {
    // The value is copied, because setenv may make the pointer from getenv invalid.
    if (const char* old = getenv("WOBBLIX_ASSETS")) old_ = old;
    fs::create_directories(folder);
    // This has to come before setenv: afterwards AssetsDir() would name the new folder, and the
    // file would be its own source.
    fs::copy_file(engine::Paths::AssetsDir() / "settings.json", folder / "settings.json");
    setenv("WOBBLIX_ASSETS", folder.c_str(), 1);
    engine::Settings::Reload();
  }
  ~ScopedAssetsWithoutGameData() {
    if (old_.empty()) unsetenv("WOBBLIX_ASSETS");
    else setenv("WOBBLIX_ASSETS", old_.c_str(), 1);
    // The settings were read through the replaced folder, so they are read again once the variable
    // is back.
    engine::Settings::Reload();
  }

 private:
  std::string old_;
};
}  // namespace

TEST_F(StoreNotices, WithoutGameDataTheTitleStaysAndSaysWhatToDo) {
  ScopedAssetsWithoutGameData assets(dir.Path() / "assets");
  engine.Start();
  // Sixty frames give the title room to move on, so the empty scene name below shows that it
  // really stays.
  engine.Step(60);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("Loader"));
  EXPECT_EQ(WX_SceneManager::CurrentSceneName, "");
  EXPECT_TRUE(Drawn(Loader::GameDataErrorTitle));
  EXPECT_TRUE(Drawn("Reinstall the game"));
  EXPECT_FALSE(Drawn("PLAY AS GUEST"));
  EXPECT_FALSE(WX_SceneManager::FindInstance()->UI_Loading->activeSelf());  // no cover over it
}

TEST_F(StoreNotices, ADamagedFileSaysOnTheFirstScreenWhatWasReset) {
  // 300 rows fill several leaf pages, which leaves intact ones beside the damaged one.
  storefiles::Fill(dir.DbFile(), 300);
  ASSERT_TRUE(storefiles::DamageLeafPage(dir.DbFile(), "prefs", 2));
  engine::StoreDatabase::Reset();
  engine.Start();
  engine.Step(30);
  EXPECT_EQ(WX_SceneManager::CurrentSceneName, "WorldMap");
  EXPECT_TRUE(Drawn("Part of your saved progress was damaged and has been reset."));
  EXPECT_TRUE(Drawn("wobblix.db.corrupt-1"));
  // Its rows outlived the damage.
  EXPECT_EQ(engine::PlayerPrefs::GetString("pref_299"), storefiles::PrefValue(299));

  // A tap on it closes it; nothing else is told again.
  engine.TapObject(engine::GameObject::Find(WX_NoticeBanner::ObjectName));
  engine.Step();
  EXPECT_FALSE(Banner()->IsShowing());
  EXPECT_FALSE(Drawn("damaged"));
  // Further frames would bring up a second notice if one were waiting.
  engine.Step(30);
  EXPECT_FALSE(Banner()->IsShowing());
}

TEST_F(StoreNotices, BalancesCutInHalfInTheFileComeBackFromTheirCopyAndThePlayerIsTold) {
  auto& user = UserDataManager::Instance();
  user.SetCoin(4321);
  user.SetJewel(77);
  user.SetGameLevel(56);
  ASSERT_TRUE(user.Save());
  // Releases the file before a second connection changes it.
  engine::StoreDatabase::Close();
  {
    // The row cut short in the file itself.
    sqlite3* db = nullptr;
    // A plain SQLite connection bypasses the store's own code, so the row is cut while the copy of
    // the balances stays whole.
    ASSERT_EQ(sqlite3_open(dir.DbFile().c_str(), &db), SQLITE_OK);
    // substr counts from 1 and the integer division rounds down, so 11 characters would leave the
    // first 5. What remains is no complete JSON object.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = substr(value, 1, length(value) / 2) WHERE key = 'userdata'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  // Drops the balances held in memory; otherwise the 4321 below could come from there and prove
  // nothing about the file. From here on Instance() is called anew instead of using the earlier
  // reference.
  UserDataManager::Reset();
  engine::StoreDatabase::Reset();
  engine.Start();
  engine.Step(30);
  EXPECT_EQ(UserDataManager::Instance().Coin(), 4321);
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 77);
  EXPECT_EQ(UserDataManager::Instance().GameLevel(), 56);
  EXPECT_TRUE(Drawn("Your saved coins and jewels were damaged and have been restored from their copy."));
  engine.TapObject(engine::GameObject::Find(WX_NoticeBanner::ObjectName));
  engine.Step();
  EXPECT_FALSE(Banner()->IsShowing());
}

TEST_F(StoreNotices, AFolderThatTakesNoWritesGivesTheStoredBalancesAndSaysSoOnce) {
  UserData stored;
  stored.Coin = 4321;
  stored.GameLevel = stored.MaxGameLevel = 7;
  // Written straight under the manager's key, so the start has to read the balances from the
  // store.
  engine::PlayerPrefs::SetString(UserDataManager::Key, stored.ToJson());
  engine::StoreDatabase::Close();

  // Returning at the first failure skips the later steps, and the text ends up in the final
  // check's message.
  std::string failed = storefiles::WithFolderReadOnly(dir.Path(), [&]() -> std::string {
    engine::StoreDatabase::Reset();
    engine.Start();
    engine.Step(10);
    if (UserDataManager::Instance().Coin() != 4321 || UserDataManager::Instance().GameLevel() != 7)
      return "the stored balances were not read";
    if (!Drawn("Progress cannot be saved: the game may not write to its data folder."))
      return "the banner does not say why nothing is saved";
    UserDataManager::Instance().SetCoin(10);
    UserDataManager::Instance().Save();
    // Saving twice checks that a repeated failure is not announced again.
    UserDataManager::Instance().Save();
    engine.RunSeconds(WX_NoticeBanner::ShowSeconds + 1);
    if (Banner()->IsShowing()) return "the banner did not go away by itself, or came back";
    if (UserDataManager::Instance().Coin() != 10) return "the change was not kept for this run";
    // Done inside the body, while the folder is still read-only, so the store of this run does not
    // outlast that state.
    engine::StoreDatabase::Reset();
    return "";
  });
  EXPECT_EQ(failed, "");
}

TEST_F(StoreNotices, ASecondCopyOnTheFolderPlaysOnTheStoredDataAndSaysSo) {
  UserData stored;
  stored.GameLevel = stored.MaxGameLevel = 59;
  engine::PlayerPrefs::SetString(UserDataManager::Key, stored.ToJson());
  engine::StoreDatabase::Close();
  // The first copy is running.
  const int first = open((dir.Path() / engine::StoreDatabase::kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // LOCK_NB makes a lock that is already held fail at once instead of hanging the test.
  ASSERT_EQ(flock(first, LOCK_EX | LOCK_NB), 0);

  engine::StoreDatabase::Reset();
  engine.Start();
  engine.Step(10);
  EXPECT_EQ(UserDataManager::Instance().GameLevel(), 59);
  EXPECT_TRUE(Drawn("Progress cannot be saved: another copy of the game is using its data folder " +
                    dir.Path().string() + "."));
  UserDataManager::Instance().SetGameLevel(60);
  UserDataManager::Instance().Save();
  // Closing the descriptor gives up the lock; the save above was still made under it.
  close(first);
  // Read from the file itself: the level in memory was set to 60, while the file must keep the 59
  // it had.
  EXPECT_EQ(UserData::FromJson(storefiles::ReadableRows(dir.DbFile(), "prefs", {UserDataManager::Key}).begin()->second)
                .data.GameLevel,
            59);
}

// This copy saves level 56, the other writes 59 into the file, and this one saves again from what
// it knew before. Levels, stars, best scores and opened gates must keep the further state, while
// coins follow the latest save.
TEST_F(StoreNotices, ASaveNeverLowersTheProgressAnotherCopySaved) {
  engine.Start();
  engine.Step(10);
  auto& user = UserDataManager::Instance();
  user.SetGameLevel(56);
  WX_PreferenceManager::SetStarCount(3, 1);
  // The block game's stars and best score of a stage.
  engine::PlayerPrefs::SetInt("StarCount_3", 1);
  engine::PlayerPrefs::SetInt("BlockGuestBest_3", 1200);
  // Creates the rows that the other copy's updates change further down.
  user.Save();

  // The other copy got further and saved after this one had read the file.
  UserData further = user.Data();
  further.GameLevel = further.MaxGameLevel = 59;
  // Differs from the 700 set later, so the final balance shows whose coins were kept.
  further.Coin = 5;
  // The other copy's gates: zone 6, with 1 and 5 opened. Gate 6 is not listed and must come out
  // closed.
  WOBBLIX gates;
  gates.level_zone = "6";
  // Both the info and its list are optional, so each needs a value before a gate can be added.
  gates.TBOXINFO.emplace();
  gates.TBOXINFO->TBOXs.emplace();
  for (const char* tid : {"1", "5"}) {
    WX_TBOX b;
    b.tid = tid;
    b.opened = "true";
    gates.TBOXINFO->TBOXs->push_back(b);
  }
  {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.DbFile().c_str(), &other), SQLITE_OK);
    auto put = [&](const std::string& key, const std::string& value) {
      // An UPDATE that matches no row still returns SQLITE_OK, so the keys must already exist. The
      // texts are placed between single quotes as they are and must not contain one.
      const std::string sql = "UPDATE prefs SET value = '" + value + "' WHERE key = '" + key + "'";
      EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << key;
    };
    put(UserDataManager::Key, further.ToJson());
    put("StarCountGuest_3", "3");
    put("StarCount_3", "3");
    put("BlockGuestBest_3", "9000");
    put(GuestProgress::Key, GuestProgress::Capture(gates));
    sqlite3_close(other);
  }

  user.SetCoin(700);
  // Higher than this copy's own 1 but lower than the 3 in the file, just as 2500 lies between 1200
  // and 9000. A plain overwrite would therefore show as a lowered value.
  WX_PreferenceManager::SetStarCount(3, 2);
  engine::PlayerPrefs::SetInt("StarCount_3", 2);
  engine::PlayerPrefs::SetInt("BlockGuestBest_3", 2500);
  user.Save();
  // Closing and opening again makes the checks read what reached the file.
  engine::StoreDatabase::Close();
  engine::StoreDatabase::Open(dir.DbFile());
  const UserData saved = UserData::FromJson(engine::PlayerPrefs::GetString(UserDataManager::Key)).data;
  EXPECT_EQ(saved.GameLevel, 59);
  EXPECT_EQ(saved.MaxGameLevel, 59);
  EXPECT_EQ(saved.Coin, 700);  // spending is this copy's to say
  EXPECT_EQ(WX_PreferenceManager::GetStarCount(3), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("StarCount_3"), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BlockGuestBest_3"), 9000);
  auto tree = ParseGameInfo(engine::PlayerPrefs::GetString(GuestProgress::Key));
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->level_zone, "6");
  std::map<std::string, std::string> opened;
  // A gate missing from the tree reads as empty text, which equals neither "true" nor "false", so
  // the checks below also prove that all three gates are present.
  for (const auto& b : *tree->TBOXINFO->TBOXs) opened[b.tid.value_or("")] = b.opened.value_or("");
  EXPECT_EQ(opened["1"], "true");
  EXPECT_EQ(opened["5"], "true");
  EXPECT_EQ(opened["6"], "false");
}
