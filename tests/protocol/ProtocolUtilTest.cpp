/*
 * Checks the protocol helpers: key words and password taken from settings, the sealed binary and
 * text forms, and the conversion between time texts and clock values. The fixture installs its own
 * settings and resets ProtocolUtil afterwards, and a test that changes the settings midway has to
 * repeat that order. Input that can't be decoded or parsed is expected to come back as an empty
 * optional.
 */
#include <gtest/gtest.h>

#include "platform/base/Settings.h"
#include "protocol/ProtocolUtil.h"

namespace {

class ProtocolUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetForTest({{"protocol",
                                   {{"util",
                                     {{"password", "Abp706Lqj093Lok4"},
                                      {"magic", {11u, 22u, 33u, 4000000000u}},
                                      {"fixed_key", {1u, 2u, 3u, 4u}}}}}}});
    // The reset follows the new settings, so that no value ProtocolUtil kept from earlier ones is
    // used.
    ProtocolUtil::Reset();
  }
  void TearDown() override {
    ProtocolUtil::Reset();
    engine::Settings::Reset();
  }
  static ProtocolUtil::Bytes B(std::string_view s) { return {s.begin(), s.end()}; }
};

}  // namespace

TEST_F(ProtocolUtilTest, MagicWordsAndPasswordComeFromSettings) {
  // Words are numbered from one, and the numbers 0 and 5 on either side give 0. The fourth word is
  // above 2147483647, so it also shows that words are read as unsigned.
  const std::pair<int, std::uint32_t> cases[] = {{0, 0}, {1, 11}, {2, 22}, {3, 33}, {4, 4000000000u}, {5, 0}};
  for (auto [num, word] : cases) EXPECT_EQ(ProtocolUtil::GetMagicKey(num), word) << num;
  EXPECT_EQ(ProtocolUtil::Password(), "Abp706Lqj093Lok4");

  // A list of the wrong length is refused as a whole: word 1 is present here, yet it reads as 0.
  engine::Settings::SetForTest({{"protocol", {{"util", {{"magic", {1, 2, 3}}}}}}});
  ProtocolUtil::Reset();
  EXPECT_EQ(ProtocolUtil::GetMagicKey(1), 0u) << "three words are no key";
}

TEST_F(ProtocolUtilTest, BinaryFormsRoundTripAndRejectForeignInput) {
  const auto eight = B("12345678");
  const auto fixed = ProtocolUtil::EncryptBinary(eight);
  // Eight bytes of input become a sixteen-byte body behind a four-byte length prefix.
  EXPECT_EQ(fixed.size(), 4u + 16u);
  EXPECT_EQ(ProtocolUtil::DecryptBinary(fixed), eight);

  // This form mixes a number into the key, so the same input gives other bytes than the fixed
  // form.
  const auto ticket = ProtocolUtil::EncryptBinary(-77, eight);
  EXPECT_NE(ticket, fixed);
  EXPECT_EQ(ProtocolUtil::DecryptBinary(-77, ticket), eight);
  // A wrong number need not be detected: the result may be garbage or empty, as long as it isn't
  // the input.
  EXPECT_NE(ProtocolUtil::DecryptBinary(78, ticket), eight);

  EXPECT_EQ(ProtocolUtil::DecryptBinary(ProtocolUtil::Bytes(11, 0)), std::nullopt);
  auto lying = fixed;
  lying[0] = 0x7f;  // a prefix far longer than the body
  EXPECT_EQ(ProtocolUtil::DecryptBinary(lying), std::nullopt);
}

TEST_F(ProtocolUtilTest, StringFormIsBase64OfTheFixedKeyForm) {
  // The two-byte UTF-8 characters show that bytes above 127 survive the round trip.
  const std::string text = "jubbets \xC3\xA9t\xC3\xA9";
  const auto sealed = ProtocolUtil::EncryptString(text);
  EXPECT_EQ(sealed.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(ProtocolUtil::DecryptString(sealed), text);
  EXPECT_EQ(ProtocolUtil::DecryptString("%%%not base64%%%"), std::nullopt);
  // This is valid base64 for three bytes, too few for the four-byte prefix, so the binary step has
  // to refuse it.
  EXPECT_EQ(ProtocolUtil::DecryptString("AAAA"), std::nullopt);
}

TEST_F(ProtocolUtilTest, ServerTimeTexts) {
  using namespace std::chrono;
  const sys_seconds t = sys_days{year{2019} / March / 4} + hours{5} + minutes{6} + seconds{7};
  EXPECT_EQ(ProtocolUtil::ConvertTimestamp(t), "2019-03-04 05:06:07");
  EXPECT_EQ(ProtocolUtil::ConvertDateTime("2019-03-04 05:06:07"), t);
  EXPECT_EQ(ProtocolUtil::ConvertDateTime("2019-03-04T05:06:07"), t);
  // These are a day that doesn't exist, an hour past 23, fields without leading zeros, and texts
  // that hold no date.
  for (const char* bad : {"2019-02-30 00:00:00", "2019-03-04 24:00:00", "2019-3-4 5:6:7", "", "yesterday"})
    EXPECT_EQ(ProtocolUtil::ConvertDateTime(bad), std::nullopt) << bad;
  EXPECT_EQ(ProtocolUtil::SecondsSinceEpoch(sys_days{year{1970} / January / 2}), 86400u);
  // The real clock can't be pinned, so the test asks just for a time later than 2019.
  const auto now = ProtocolUtil::GetServerTimeSecond();
  EXPECT_GT(now, ProtocolUtil::SecondsSinceEpoch(t));
}
