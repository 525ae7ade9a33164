/*
 * Writes integers, floats and strings through PlayerPrefs and checks what reads back, both at once
 * and after the store is reopened. Each test builds a TempDataDir first and works on the database
 * file it names. A set is visible to the getters straight away; Save or StoreDatabase::Close puts
 * it in the file, while StoreDatabase::Reset drops what was not yet written. The last test shares
 * the database with a SaveStore entry, which must outlive a wipe of the preferences.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/SaveStore.h"
#include "platform/stores/StoreDatabase.h"
#include "platform/stores/TempDataDir.h"

using engine::PlayerPrefs;

TEST(PlayerPrefs, ValuesSurviveReopenWithOddKeys) {
  TempDataDir dir;
  // The quote would end a string literal if the key were pasted into SQL text, so it must be
  // handled as plain data.
  const std::string odd = "x'); DROP TABLE prefs; --";
  PlayerPrefs::SetInt("StarCountGuest_12", 3);
  PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
  PlayerPrefs::SetFloat("LastWordMapPosition_Guest", 0.1f);
  PlayerPrefs::SetFloat("neg", -1234.5678f);
  PlayerPrefs::SetString("userdata", R"({"coin":1000,"name":"Jü \"b\""})");
  // The length 3 is given because a bare literal would stop at the zero byte and store just "a".
  PlayerPrefs::SetString(odd, std::string("a\0b", 3));
  PlayerPrefs::SetString("empty", "");
  ASSERT_TRUE(PlayerPrefs::Save());

  dir.Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("StarCountGuest_12"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(PlayerPrefs::GetFloat("LastWordMapPosition_Guest"), 0.1f);  // exact, not close
  EXPECT_EQ(PlayerPrefs::GetFloat("neg"), -1234.5678f);
  EXPECT_EQ(PlayerPrefs::GetString("userdata"), R"({"coin":1000,"name":"Jü \"b\""})");
  EXPECT_EQ(PlayerPrefs::GetString(odd), std::string("a\0b", 3));
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  // An empty string counts as stored, so the default must not replace it.
  EXPECT_EQ(PlayerPrefs::GetString("empty", "def"), "");
  EXPECT_EQ(engine::StoreDatabase::File(), dir.DbFile());
}

TEST(PlayerPrefs, CloseWritesUnsavedChangesAndResetDropsThem) {
  TempDataDir dir;
  PlayerPrefs::SetInt("kept", 1);
  engine::StoreDatabase::Close();
  // The next use opens the same file again by itself.
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);

  PlayerPrefs::SetInt("dropped", 1);
  // No Save or Close follows the set of "dropped", so it is in memory alone when Reset runs.
  engine::StoreDatabase::Reset();
  engine::StoreDatabase::Open(dir.DbFile());
  EXPECT_FALSE(PlayerPrefs::HasKey("dropped"));
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
}

TEST(PlayerPrefs, MissingOrOtherTypeReadsTheDefault) {
  TempDataDir dir;
  PlayerPrefs::SetString("s", "12");
  PlayerPrefs::SetInt("i", 4);
  PlayerPrefs::SetFloat("f", 2.5f);
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    const char* asString;
  };
  // Types are not converted: the text "12" read as an int gives the default -7, and the int 4 read
  // as a float gives -7 too.
  for (const Case& c : {Case{"s", -7, -7.f, "12"}, Case{"i", 4, -7.f, "dflt"}, Case{"f", -7, 2.5f, "dflt"},
                        Case{"none", -7, -7.f, "dflt"}}) {
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -7), c.asInt) << c.key;
    EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -7.f), c.asFloat) << c.key;
    EXPECT_EQ(PlayerPrefs::GetString(c.key, "dflt"), c.asString) << c.key;
  }
  EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
  // A set replaces the type, also after a reopen.
  PlayerPrefs::SetInt("s", 9);
  dir.Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("s"), 9);
  EXPECT_EQ(PlayerPrefs::GetString("s", "dflt"), "dflt");
}

TEST(PlayerPrefs, DeletesPersistAndLeaveTheSaveStoreAlone) {
  TempDataDir dir;
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  engine::SaveStore::Save("MaxHeartCount?encrypt=true", 8);
  ASSERT_TRUE(PlayerPrefs::Save());

  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  // No Save stands between the delete and this reopen, so a delete still pending must reach the
  // file as well.
  dir.Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("after", 5);  // set after the wipe, in the same flush
  PlayerPrefs::DeleteKey("b");      // already gone; must not matter
  ASSERT_TRUE(PlayerPrefs::Save());
  dir.Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 5);
  EXPECT_EQ(engine::SaveStore::LoadInt("MaxHeartCount", 5), 8);
}
