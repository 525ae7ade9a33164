/*
 * Follows stored values through the database's life: a corrupt file replaced, writes that fail and
 * are retried, a folder that appears late and the default location. PlayerPrefs and SaveStore both
 * write through StoreDatabase, which keeps changes in memory until a write succeeds. Close() and
 * Reset() differ here: Reset() also forgets unsaved changes, so a value found after it and a new
 * open must have come from the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/SaveStore.h"
#include "platform/stores/StoreDatabase.h"
#include "platform/stores/TempDataDir.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::SaveStore;
using engine::StoreDatabase;

namespace {
// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// when the call returns.
void Write(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
fs::path Suffixed(const fs::path& p, const std::string& s) {
  fs::path r = p;
  // Appending with += adds no separator, so wobblix.db becomes wobblix.db.corrupt-1 beside it; the
  // / operator would make a path below it.
  r += s;
  return r;
}
}  // namespace

TEST(StoreDatabase, CorruptFileIsSetAsideAndAFreshOneUsed) {
  TempDataDir dir;
  // The store must let go of the file before its content is replaced underneath.
  StoreDatabase::Close();
  const std::string garbage(5000, '\x5a');
  Write(dir.DbFile(), garbage);
  // With number 1 taken, the set-aside copy has to move on to number 2.
  Write(Suffixed(dir.DbFile(), ".corrupt-1"), "an older one");  // never overwritten

  ASSERT_TRUE(StoreDatabase::Open(dir.DbFile()));
  EXPECT_EQ(ReadAll(Suffixed(dir.DbFile(), ".corrupt-1")), "an older one");
  EXPECT_EQ(ReadAll(Suffixed(dir.DbFile(), ".corrupt-2")), garbage);
  EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
  auto notices = StoreDatabase::TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].kind, engine::StoreNotice::Kind::Reset);
  EXPECT_EQ(notices[0].detail, "wobblix.db.corrupt-2");

  PlayerPrefs::SetInt("fresh", 1);
  SaveStore::Save("GameDatas?encrypt=true", std::string("<QUENLOR/>"));
  dir.Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
  EXPECT_TRUE(SaveStore::KeyExists("GameDatas"));
  // The reopened file was accepted as it is, so nothing more was set aside.
  EXPECT_FALSE(fs::exists(Suffixed(dir.DbFile(), ".corrupt-3")));
}

TEST(StoreDatabase, FailedWritesAreKeptAndWrittenLater) {
  TempDataDir dir;
  PlayerPrefs::SetInt("old", 1);
  SaveStore::Save("gone", 1);
  ASSERT_TRUE(PlayerPrefs::Save());

  StoreDatabase::SetWritesFailForTest(true);
  PlayerPrefs::SetInt("coins", 1200);
  // Deletions have to be kept as well as new values: if one were forgotten, the old row would
  // return from the file on the next open.
  PlayerPrefs::DeleteKey("old");
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_FALSE(SaveStore::Save("MaxHeartCount?encrypt=true", 6));
  SaveStore::DeleteKey("gone");
  // Still there for this session.
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1200);
  EXPECT_EQ(SaveStore::LoadInt("MaxHeartCount"), 6);
  EXPECT_FALSE(PlayerPrefs::Save());  // still failing: still kept

  StoreDatabase::SetWritesFailForTest(false);
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(SaveStore::Flush());
  // Both stores have reported success by now, so dropping memory loses nothing that was written.
  StoreDatabase::Reset();  // nothing may depend on memory from here
  ASSERT_TRUE(StoreDatabase::Open(dir.DbFile()));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1200);
  EXPECT_FALSE(PlayerPrefs::HasKey("old"));
  EXPECT_EQ(SaveStore::LoadInt("MaxHeartCount"), 6);
  EXPECT_FALSE(SaveStore::KeyExists("gone"));
}

TEST(StoreDatabase, WritesThatFailedNeverReachTheFile) {
  TempDataDir dir;
  StoreDatabase::SetWritesFailForTest(true);
  PlayerPrefs::SetInt("coins", 1200);
  EXPECT_FALSE(PlayerPrefs::Save());
  // The change exists only in memory, and the reset drops it before any write can succeed.
  StoreDatabase::Reset();
  ASSERT_TRUE(StoreDatabase::Open(dir.DbFile()));
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

TEST(StoreDatabase, UnreachableFolderKeepsValuesUntilItCanBeWritten) {
  TempDataDir dir;
  const fs::path later = dir.Path() / "not-yet" / "wobblix.db";
  // The parent folder does not exist, and opening does not create it.
  EXPECT_FALSE(StoreDatabase::Open(later));
  PlayerPrefs::SetInt("IsMusicSound", 0);
  // The default of 1 differs from the stored 0, so a lost value would show.
  EXPECT_EQ(PlayerPrefs::GetInt("IsMusicSound", 1), 0);
  EXPECT_FALSE(PlayerPrefs::Save());

  fs::create_directories(later.parent_path());
  EXPECT_TRUE(PlayerPrefs::Save());  // the open is tried again
  EXPECT_TRUE(SaveStore::Save("x", 1));
  StoreDatabase::Close();
  ASSERT_TRUE(StoreDatabase::Open(later));
  EXPECT_EQ(PlayerPrefs::GetInt("IsMusicSound", 1), 0);
  EXPECT_EQ(SaveStore::LoadInt("x"), 1);
}

TEST(StoreDatabase, OpensInTheDataFolderByDefault) {
  TempDataDir dir;
  // Forgets the file in use, and no Open() follows: the save has to find the data folder and open
  // the database there by itself.
  StoreDatabase::Reset();
  PlayerPrefs::SetInt("k", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(StoreDatabase::File(), dir.DbFile());
}
