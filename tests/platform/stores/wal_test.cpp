// The store's figures (a flush costs one fsync of the log, readers never wait
// on the writer) rest on SQLite's write-ahead log: the file must say so.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/StoreDatabase.h"
#include "platform/stores/TempDataDir.h"

TEST(StoreWal, TheDatabaseKeepsAWriteAheadLogAndFlushesIntoIt) {
  TempDataDir dir;
  engine::PlayerPrefs::SetInt("Stars_1", 3);
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  std::filesystem::path wal = dir.DbFile();
  wal += "-wal";
  EXPECT_TRUE(std::filesystem::exists(wal)) << "the flush went to the log";

  // Another connection sees the mode in the file itself.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(dir.DbFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), "wal");
  sqlite3_finalize(st);
  sqlite3_close(db);
}
