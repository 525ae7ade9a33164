/*
 * Checks integers and texts kept as Base64 triple-DES text in the player preferences. The phrase
 * comes from the app settings unless the caller passes one. Failures show as an empty optional or
 * false and never as a default number.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "app/prefs/TDESPrefs.h"
#include "platform/base/Settings.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"

namespace {
class TDESPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Settings::SetForTest({{"app", {{"tdes_pass", "abcdefghijklmn"}}}}); }
  void TearDown() override { engine::Settings::Reset(); }
  TempDataDir dir;
};
}  // namespace

// Vectors from the openssl command line (des-ede-ecb, key = MD5 of the phrase).
TEST_F(TDESPrefsTest, KnownCipherTexts) {
  struct Case {
    const char* clear;
    const char* stored;
  } cases[] = {
      {"12345", "ktlZfSLcMY0="},
      {"1234567", "RtMAUUXkYZc="},
      {"-2147483648", "zpjUgdRt2qOSIwKXSQIkxQ=="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clear);
    EXPECT_EQ(TDESPrefs::EncryptString(c.clear), c.stored);
    // Naming the configured phrase gives the same text, and equal input always gives equal output,
    // so fixed vectors are possible.
    EXPECT_EQ(TDESPrefs::EncryptString(c.clear, "abcdefghijklmn"), c.stored);
    EXPECT_EQ(TDESPrefs::DecryptString(c.stored), c.clear);
  }
}

TEST_F(TDESPrefsTest, IntegersRoundTripThroughThePreferenceStore) {
  for (int v : {0, 7, -1, 1234567, 12345678, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(v);
    ASSERT_TRUE(TDESPrefs::Setint("Lives", v));
    const std::string stored = engine::PlayerPrefs::GetString("Lives");
    // Padding adds at least one byte. Up to 7 characters fill one 8-byte block, 12 in Base64; the
    // 8 digits of 12345678 need two, which makes 24.
    EXPECT_EQ(stored.size(), std::to_string(v).size() <= 7 ? 12u : 24u);
    EXPECT_NE(stored, std::to_string(v));
    EXPECT_EQ(TDESPrefs::Getint("Lives"), v);
  }
}

TEST_F(TDESPrefsTest, FailuresAreReportedNotDefaulted) {
  EXPECT_FALSE(TDESPrefs::Getint("NeverSet"));
  engine::PlayerPrefs::SetString("Edited", "12");
  EXPECT_FALSE(TDESPrefs::Getint("Edited"));
  engine::PlayerPrefs::SetString("Text", *TDESPrefs::EncryptString("twelve"));
  EXPECT_FALSE(TDESPrefs::Getint("Text"));
  // One more than INT_MAX: it deciphers well but does not fit an int.
  engine::PlayerPrefs::SetString("Big", *TDESPrefs::EncryptString("2147483648"));
  EXPECT_FALSE(TDESPrefs::Getint("Big"));

  const auto sealed = *TDESPrefs::EncryptString("secret", "phrase one");
  EXPECT_EQ(TDESPrefs::DecryptString(sealed, "phrase one"), "secret");
  // A wrong phrase may fail or may yield other bytes, so only the original text is ruled out.
  EXPECT_NE(TDESPrefs::DecryptString(sealed, "phrase two"), std::optional<std::string>("secret"));
  EXPECT_FALSE(TDESPrefs::DecryptString("QUJD"));  // 3 bytes: not a block
  EXPECT_FALSE(TDESPrefs::DecryptString("%%%"));

  // With no phrase configured nothing is written, so no unsealed number reaches the store.
  engine::Settings::SetForTest(nlohmann::json::object());
  EXPECT_FALSE(TDESPrefs::Setint("Lives", 3));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Lives"));
}
