/*
 * Enciphers and deciphers 8-byte blocks under the four key words in k, and packs bytes or text
 * into padded containers around them. The container methods build a zero-filled buffer and hand it
 * to EncryptInPlace or DecryptInPlace, which check the range and then run the block routines.
 * Those read and write their words through ToUInt32 and ToBytes, as the byte form of SetKey and
 * KeyInArray do, so one byte order holds for key, data and length prefix. Both sides must hold the
 * same key before a container can be read back.
 */
#include "app/prefs/XTea.h"

#include <algorithm>
#include <climits>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Settings.h"
#include "platform/crypto/Crypto.h"

namespace {
constexpr std::uint32_t kDelta = 0x9E3779B9u;
// Deciphering starts from the sum that enciphering ends on, so this value must change together
// with kCycles or kDelta.
constexpr std::uint32_t kDecipherSum = 0xC6EF3720u;  // 32 * kDelta mod 2^32
constexpr int kCycles = 32;

// The next multiple of 8 above n: a clear length already on a block boundary
// still gets a whole block of zeros.
std::size_t PaddedLength(std::size_t n) { return (n + 8) / 8 * 8; }

// Subtracts instead of adding offset and length, since that sum could wrap round and pass. The
// first test keeps the subtraction from going below zero. With size 12 and offset 4, length 8 fits
// and 9 does not.
bool RangeInside(std::size_t size, std::size_t offset, std::size_t length) {
  return offset <= size && length <= size - offset;
}
}  // namespace

XTea::XTea() { SetKey(); }
XTea::XTea(std::span<const std::uint32_t> key) { SetKey(key); }
XTea::XTea(std::string_view key) { SetKey(key); }
XTea::XTea(std::uint32_t key1, std::uint32_t key2, std::uint32_t key3, std::uint32_t key4) {
  SetKey(key1, key2, key3, key4);
}

std::optional<XTea> XTea::FromSettings(const std::string& path) {
  const nlohmann::json* j = engine::Settings::Find(path);
  if (!j || !j->is_array() || j->size() != 4) {
    spdlog::error("XTea: setting {} is missing or not four words", path);
    return std::nullopt;
  }
  std::array<std::uint32_t, 4> words{};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& v = (*j)[i];
    // Only whole numbers from 0 to 0xFFFFFFFF pass, so the cast below loses nothing; a value
    // written as 1.0 is refused as well.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 0xFFFFFFFFll) {
      spdlog::error("XTea: setting {} is missing or not four words", path);
      return std::nullopt;
    }
    words[i] = static_cast<std::uint32_t>(v.get<long long>());
  }
  return XTea(std::span<const std::uint32_t>(words));
}

void XTea::SetKey() {
  for (auto& w : k) w = static_cast<std::uint32_t>(engine::Random::Range(0, INT_MAX));
}

void XTea::SetKey(std::uint32_t key1, std::uint32_t key2, std::uint32_t key3, std::uint32_t key4) {
  k = {key1, key2, key3, key4};
}

void XTea::SetKey(std::span<const std::uint32_t> key) {
  // Cleared first, so a short key leaves zeros behind it and not words of the previous key.
  k = {};
  for (std::size_t i = 0; i < k.size() && i < key.size(); ++i) k[i] = key[i];
}

void XTea::SetKey(std::string_view key) { SetKey(engine::crypto::AsBytes(key)); }

// Packs the bytes big-endian, four to a word: the text key "AB" gives k[0] = 0x41420000 and three
// zero words.
void XTea::SetKey(std::span<const std::uint8_t> key) {
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size() && i < key.size(); ++i) bytes[i] = key[i];
  for (std::size_t i = 0; i < 4; ++i) k[i] = ToUInt32(bytes, i * 4);
}

// The inverse of the byte form of SetKey: passing these 16 bytes back gives the same four words.
std::array<std::uint8_t, 16> XTea::KeyInArray() const {
  std::array<std::uint8_t, 16> out{};
  for (std::size_t i = 0; i < 4; ++i) ToBytes(k[i], out, i * 4);
  return out;
}

// Turns the 8 bytes at block into two words and mixes each from the other, 32 times. The caller
// must guarantee the 8 bytes, as a raw pointer carries no size to check. The arithmetic relies on
// unsigned words wrapping at 2^32.
void XTea::EncipherBlock(std::uint8_t* block) const {
  std::span<std::uint8_t> b(block, 8);
  std::uint32_t y = ToUInt32(b, 0), z = ToUInt32(b, 4), sum = 0;
  for (int i = 0; i < kCycles; ++i) {
    y += (((z << 4) ^ (z >> 5)) + z) ^ (sum + k[sum & 3]);
    // The sum moves on between the two halves: y is mixed with the old sum and z with the new one.
    // DecipherBlock depends on this exact place.
    sum += kDelta;
    z += (((y << 4) ^ (y >> 5)) + y) ^ (sum + k[(sum >> 11) & 3]);
  }
  ToBytes(y, b, 0);
  ToBytes(z, b, 4);
}

void XTea::DecipherBlock(std::uint8_t* block) const {
  std::span<std::uint8_t> b(block, 8);
  std::uint32_t y = ToUInt32(b, 0), z = ToUInt32(b, 4), sum = kDecipherSum;
  for (int i = 0; i < kCycles; ++i) {
    // Undoes the cycle backwards: z was changed last, from the finished y, so it has to be
    // restored before y. The sum steps down between the two and reaches 0 after the last cycle.
    z -= (((y << 4) ^ (y >> 5)) + y) ^ (sum + k[(sum >> 11) & 3]);
    sum -= kDelta;
    y -= (((z << 4) ^ (z >> 5)) + z) ^ (sum + k[sum & 3]);
  }
  ToBytes(y, b, 0);
  ToBytes(z, b, 4);
}

// The offset itself need not be a multiple of 8; EncryptBinary passes 4. A length of 0 inside the
// buffer succeeds and changes nothing.
bool XTea::EncryptInPlace(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t length) const {
  if (length % 8 != 0 || !RangeInside(buffer.size(), offset, length)) return false;
  for (std::size_t i = offset; i < offset + length; i += 8) EncipherBlock(buffer.data() + i);
  return true;
}

bool XTea::DecryptInPlace(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t length) const {
  if (length % 8 != 0 || !RangeInside(buffer.size(), offset, length)) return false;
  for (std::size_t i = offset; i < offset + length; i += 8) DecipherBlock(buffer.data() + i);
  return true;
}

XTea::Bytes XTea::EncryptBinary(std::span<const std::uint8_t> clear, std::size_t offset, std::size_t length) const {
  // The upper limit keeps the length within the 4-byte prefix.
  if (!RangeInside(clear.size(), offset, length) || length > 0xFFFFFFFFull)
    throw FormatError("XTea: range outside the clear bytes");
  // A length of 5 gives 8 body bytes and 12 in all, while 8 gives 16 and 20. Even empty input
  // yields 12 bytes, the least DecryptBinary accepts.
  const std::size_t n = PaddedLength(length);
  Bytes out(n + 4, 0);
  ToBytes(static_cast<std::uint32_t>(length), out, 0);
  std::copy_n(clear.begin() + static_cast<std::ptrdiff_t>(offset), length, out.begin() + 4);
  // Starts behind the prefix, which stays readable. The result can be ignored because n is whole
  // blocks and out holds exactly n + 4 bytes.
  EncryptInPlace(out, 4, n);
  return out;
}

XTea::Bytes XTea::EncryptBinary(std::span<const std::uint8_t> clear) const {
  return EncryptBinary(clear, 0, clear.size());
}

std::string XTea::EncryptBinaryWithBase64(std::span<const std::uint8_t> clear) const {
  return engine::crypto::Base64Encode(EncryptBinary(clear));
}

std::optional<XTea::Bytes> XTea::DecryptBinary(std::span<const std::uint8_t> buffer) const {
  if (buffer.size() < 12) return std::nullopt;
  const std::uint32_t length = ToUInt32(buffer, 0);
  // Works on a copy, so the caller's buffer keeps its enciphered bytes.
  Bytes body(buffer.begin() + 4, buffer.end());
  if (!DecryptInPlace(body, 0, body.size())) return std::nullopt;
  // The prefix comes from outside: never copy past the body.
  if (length > body.size()) throw FormatError("XTea: length prefix longer than the payload");
  // Cuts the fill by the stored length, so zero bytes that end the data itself survive, and a
  // length of 0 gives an empty but present result.
  body.resize(length);
  return body;
}

namespace {
// Throws on bad text and so never returns an absent value, which is why the callers dereference
// the result without a test.
std::optional<XTea::Bytes> DecodeBase64(std::string_view text) {
  auto bytes = engine::crypto::Base64Decode(text);
  if (!bytes) throw XTea::FormatError("XTea: text is not Base64");
  return bytes;
}
}  // namespace

std::optional<XTea::Bytes> XTea::DecryptBinaryWithBase64(std::string_view base64) const {
  return DecryptBinary(*DecodeBase64(base64));
}

// With no prefix, the zero fill is the sole end mark: 3 bytes become one block, 8 bytes become
// two.
XTea::Bytes XTea::EncryptString(std::string_view clear) const {
  Bytes out(PaddedLength(clear.size()), 0);
  std::copy(clear.begin(), clear.end(), out.begin());
  EncryptInPlace(out, 0, out.size());
  return out;
}

std::string XTea::EncryptStringWithBase64(std::string_view clear) const {
  return engine::crypto::Base64Encode(EncryptString(clear));
}

std::optional<std::string> XTea::DecryptString(std::span<const std::uint8_t> buffer) const {
  Bytes body(buffer.begin(), buffer.end());
  if (!DecryptInPlace(body, 0, body.size())) return std::nullopt;
  while (!body.empty() && body.back() == 0) body.pop_back();
  // Empty text enciphers to a block of zeros, so it comes back as absent and not as an empty
  // string.
  if (body.empty()) return std::nullopt;
  return engine::crypto::ToString(body);
}

std::optional<std::string> XTea::DecryptStringWithBase64(std::string_view base64) const {
  return DecryptString(*DecodeBase64(base64));
}

std::uint32_t XTea::ToUInt32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (!RangeInside(bytes.size(), offset, 4)) throw FormatError("XTea: word outside the buffer");
  // Each byte is widened to 32 unsigned bits before its shift; as a plain int, a high first byte
  // would run into the sign bit.
  return (std::uint32_t{bytes[offset]} << 24) | (std::uint32_t{bytes[offset + 1]} << 16) |
         (std::uint32_t{bytes[offset + 2]} << 8) | std::uint32_t{bytes[offset + 3]};
}

void XTea::ToBytes(std::uint32_t n, std::span<std::uint8_t> bytes, std::size_t offset) {
  if (!RangeInside(bytes.size(), offset, 4)) throw FormatError("XTea: word outside the buffer");
  bytes[offset] = static_cast<std::uint8_t>(n >> 24);
  bytes[offset + 1] = static_cast<std::uint8_t>(n >> 16);
  bytes[offset + 2] = static_cast<std::uint8_t>(n >> 8);
  bytes[offset + 3] = static_cast<std::uint8_t>(n);
}

// "ab" gives 0x61620000.
std::uint32_t XTea::ToUInt32(std::string_view s) {
  std::array<std::uint8_t, 4> b{};
  for (std::size_t i = 0; i < 4 && i < s.size(); ++i) b[i] = static_cast<std::uint8_t>(s[i]);
  return ToUInt32(b, 0);
}

// The result has four characters whatever the value: 0x61620000 gives "ab" followed by two zero
// characters.
std::string XTea::ToString(std::uint32_t n) {
  std::array<std::uint8_t, 4> b{};
  ToBytes(n, b, 0);
  return std::string(b.begin(), b.end());
}
