/*
 * Checks the XTEA block cipher and the three forms built on it: raw whole blocks changed in place,
 * binary data behind a four-byte length, and text filled up with zeros. Wrong sizes come back as
 * false or an empty optional, while a false length or bad Base64 throws FormatError. The remaining
 * tests cover how keys are made from words, text, random numbers and settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/prefs/XTea.h"
#include "platform/base/Settings.h"
#include "platform/crypto/Crypto.h"

namespace {
using Bytes = XTea::Bytes;

// The text must be valid hex, because the result is dereferenced unchecked.
Bytes Hex(const std::string& h) { return *engine::crypto::HexDecode(h); }

XTea FromHexKey(const std::string& hex) {
  XTea x(0, 0, 0, 0);
  // The temporary bytes live until the end of this statement, long enough for the span that SetKey
  // reads.
  x.SetKey(std::span<const std::uint8_t>(Hex(hex)));
  return x;
}

// Makes the bytes 1, 8, 15 and so on. None is zero at the lengths used here, so data cannot be
// mistaken for zero padding.
Bytes Seq(std::size_t n) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return b;
}
}  // namespace

// Published XTEA vectors (big-endian words, 32 cycles).
TEST(XTea, PublishedVectors) {
  struct Case {
    const char* key;
    const char* clear;
    const char* cipher;
  } cases[] = {
      {"000102030405060708090a0b0c0d0e0f", "4142434445464748", "497df3d072612cb5"},
      {"000102030405060708090a0b0c0d0e0f", "4141414141414141", "e78f2d13744341d8"},
      {"000102030405060708090a0b0c0d0e0f", "5a5b6e278948d77f", "4141414141414141"},
      {"00000000000000000000000000000000", "4142434445464748", "a0390589f8b8efa5"},
      {"00000000000000000000000000000000", "4141414141414141", "ed23375a821a8c2d"},
      {"00000000000000000000000000000000", "70e1225d6e4e7655", "4141414141414141"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.clear);
    XTea x = FromHexKey(c.key);
    Bytes block = Hex(c.clear);
    ASSERT_TRUE(x.EncryptInPlace(block, 0, block.size()));
    EXPECT_EQ(engine::crypto::HexEncode(block), c.cipher);
    ASSERT_TRUE(x.DecryptInPlace(block, 0, block.size()));
    EXPECT_EQ(engine::crypto::HexEncode(block), c.clear);
  }
}

TEST(XTea, InPlaceRefusesPartialBlocksAndWorksOnTheRangeOnly) {
  XTea x(1, 2, 3, 4);
  Bytes buf = Seq(20);
  const Bytes before = buf;
  // 12 is not a multiple of the 8-byte block. In the next call 16 + 8 passes the end of the 20
  // bytes.
  EXPECT_FALSE(x.EncryptInPlace(buf, 0, 12));
  EXPECT_FALSE(x.EncryptInPlace(buf, 16, 8));  // leaves the buffer
  EXPECT_EQ(buf, before);
  EXPECT_TRUE(x.EncryptInPlace(buf, 0, 0));
  EXPECT_EQ(buf, before);

  // Covers bytes 4 to 19, two blocks; the four bytes in front must stay as they were.
  ASSERT_TRUE(x.EncryptInPlace(buf, 4, 16));
  EXPECT_TRUE(std::equal(buf.begin(), buf.begin() + 4, before.begin()));
  // ECB: the two blocks are enciphered alone, so each equals its own solo form.
  Bytes second(before.begin() + 12, before.begin() + 20);
  ASSERT_TRUE(x.EncryptInPlace(second, 0, 8));
  EXPECT_TRUE(std::equal(second.begin(), second.end(), buf.begin() + 12));
}

TEST(XTea, LengthPrefixedFormSizesAndRoundTrip) {
  XTea x(0x01234567, 0x89abcdef, 0xfedcba98, 0x76543210);
  // The total is 4 bytes of length plus (n / 8 + 1) x 8 of body. Padding is added even to full
  // blocks: 7 gives 4 + 8 = 12, but 8 gives 4 + 16 = 20.
  struct Case {
    std::size_t clear, total;
  } cases[] = {{0, 12}, {5, 12}, {7, 12}, {8, 20}, {9, 20}, {16, 28}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clear);
    const Bytes clear = Seq(c.clear);
    Bytes sealed = x.EncryptBinary(clear);
    ASSERT_EQ(sealed.size(), c.total);
    // The length stands in front unenciphered, so it can be read without the key.
    EXPECT_EQ(XTea::ToUInt32(sealed, 0), c.clear);
    auto back = x.DecryptBinary(sealed);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, clear);
    auto viaText = x.DecryptBinaryWithBase64(x.EncryptBinaryWithBase64(clear));
    ASSERT_TRUE(viaText);
    EXPECT_EQ(*viaText, clear);
  }
  // A sub-range of a larger array.
  const Bytes all = Seq(10);
  auto part = x.DecryptBinary(x.EncryptBinary(all, 3, 5));
  ASSERT_TRUE(part);
  EXPECT_EQ(*part, Bytes(all.begin() + 3, all.begin() + 8));
  // Offset 8 and count 5 reach 13 in an array of 10.
  EXPECT_THROW(x.EncryptBinary(all, 8, 5), XTea::FormatError);
}

TEST(XTea, LengthPrefixedFormRejectsBadContainers) {
  XTea x(5, 6, 7, 8);
  // 11 is less than the smallest container of 12; 13 leaves a body of 9, which is no whole number
  // of blocks.
  EXPECT_FALSE(x.DecryptBinary(Bytes(11, 0)));
  EXPECT_FALSE(x.DecryptBinary(Bytes(13, 0)));

  // A prefix that claims more than the body holds must not read past it.
  Bytes sealed = x.EncryptBinary(Seq(5));
  // The body has 8 bytes, so 9 is the first length that is too large.
  XTea::ToBytes(9, sealed, 0);
  EXPECT_THROW(x.DecryptBinary(sealed), XTea::FormatError);
  // The largest length must fail as well, so the comparison may not wrap around.
  XTea::ToBytes(0xFFFFFFFFu, sealed, 0);
  EXPECT_THROW(x.DecryptBinary(sealed), XTea::FormatError);
  // Up to the whole body is allowed: the padding comes back as zeros.
  XTea::ToBytes(8, sealed, 0);
  auto whole = x.DecryptBinary(sealed);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->size(), 8u);
  // Index 5 is the first byte after the five data bytes.
  EXPECT_EQ((*whole)[5], 0);

  EXPECT_THROW(x.DecryptBinaryWithBase64("not base64!"), XTea::FormatError);

  // No check of its own: another key deciphers to other bytes.
  XTea other(5, 6, 7, 9);
  Bytes big = x.EncryptBinary(Seq(5));
  XTea::ToBytes(5, big, 0);
  // Deciphering still succeeds and returns five bytes, since the length is plain; only the content
  // differs.
  auto wrong = other.DecryptBinary(big);
  ASSERT_TRUE(wrong);
  EXPECT_NE(*wrong, Seq(5));
}

TEST(XTea, ZeroFilledTextForm) {
  XTea x("a text key");
  // This form stores no length. Zeros at the end are therefore stripped on reading, and a text
  // with nothing left reads as empty optional. Sizes count bytes: the third text has six letters
  // but seven bytes. Its literal is split because the hex escape would otherwise take in the
  // following "b".
  struct Case {
    std::string clear;
    std::size_t size;
    bool back;
  } cases[] = {
      {"hello", 8, true},
      {"12345678", 16, true},
      {"j\xC3\xBC" "bbet", 8, true},
      {"", 8, false},
      {std::string("ab\0\0", 4), 8, true},  // trailing zeros are lost
      {std::string("\0\0", 2), 8, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clear.size());
    Bytes sealed = x.EncryptString(c.clear);
    EXPECT_EQ(sealed.size(), c.size);
    auto back = x.DecryptString(sealed);
    ASSERT_EQ(back.has_value(), c.back);
    if (back) {
      std::string expect = c.clear;
      while (!expect.empty() && expect.back() == '\0') expect.pop_back();
      EXPECT_EQ(*back, expect);
    }
  }
  EXPECT_EQ(x.DecryptStringWithBase64(x.EncryptStringWithBase64("round trip")), "round trip");
  // Seven bytes do not make a block.
  EXPECT_FALSE(x.DecryptString(Bytes(7, 1)));
}

TEST(XTea, KeyForms) {
  std::vector<std::uint32_t> two = {0xAABBCCDD, 7};
  XTea fromWords{std::span<const std::uint32_t>(two)};
  // Words that are not given become zero.
  EXPECT_EQ(fromWords.Key(), (std::array<std::uint32_t, 4>{0xAABBCCDD, 7, 0, 0}));
  // Each word is laid out with its high byte first, so the 7 ends up at index 7.
  EXPECT_EQ(fromWords.KeyInArray()[0], 0xAA);
  EXPECT_EQ(fromWords.KeyInArray()[7], 7);

  XTea twenty("ABCDEFGHIJKLMNOPQRST");
  XTea sixteen("ABCDEFGHIJKLMNOP");
  // Only the first 16 bytes of a text key count; the last four letters change nothing.
  EXPECT_EQ(twenty.Key(), sixteen.Key());
  EXPECT_EQ(twenty.Key()[0], 0x41424344u);

  XTea shortKey("AB");
  // A short text fills the word from the high end, with zeros behind it.
  EXPECT_EQ(shortKey.Key(), (std::array<std::uint32_t, 4>{0x41420000u, 0, 0, 0}));

  XTea random;
  // Random words stay below 2 to the power 31, so the top bit is never set.
  for (auto w : random.Key()) EXPECT_LT(w, 0x80000000u);

  EXPECT_EQ(XTea::ToUInt32("WXYZ"), 0x5758595Au);
  EXPECT_EQ(XTea::ToString(0x5758595Au), "WXYZ");
}

TEST(XTea, KeyFromSettings) {
  // The setting needs exactly four numbers that fit an unsigned 32-bit word. 4294967295 is the
  // largest one accepted; three numbers or a negative one give no cipher.
  engine::Settings::SetForTest({{"app", {{"xtea_key", {1, 2, 3, 4294967295u}}}}});
  auto x = XTea::FromSettings();
  ASSERT_TRUE(x);
  EXPECT_EQ(x->Key(), (std::array<std::uint32_t, 4>{1, 2, 3, 0xFFFFFFFFu}));
  engine::Settings::SetForTest({{"app", {{"xtea_key", {1, 2, 3}}}}});
  EXPECT_FALSE(XTea::FromSettings());
  engine::Settings::SetForTest({{"app", {{"xtea_key", {1, 2, 3, -4}}}}});
  EXPECT_FALSE(XTea::FromSettings());
  // There is no fixture here, so the test itself has to put the settings back.
  engine::Settings::Reset();
}
