/*
 * Puts the store database through a damaged page, a folder that takes no writes and a side file
 * that cannot be opened. Damage inside the file leads to a numbered copy and a fresh file holding
 * the rows that could still be read. Trouble with access must leave the file where it is, keep
 * changes in memory and tell the player once. PlayerPrefs and SaveStore share the one
 * StoreDatabase, so each test closes, resets or reopens it to tell what is on disk from what is in
 * memory.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/LogCapture.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/SaveStore.h"
#include "platform/stores/StoreDatabase.h"
#include "platform/stores/StoreFiles.h"
#include "platform/stores/TempDataDir.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::SaveStore;
using engine::StoreDatabase;
using engine::StoreNotice;

namespace {
constexpr int kRows = 300;

// Rows read back with their own value; a row with another value fails.
int GoodPrefs() {
  // Missing rows are skipped and not failed, so the caller decides how many may be lost. Asking
  // HasKey() first keeps a default value from being taken for a damaged row.
  int n = 0;
  for (int i = 0; i < kRows; ++i) {
    const std::string key = "pref_" + std::to_string(i);
    if (!PlayerPrefs::HasKey(key)) continue;
    EXPECT_EQ(PlayerPrefs::GetString(key), storefiles::PrefValue(i)) << key;
    ++n;
  }
  return n;
}

int GoodSaves() {
  int n = 0;
  for (int i = 0; i < kRows; ++i) {
    auto v = SaveStore::LoadString("save_" + std::to_string(i));
    if (!v) continue;
    EXPECT_EQ(*v, storefiles::SaveValue(i)) << i;
    ++n;
  }
  return n;
}

int CountLines(const engine::test::LogCapture& log, const std::string& part) {
  auto lines = log.Lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(part) != std::string::npos;
  }));
}
}  // namespace

TEST(StoreDatabase, ADamagedPageLosesOnlyTheRowsOnIt) {
  for (const std::string table : {"prefs", "save_store"}) {
    SCOPED_TRACE(table);
    TempDataDir dir;
    storefiles::Fill(dir.DbFile(), kRows);
    // The damage is done before the store opens the file, so the open or the reads after it have
    // to discover it.
    ASSERT_TRUE(storefiles::DamageLeafPage(dir.DbFile(), table, 1));

    ASSERT_TRUE(StoreDatabase::Open(dir.DbFile()));
    const bool prefsHit = table == "prefs";
    const int prefs = GoodPrefs(), saves = GoodSaves();
    const int damaged = prefsHit ? prefs : saves;
    EXPECT_EQ(prefsHit ? saves : prefs, kRows);  // the other table whole
    EXPECT_LT(damaged, kRows);
    // With 300 rows, between 261 and 299 must survive. The bound above proves that the damage hit
    // something, this one that the reading went on past it.
    EXPECT_GT(damaged, kRows - 40);  // one page of rows, not the rest of the table

    auto notices = StoreDatabase::TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, StoreNotice::Kind::Reset);
    EXPECT_EQ(notices[0].detail, "wobblix.db.corrupt-1");
    EXPECT_TRUE(fs::exists(dir.Path() / "wobblix.db.corrupt-1"));

    // The rows read are in the fresh file, which is sound.
    dir.Reopen();
    // Equal counts after reopening show that the rescued rows were written to the new file and not
    // just held in memory.
    EXPECT_EQ(GoodPrefs(), prefs);
    EXPECT_EQ(GoodSaves(), saves);
    // Closed first, so the check looks at the file as the store leaves it.
    StoreDatabase::Close();
    EXPECT_EQ(storefiles::IntegrityCheck(dir.DbFile()), "ok");
    EXPECT_TRUE(StoreDatabase::TakeNotices().empty());
  }
}

TEST(StoreDatabase, AFolderThatTakesNoWritesIsReadAndLeftAlone) {
  TempDataDir dir;
  PlayerPrefs::SetInt("coins", 1234);
  SaveStore::Save("Lives?encrypt=true", 4);
  StoreDatabase::Close();
  const std::string before = storefiles::Listing(dir.Path());
  const fs::path file = dir.DbFile();

  // The steps report the first thing that went wrong as text, and an empty string means that all
  // of them held.
  std::string failed = storefiles::WithFolderReadOnly(dir.Path(), [&]() -> std::string {
    engine::test::LogCapture log;
    // Drops what is in memory, so the values read below have to come from the file.
    StoreDatabase::Reset();
    if (StoreDatabase::Open(file)) return "the open claimed the file takes writes";
    if (PlayerPrefs::GetInt("coins") != 1234 || SaveStore::LoadInt("Lives") != 4) return "the stored values were not read";
    PlayerPrefs::SetInt("coins", 999);
    // Six saves fail here, three in each store, yet the checks below allow one notice and one log
    // line in total.
    for (int i = 0; i < 3; ++i)
      if (PlayerPrefs::Save() || SaveStore::Save("Lives?encrypt=true", 3)) return "a save claimed success";
    if (PlayerPrefs::GetInt("coins") != 999 || SaveStore::LoadInt("Lives") != 3) return "changes were not kept in memory";
    auto notices = StoreDatabase::TakeNotices();
    if (notices.size() != 1 || notices[0].kind != StoreNotice::Kind::Unsaved ||
        notices[0].detail != "the game may not write to its data folder")
      return "the player was not told once why nothing is saved";
    if (CountLines(log, "cannot be written") != 1 || CountLines(log, "not written") != 0)
      return "the failure was not logged exactly once";
    // Discards the unsaved 999 and 3 before the folder takes writes again; otherwise they could
    // reach the file, and the 1234 expected below would be gone.
    StoreDatabase::Reset();
    return "";
  });
  EXPECT_EQ(failed, "");

  EXPECT_EQ(storefiles::Listing(dir.Path()), before);  // nothing renamed or added
  ASSERT_TRUE(StoreDatabase::Open(file));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1234);
  EXPECT_TRUE(StoreDatabase::TakeNotices().empty());
}

TEST(StoreDatabase, ASideFileThatCannotBeOpenedLeavesTheFileAlone) {
  TempDataDir dir;
  PlayerPrefs::SetInt("coins", 1234);
  StoreDatabase::Close();
  // As after a run under another user: the game may not open the WAL index.
  const fs::path shm = dir.Path() / "wobblix.db-shm";
  // SQLite keeps its WAL index in this file, and a folder of that name cannot be opened as one.
  // The entry inside keeps the folder from being removed by a plain delete, which works only on an
  // empty one.
  fs::create_directory(shm);
  fs::create_directory(shm / "x");

  engine::test::LogCapture log;
  EXPECT_FALSE(StoreDatabase::Open(dir.DbFile()));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1234);
  PlayerPrefs::SetInt("coins", 999);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(CountLines(log, "cannot be written"), 1);
  auto notices = StoreDatabase::TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].kind, StoreNotice::Kind::Unsaved);
  EXPECT_EQ(storefiles::Listing(dir.Path()).find("corrupt"), std::string::npos);

  // Once the side file can be had, the kept change reaches the file.
  fs::remove_all(shm);
  // Save() tries the file again by itself, with no call to Open() here. The 999 was set while the
  // file could not be written, so it must have been kept until now.
  EXPECT_TRUE(PlayerPrefs::Save());
  dir.Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 999);
}
