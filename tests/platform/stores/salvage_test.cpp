// A file cut short, a full disk, and a second copy of the game on the same
// folder: what the stores keep and what the player is told.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/core/LogCapture.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/SaveStore.h"
#include "platform/stores/StoreDatabase.h"
#include "platform/stores/StoreFiles.h"
#include "platform/stores/StoreState.h"
#include "platform/stores/TempDataDir.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::SaveStore;
using engine::StoreDatabase;
using engine::StoreNotice;

namespace {
constexpr int kRows = 300;

std::vector<std::string> Keys(const std::string& prefix, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// Every row SQLite reads from the file is in the stores after the open; the
// number of rows kept.
int ExpectEveryReadableRowKept(const std::map<std::string, std::string>& prefs,
                               const std::map<std::string, std::string>& saves) {
  for (const auto& [k, v] : prefs) EXPECT_EQ(PlayerPrefs::GetString(k, "(lost)"), v) << k;
  for (const auto& [k, v] : saves) EXPECT_EQ(SaveStore::LoadString(k).value_or("(lost)"), v) << k;
  return static_cast<int>(prefs.size() + saves.size());
}

void Exec(sqlite3* db, const std::string& sql) {
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}
}  // namespace

TEST(StoreSalvage, AFileCutShortKeepsEveryRowSQLiteCanReadFromIt) {
  std::uintmax_t total = 0;
  {
    TempDataDir dir;
    storefiles::Fill(dir.DbFile(), kRows);
    total = fs::file_size(dir.DbFile()) / 4096;
  }
  // Whole pages and cuts inside a page, from two pages to all but the last.
  for (const std::uintmax_t pages : {std::uintmax_t{2}, std::uintmax_t{3}, total / 4, total / 2, total * 4 / 5, total - 1}) {
    for (const std::uintmax_t extra : {0, 1000}) {
      TempDataDir dir;
      storefiles::Fill(dir.DbFile(), kRows);
      const std::uintmax_t cut = pages * 4096 + extra;
      SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(total * 4096));
      fs::resize_file(dir.DbFile(), cut);
      const auto prefs = storefiles::ReadableRows(dir.DbFile(), "prefs", Keys("pref_", kRows));
      const auto saves = storefiles::ReadableRows(dir.DbFile(), "save_store", Keys("save_", kRows));
      if (pages >= total / 2) {
        EXPECT_GT(prefs.size() + saves.size(), 100u);  // enough is left to show a loss
      }

      StoreDatabase::Reset();
      StoreDatabase::Open(dir.DbFile());
      ExpectEveryReadableRowKept(prefs, saves);
      dir.Reopen();  // and they are in the fresh file
      ExpectEveryReadableRowKept(prefs, saves);
    }
  }
}

TEST(StoreSalvage, APlayersFileCutToItsRowsKeepsThemAll) {
  // A player's few rows; the file once grew past them (a big value, since
  // deleted) and was cut back to the pages that hold them.
  TempDataDir dir;
  PlayerPrefs::SetString("userdata", R"({"Coin":4321,"GameLevel":56,"MaxGameLevel":56})");
  for (int s = 1; s <= 55; ++s) PlayerPrefs::SetInt("StarCountGuest_" + std::to_string(s), 1 + s % 3);
  const std::string tree = "<WOBBLIX level_zone=\"6\">" + std::string(900, 'g') + "</WOBBLIX>";
  PlayerPrefs::SetString("GuestTreeChanges", tree);
  SaveStore::Save("HeartManagerHeartCountGuest?encrypt=true", 4);
  ASSERT_TRUE(PlayerPrefs::Save());
  dir.Reopen();
  StoreDatabase::Close();
  const auto rowsSize = fs::file_size(dir.DbFile());
  StoreDatabase::Open(dir.DbFile());
  PlayerPrefs::SetString("padding", std::string(40000, 'p'));
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::DeleteKey("padding");
  StoreDatabase::Close();
  ASSERT_GT(fs::file_size(dir.DbFile()), rowsSize);
  ASSERT_EQ(rowsSize % 4096, 0u);
  fs::resize_file(dir.DbFile(), rowsSize);

  StoreDatabase::Reset();
  StoreDatabase::Open(dir.DbFile());
  EXPECT_EQ(PlayerPrefs::GetString("userdata"), R"({"Coin":4321,"GameLevel":56,"MaxGameLevel":56})");
  for (int s = 1; s <= 55; ++s) EXPECT_EQ(PlayerPrefs::GetInt("StarCountGuest_" + std::to_string(s)), 1 + s % 3) << s;
  EXPECT_EQ(PlayerPrefs::GetString("GuestTreeChanges"), tree);
  EXPECT_EQ(SaveStore::LoadInt("HeartManagerHeartCountGuest"), 4);
  EXPECT_FALSE(PlayerPrefs::HasKey("padding"));
  // Nothing was lost, so nothing is said to be reset.
  for (const auto& n : StoreDatabase::TakeNotices()) EXPECT_NE(n.kind, StoreNotice::Kind::Reset);
}

TEST(StoreSalvage, AFullDiskSaysSoAndTheSaveAfterSpaceReturnsSucceeds) {
  TempDataDir dir;
  PlayerPrefs::SetString("small", "x");
  ASSERT_TRUE(PlayerPrefs::Save());
  // The disk has no page left for this handle.
  sqlite3* db = engine::detail::State().db.get();
  ASSERT_NE(db, nullptr);
  Exec(db, "PRAGMA max_page_count = " + std::to_string(fs::file_size(dir.DbFile()) / 4096 + 1));

  engine::test::LogCapture log;
  PlayerPrefs::SetString("big", std::string(200000, 'b'));
  EXPECT_FALSE(PlayerPrefs::Save());
  auto notices = StoreDatabase::TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].kind, StoreNotice::Kind::Unsaved);
  EXPECT_EQ(notices[0].detail, "the disk is full");
  EXPECT_TRUE(log.Contains("full")) << "the log names SQLite's own reason";
  EXPECT_EQ(PlayerPrefs::GetString("big").size(), 200000u);  // kept for the next save

  // Still full: the file opens afresh, the write fails again, and nothing
  // claims that it can be written.
  db = engine::detail::State().Db(true);
  ASSERT_NE(db, nullptr);
  Exec(db, "PRAGMA max_page_count = " + std::to_string(fs::file_size(dir.DbFile()) / 4096 + 1));
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_FALSE(log.Contains("can be written again"));

  // The next save opens the file afresh, and the disk has room again.
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(log.Contains("can be written again"));
  dir.Reopen();
  EXPECT_EQ(PlayerPrefs::GetString("big").size(), 200000u);
  EXPECT_EQ(PlayerPrefs::GetString("small"), "x");
}

TEST(StoreSalvage, ASecondCopyOnTheFolderReadsItAndSavesNothingUntilTheFirstHasGone) {
  TempDataDir dir;
  PlayerPrefs::SetInt("level", 59);
  StoreDatabase::Close();

  // The first copy holds the folder's lock, as a running game does.
  const fs::path lock = dir.Path() / StoreDatabase::kLockName;
  const int first = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(first, 0);
  ASSERT_EQ(flock(first, LOCK_EX | LOCK_NB), 0);

  StoreDatabase::Reset();
  EXPECT_FALSE(StoreDatabase::Open(dir.DbFile()));
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 59);
  PlayerPrefs::SetInt("level", 56);
  EXPECT_FALSE(PlayerPrefs::Save());
  auto notices = StoreDatabase::TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].kind, StoreNotice::Kind::Unsaved);
  EXPECT_EQ(notices[0].detail, "another copy of the game is using its data folder " + dir.Path().string());
  EXPECT_EQ(storefiles::ReadableRows(dir.DbFile(), "prefs", {"level"}).at("level"), "59");

  // Once the first copy has closed, this one may write.
  close(first);
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(storefiles::ReadableRows(dir.DbFile(), "prefs", {"level"}).at("level"), "56");
}

TEST(StoreSalvage, ASaveMergesTheRowsItsMergerKnowsWithWhatTheFileHolds) {
  // Keeps the higher number for keys starting "grow".
  struct Higher : engine::StoreMerger {
    std::optional<std::string> Merge(std::string_view table, const std::string& key, const std::string& mine,
                                     const std::string& stored) const override {
      if (table != "prefs" || key.rfind("grow", 0) != 0) return std::nullopt;
      return std::stoi(stored) > std::stoi(mine) ? std::optional(stored) : std::nullopt;
    }
  } higher;
  TempDataDir dir;
  StoreDatabase::SetMerger(&higher);
  PlayerPrefs::SetInt("grow_level", 56);
  PlayerPrefs::SetInt("coins", 500);
  ASSERT_TRUE(PlayerPrefs::Save());

  // Another copy saves behind this one's back.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dir.DbFile().c_str(), &other), SQLITE_OK);
  Exec(other, "UPDATE prefs SET value = '59' WHERE key = 'grow_level'");
  Exec(other, "UPDATE prefs SET value = '900' WHERE key = 'coins'");
  sqlite3_close(other);

  PlayerPrefs::SetInt("grow_level", 57);
  PlayerPrefs::SetInt("coins", 400);
  ASSERT_TRUE(PlayerPrefs::Save());
  StoreDatabase::SetMerger(nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("grow_level"), 59);  // memory follows the file
  dir.Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("grow_level"), 59);
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 400);  // no rule: this copy's value
}

TEST(StoreSalvage, ThePlayerIsToldWhyNothingIsSaved) {
  using engine::detail::OpenFailure;
  struct Case {
    int rc, sysErrno;
    const char* told;
  } cases[] = {
      {SQLITE_READONLY, EROFS, "the data folder is on a read-only disk"},
      {SQLITE_READONLY, EACCES, "the game may not write to its data folder"},
      {SQLITE_READONLY, 0, "the game may not write to its data folder"},
      {SQLITE_CANTOPEN, EROFS, "the data folder is on a read-only disk"},
      {SQLITE_FULL, 0, "the disk is full"},
      {SQLITE_IOERR_WRITE, ENOSPC, "the disk is full"},
      {SQLITE_BUSY, 0, "another copy of the game is using its save file"},
      {SQLITE_CANTOPEN, ENOENT, "the data folder cannot be reached"},
  };
  for (const auto& c : cases) {
    OpenFailure f;
    f.rc = c.rc;
    f.sysErrno = c.sysErrno;
    EXPECT_EQ(engine::detail::PlayerReason(f), c.told) << c.rc << " " << c.sysErrno;
  }
}

TEST(StoreSalvage, AFileOnAReadOnlyDiskIsReadAndThePlayerToldSo) {
  TempDataDir dir;
  StoreDatabase::Close();
  const std::string failed = storefiles::WithReadOnlyDisk(
      dir.Path(),
      [&] {
        StoreDatabase::Reset();
        StoreDatabase::Open(dir.DbFile());
        PlayerPrefs::SetInt("level", 56);
        StoreDatabase::Close();
      },
      [&]() -> std::string {
        StoreDatabase::Reset();
        if (StoreDatabase::Open(dir.DbFile())) return "a read-only disk took writes";
        if (PlayerPrefs::GetInt("level") != 56) return "the stored rows were not read";
        const auto notices = StoreDatabase::TakeNotices();
        if (notices.size() != 1 || notices[0].detail != "the data folder is on a read-only disk")
          return "told: " + (notices.empty() ? std::string("nothing") : notices[0].detail);
        return "";
      });
  if (failed == storefiles::kNoPrivateMount) GTEST_SKIP() << failed;
  EXPECT_EQ(failed, "");
}

TEST(StoreSalvage, AThreeLevelTreeCutShortOrWithAnInnerPageLostKeepsTheRowsItsPagesStillHold) {
  std::map<std::string, std::map<std::string, std::string>> rows;
  std::string pristine;
  std::vector<long long> inner;
  {
    TempDataDir dir;
    StoreDatabase::Close();
    fs::remove(dir.DbFile());
    rows = storefiles::FillPlayersStore(dir.DbFile());
    ASSERT_EQ(storefiles::TreeLevels(dir.DbFile(), "prefs"), 3);
    inner = storefiles::InnerPages(dir.DbFile(), "prefs");
    ASSERT_GE(inner.size(), 2u);
    std::ifstream in(dir.DbFile(), std::ios::binary);
    pristine.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct Damaged {
    std::string name, bytes;
    bool wholePages;
  };
  std::vector<Damaged> files;
  const std::size_t pages = pristine.size() / 4096;
  for (const std::size_t kept : {pages / 3, pages / 2, pages * 2 / 3, pages * 3 / 4, pages * 9 / 10})
    for (const std::size_t extra : {0, 1000})
      files.push_back({"cut to " + std::to_string(kept * 4096 + extra) + " of " + std::to_string(pristine.size()),
                       pristine.substr(0, kept * 4096 + extra), extra == 0});
  for (const long long page : {inner.front(), inner.back()}) {
    std::string bytes = pristine;
    std::fill_n(bytes.begin() + (page - 1) * 4096, 4096, '\xa5');
    files.push_back({"inner page " + std::to_string(page) + " overwritten", bytes, true});
  }
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    TempDataDir dir;
    StoreDatabase::Reset();
    std::ofstream(dir.DbFile(), std::ios::binary | std::ios::trunc)
        .write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
    const auto prefs = storefiles::RowsIn(f.bytes, rows["prefs"]);
    const auto saves = storefiles::RowsIn(f.bytes, rows["save_store"]);
    ASSERT_GT(prefs.size(), 150u) << "the damage leaves rows to keep";

    StoreDatabase::Open(dir.DbFile());
    auto& state = engine::detail::State();
    for (const auto& [table, found] : {std::pair{&state.prefs, &prefs}, std::pair{&state.saves, &saves}}) {
      for (const auto& [k, v] : *found) {
        const auto* row = table->Find(k);
        EXPECT_EQ(row ? row->value : "(lost)", v) << table->Name() << " " << k;
      }
      // No row comes back with a value it no longer had, nor in the other
      // table. (A row reaching into a page cut short reads as SQLite reads
      // it, with zeros.)
      if (!f.wholePages) continue;
      const auto& current = rows[table->Name()];
      for (const auto& [k, row] : table->Rows()) {
        const auto it = current.find(k);
        EXPECT_TRUE(it != current.end() && it->second == row.value) << table->Name() << " " << k;
      }
    }
  }
}
