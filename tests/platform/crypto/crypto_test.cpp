/*
 * Checks the hex, MD5, Triple DES, Base64, AES-GCM and gzip helpers against known vectors, round
 * trips and input they must refuse. The ciphers and encoders take text through AsBytes, and
 * results are compared as lower-case hex, as raw bytes or as text from ToString. A refusal comes
 * back as a result without a value, so the success paths unwrap it and the refusal checks ask only
 * whether a value is there. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/Crypto.h"

using namespace engine::crypto;

namespace {
// Unwraps at once: value() throws on a malformed literal, so a typing slip in a vector fails its
// test instead of passing on as empty bytes.
Bytes Hex(std::string_view h) { return HexDecode(h).value(); }
}  // namespace

TEST(Hex, RoundTripAndRefusals) {
  EXPECT_EQ(HexEncode(Hex("00FFa5")), "00ffa5");
  EXPECT_FALSE(HexDecode("abc").has_value());
  EXPECT_FALSE(HexDecode("zz").has_value());
  EXPECT_TRUE(HexDecode("").value().empty());
}

TEST(Md5, PublishedVectors) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  auto d = Md5(AsBytes("abc"));
  EXPECT_EQ(HexEncode(d), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(TripleDes, NistThreeKeyVector) {
  // SP 800-67 example; the fourth block is the PKCS#7 padding block.
  const Bytes key = Hex("0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123");
  const std::string plain = "The qufck brown fox jump";
  auto c = TripleDesEcbEncrypt(key, AsBytes(plain));
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(HexEncode(*c), "a826fd8ce53b855fcce21c8112256fe668d5c05dd9b6b900832846b52f9e213d");
  auto p = TripleDesEcbDecrypt(key, *c);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(ToString(*p), plain);
}

TEST(TripleDes, TwoKeyIsFirstKeyRepeated) {
  const Bytes key16 = Hex("0123456789ABCDEF23456789ABCDEF01");
  // The first eight bytes come again at the end, which spells out in 24 bytes what the 16-byte key
  // stands for.
  const Bytes key24 = Hex("0123456789ABCDEF23456789ABCDEF010123456789ABCDEF");
  auto a = TripleDesEcbEncrypt(key16, AsBytes("12345"));
  auto b = TripleDesEcbEncrypt(key24, AsBytes("12345"));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(HexEncode(*a), "4f82d42579cf2d50");  // openssl enc -des-ede-ecb
  EXPECT_EQ(*a, *b);
}

TEST(TripleDes, PaddingSizesAndMd5PassPhraseRoundTrip) {
  auto key = Md5(AsBytes("pass phrase"));
  // One block up to 7 bytes, a whole padding block at 8.
  for (auto [text, size] : std::vector<std::pair<std::string, size_t>>{
           {"", 8}, {"0", 8}, {"-1234567", 16}, {"1234567", 8}, {"12345678901", 16}}) {
    auto c = TripleDesEcbEncrypt(key, AsBytes(text));
    ASSERT_TRUE(c.has_value()) << text;
    EXPECT_EQ(c->size(), size) << text;
    // Base64 turns each started group of 3 bytes into 4 characters: 8 bytes make 3 groups and 12
    // characters, 16 bytes make 6 groups and 24.
    EXPECT_EQ(Base64Encode(*c).size(), size == 8 ? 12u : 24u);
    auto p = TripleDesEcbDecrypt(key, *c);
    ASSERT_TRUE(p.has_value()) << text;
    EXPECT_EQ(ToString(*p), text);
  }
}

TEST(TripleDes, RefusesBadKeysAndCipherTexts) {
  const auto key = Md5(AsBytes("right"));
  const auto other = Md5(AsBytes("wrong"));
  auto c = TripleDesEcbEncrypt(key, AsBytes("42")).value();
  EXPECT_FALSE(TripleDesEcbEncrypt(Bytes(15, 1), AsBytes("x")).has_value());
  // Even empty text encrypts to one block of 8 bytes, so neither an empty cipher text nor one of 7
  // bytes can be genuine.
  EXPECT_FALSE(TripleDesEcbDecrypt(key, Bytes{}).has_value());
  EXPECT_FALSE(TripleDesEcbDecrypt(key, Bytes(7, 0)).has_value());
  // Another pass phrase almost always leaves bad padding; if the padding
  // happens to check out, the text must at least differ.
  auto wrong = TripleDesEcbDecrypt(other, c);
  EXPECT_TRUE(!wrong || ToString(*wrong) != "42");
}

TEST(Base64, Rfc4648VectorsBothWays) {
  const std::vector<std::pair<std::string, std::string>> vectors = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, enc] : vectors) {
    EXPECT_EQ(Base64Encode(AsBytes(plain)), enc);
    auto d = Base64Decode(enc);
    ASSERT_TRUE(d.has_value()) << enc;
    EXPECT_EQ(ToString(*d), plain);
  }
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(Base64Decode(Base64Encode(all)).value(), all);
  Bytes big(30001);  // longer than one encoding piece
  // i * 7 alone repeats every 256 bytes; adding i / 256 makes neighbouring runs differ, so a piece
  // swapped or repeated would show.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7 + i / 256);
  const std::string enc = Base64Encode(big);
  EXPECT_EQ(enc.size(), 40004u);
  // 30001 bytes are 10000 full groups and one byte over: 10001 * 4 = 40004 characters, the last
  // two of them '='. An earlier '=' would mean that a piece in the middle was padded on its own.
  EXPECT_EQ(enc.find('='), 40002u);
  EXPECT_EQ(Base64Decode(enc).value(), big);
}

TEST(Base64, RefusesMalformedText) {
  // Missing or surplus padding, white space, the URL-safe alphabet, text after the padding and
  // padding inside a group are each refused whole, with no partial result.
  for (const char* bad : {"Zg", "Zg=", "Z===", "====", "Zm9v\n", " Zm9v", "Zm-_", "Zg==Zg==", "Zm=v", "Zm9v!A=="}) {
    EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
  }
}

TEST(AesGcm, OpensPublishedVectors) {
  // GCM test cases 13 and 14: zero key and nonce, empty and one zero block.
  const Bytes key(32, 0);
  // Sealed data is nonce, body, tag: here 12 + 0 + 16 bytes. An empty body opens to an empty
  // value, which is success and not refusal.
  auto empty = AesGcmOpen(key, Hex("000000000000000000000000530f8afbc74536b9a963b4f1c4cb738b"));
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
  auto block = AesGcmOpen(
      key, Hex("000000000000000000000000cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919"));
  ASSERT_TRUE(block.has_value());
  EXPECT_EQ(*block, Bytes(16, 0));
}

TEST(AesGcm, RoundTripWithFreshNonces) {
  const Bytes key = Hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  const std::string plain = "<QUENLOR uid=\"Guest\"/>";
  auto a = AesGcmSeal(key, AsBytes(plain), AsBytes("GameDatas"));
  auto b = AesGcmSeal(key, AsBytes(plain), AsBytes("GameDatas"));
  ASSERT_TRUE(a && b);
  // Seal picks the nonce itself and puts it in front: 12 + 22 + 16 = 50 bytes.
  EXPECT_EQ(a->size(), kGcmNonceSize + plain.size() + kGcmTagSize);
  EXPECT_NE(*a, *b);  // nonce differs every time
  EXPECT_EQ(ToString(AesGcmOpen(key, *a, AsBytes("GameDatas")).value()), plain);
  EXPECT_EQ(ToString(AesGcmOpen(key, *b, AsBytes("GameDatas")).value()), plain);
  EXPECT_EQ(std::string(a->begin(), a->end()).find("Guest"), std::string::npos);
}

TEST(AesGcm, RefusesTamperWrongKeyAadAndShortInput) {
  const Bytes key(32, 7);
  const Bytes sealed = AesGcmSeal(key, AsBytes("1000 coins"), AsBytes("k")).value();
  for (size_t i : {size_t{0}, kGcmNonceSize, sealed.size() - 1}) {  // nonce, body, tag
    Bytes t = sealed;
    t[i] ^= 0x01;
    EXPECT_FALSE(AesGcmOpen(key, t, AsBytes("k")).has_value()) << i;
  }
  EXPECT_FALSE(AesGcmOpen(Bytes(32, 8), sealed, AsBytes("k")).has_value());
  EXPECT_FALSE(AesGcmOpen(key, sealed, AsBytes("other")).has_value());
  // 27 bytes are one short of nonce plus tag, the least a sealed text can hold.
  EXPECT_FALSE(AesGcmOpen(key, Bytes(sealed.begin(), sealed.begin() + 27), AsBytes("k")).has_value());
  EXPECT_FALSE(AesGcmSeal(Bytes(16, 7), AsBytes("x")).has_value());
  EXPECT_FALSE(AesGcmOpen(Bytes(31, 7), sealed).has_value());
}

TEST(Gzip, RoundTripIncludingEmptyAndConcatenatedMembers) {
  std::string big;
  for (int i = 0; i < 50000; ++i) big += "jubbet " + std::to_string(i % 97) + "\n";
  for (const std::string& s : {std::string(), std::string("x"), big}) {
    auto z = GzipCompress(s);
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(static_cast<unsigned char>((*z)[0]), 0x1f);  // gzip magic
    EXPECT_EQ(GzipDecompress(*z).value(), s);
  }
  // A gzip file may hold several members back to back; stopping after the first would give only
  // "ab".
  EXPECT_EQ(GzipDecompress(*GzipCompress("ab") + *GzipCompress("cd")).value(), "abcd");
}

TEST(Gzip, RefusesGarbageTruncationAndBombs) {
  const std::string z = GzipCompress(std::string(100000, 'a')).value();
  EXPECT_FALSE(GzipDecompress("").has_value());
  EXPECT_FALSE(GzipDecompress("not gzip at all").has_value());
  EXPECT_FALSE(GzipDecompress(z.substr(0, z.size() / 2)).has_value());
  EXPECT_FALSE(GzipDecompress(z.substr(0, z.size() - 4)).has_value());  // no length trailer
  EXPECT_FALSE(GzipDecompress(z + "junk").has_value());
  std::string flipped = z;
  // The last 8 bytes are the CRC and then the length, 4 each, so the sixth from the end lies in
  // the CRC.
  flipped[flipped.size() - 6] ^= 0x55;  // CRC no longer matches
  EXPECT_FALSE(GzipDecompress(flipped).has_value());
  // The limit is inclusive: 100000 bytes of output pass a limit of 100000 and fail one of 99999.
  EXPECT_FALSE(GzipDecompress(z, 99999).has_value());
  EXPECT_EQ(GzipDecompress(z, 100000).value().size(), 100000u);
}
