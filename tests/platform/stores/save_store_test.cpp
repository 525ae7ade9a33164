/*
 * Checks SaveStore entries: keys with and without options, typed reads with defaults, sealing, and
 * deletion. An entry saved with "?encrypt=true" is found under its bare name, and its value must
 * not appear in the file in clear. The sealing key comes from Settings, so tests that change it
 * call UseKey and then Reopen before they touch entries. An entry that does not open under the
 * current key reads as absent, yet its bytes stay for a later open with the right key.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "platform/base/Settings.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/SaveStore.h"
#include "platform/stores/StoreDatabase.h"
#include "platform/stores/TempDataDir.h"

namespace fs = std::filesystem;
using engine::SaveStore;

namespace {
// Binary mode keeps the bytes as they are on disk, so a search sees zero bytes and line ends
// unchanged. A file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void UseKey(const std::string& hex) {
  engine::Settings::SetForTest({{"stores", {{"save_store_key", hex}}}});
}

// 64 hex digits make 32 bytes. Both letters are valid hex, so the two keys are well formed and
// differ in every byte.
const std::string kKeyA(64, 'a');
const std::string kKeyB(64, 'b');
}  // namespace

TEST(SaveStore, BareKeyAddressesTheEntrySavedWithOptions) {
  TempDataDir dir;
  const std::string tree = "<QUENLOR uid=\"Guest\" level_zone=\"1\"/>";
  ASSERT_TRUE(SaveStore::Save("GameDatas?encrypt=true", tree));
  EXPECT_TRUE(SaveStore::KeyExists("GameDatas"));
  EXPECT_EQ(SaveStore::LoadString("GameDatas"), tree);
  EXPECT_EQ(SaveStore::LoadString("GameDatas?encrypt=true"), tree);

  dir.Reopen();
  EXPECT_EQ(SaveStore::LoadString("GameDatas"), tree);
  // The delete uses the bare name and the check after the reopen uses the name with options; both
  // must address the one entry.
  SaveStore::DeleteKey("GameDatas");
  EXPECT_FALSE(SaveStore::KeyExists("GameDatas"));
  dir.Reopen();
  EXPECT_FALSE(SaveStore::KeyExists("GameDatas?encrypt=true"));
  EXPECT_FALSE(SaveStore::LoadString("GameDatas").has_value());
}

TEST(SaveStore, TypedValuesAndDefaults) {
  TempDataDir dir;
  SaveStore::Save("HeartManagerHeartCountGuest?encrypt=true", -2);
  SaveStore::Save("BoostUnlock7?encrypt=true", true);
  SaveStore::Save("ratio", 0.3f);
  SaveStore::Save("word", "abc");  // a literal is a text, not a bool
  dir.Reopen();
  EXPECT_EQ(SaveStore::LoadInt("HeartManagerHeartCountGuest", 5), -2);
  EXPECT_TRUE(SaveStore::LoadBool("BoostUnlock7"));
  EXPECT_EQ(SaveStore::LoadFloat("ratio"), 0.3f);
  EXPECT_EQ(SaveStore::LoadString("word"), "abc");
  EXPECT_EQ(SaveStore::LoadInt("word", 5), 5);
  EXPECT_FALSE(SaveStore::LoadBool("word", false));
  EXPECT_EQ(SaveStore::LoadInt("MaxHeartCount", 5), 5);
  EXPECT_FALSE(SaveStore::LoadBool("BoostUnlock8"));
  // Without its options this key is empty, and an empty key is refused.
  EXPECT_FALSE(SaveStore::Save("?encrypt=true", 1));
}

TEST(SaveStore, SealedValuesAreNotInTheFileInClear) {
  TempDataDir dir;
  ASSERT_TRUE(SaveStore::Save("Sealed?encrypt=true", std::string("SECRET-MARKER-1234")));
  ASSERT_TRUE(SaveStore::Save("Open", std::string("PLAIN-MARKER-5678")));
  engine::StoreDatabase::Close();
  std::string raw = ReadAll(dir.DbFile());
  fs::path wal = dir.DbFile();
  // Rows may still lie in the write-ahead log and not in the main file, so the scan takes in both
  // when the log exists.
  wal += "-wal";
  if (fs::exists(wal)) raw += ReadAll(wal);
  EXPECT_NE(raw.find("PLAIN-MARKER-5678"), std::string::npos);  // the scan does see values
  EXPECT_EQ(raw.find("SECRET-MARKER-1234"), std::string::npos);
  EXPECT_EQ(SaveStore::LoadString("Sealed"), "SECRET-MARKER-1234");
}

TEST(SaveStore, UnopenableSealedEntryIsAbsentButKept) {
  TempDataDir dir;
  UseKey(kKeyA);
  dir.Reopen();
  SaveStore::Save("MaxHeartCount?encrypt=true", 7);
  SaveStore::Save("Lives?encrypt=true", 1);

  UseKey(kKeyB);
  dir.Reopen();
  EXPECT_FALSE(SaveStore::KeyExists("MaxHeartCount"));
  // The default 5 differs from the stored 7, so the result tells an absent entry from one that
  // opened.
  EXPECT_EQ(SaveStore::LoadInt("MaxHeartCount", 5), 5);
  SaveStore::Save("Other", 1);  // an unrelated write must not drop the unreadable bytes

  UseKey(kKeyA);
  dir.Reopen();
  EXPECT_EQ(SaveStore::LoadInt("MaxHeartCount", 5), 7);

  // A sealed value copied under another entry's name does not open there.
  engine::StoreDatabase::Close();
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.DbFile().c_str(), &db), SQLITE_OK);
    // Both rows were sealed under the same key, so a failure to open the copy must come from the
    // entry's name and not from the key.
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE save_store SET value = (SELECT value FROM save_store WHERE key = 'MaxHeartCount')"
                           " WHERE key = 'Lives'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  EXPECT_FALSE(SaveStore::KeyExists("Lives"));
  EXPECT_EQ(SaveStore::LoadInt("MaxHeartCount"), 7);
}

TEST(SaveStore, MissingKeyRefusesSealingAndKeepsPlainEntries) {
  TempDataDir dir;
  UseKey("not hex");
  dir.Reopen();
  // With no usable key the save fails and leaves no entry behind, rather than storing the value in
  // clear.
  EXPECT_FALSE(SaveStore::Save("MaxHeartCount?encrypt=true", 7));
  EXPECT_FALSE(SaveStore::KeyExists("MaxHeartCount"));
  EXPECT_TRUE(SaveStore::Save("plain", 3));
  EXPECT_EQ(SaveStore::LoadInt("plain"), 3);
}

TEST(SaveStore, DeleteAllLeavesThePreferencesAlone) {
  TempDataDir dir;
  SaveStore::Save("GameDatas?encrypt=true", std::string("<QUENLOR/>"));
  SaveStore::Save("BoostUnlock3?encrypt=true", true);
  engine::PlayerPrefs::SetInt("IsMusicSound", 0);
  engine::PlayerPrefs::Save();
  SaveStore::DeleteAll();
  SaveStore::Save("after", 1);
  dir.Reopen();
  EXPECT_FALSE(SaveStore::KeyExists("GameDatas"));
  EXPECT_FALSE(SaveStore::KeyExists("BoostUnlock3"));
  EXPECT_TRUE(SaveStore::KeyExists("after"));
  // The default 1 differs from the stored 0, so a lost preference would show.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsMusicSound", 1), 0);
}
