/*
 * Converts between bytes and text: plain reinterpretation, hex and Base64. The encoders accept any
 * bytes, while the decoders check the shape and the characters and return nullopt rather than a
 * partial result.
 */
#include <openssl/evp.h>

#include <algorithm>
#include <climits>

#include "platform/crypto/Crypto.h"

namespace engine::crypto {

// Makes a view, not a copy: the text must outlive the span.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string ToString(std::span<const std::uint8_t> bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::string HexEncode(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    // High half first, so 0x0f becomes "0f" with its leading zero.
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0f]);
  }
  return out;
}

namespace {
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // No digit has a negative value, so HexDecode can test for this.
  return -1;
}

bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

std::optional<Bytes> HexDecode(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  Bytes out;
  out.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexValue(hex[i]);
    int lo = HexValue(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // For "4a", hi is 4 and lo is 10, giving 64 + 10 = 74.
    out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
  }
  return out;
}

std::string Base64Encode(std::span<const std::uint8_t> data) {
  // EVP_EncodeBlock takes an int length, so long inputs go in whole 3-byte groups.
  constexpr std::size_t kPiece = 3 * 4096;
  // A full piece of 12288 bytes gives 16384 characters, and EVP_EncodeBlock adds a closing NUL,
  // hence the extra byte.
  unsigned char buf[4 * 4096 + 1];
  std::string out;
  out.reserve(4 * ((data.size() + 2) / 3));
  // Only the last piece can have a length that is not a multiple of 3, so "=" cannot appear in the
  // middle of the result.
  for (std::size_t at = 0; at < data.size(); at += kPiece) {
    const std::size_t len = std::min(kPiece, data.size() - at);
    int n = EVP_EncodeBlock(buf, data.data() + at, static_cast<int>(len));
    out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
  }
  return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  // EVP_DecodeBlock skips leading/trailing whitespace and does not tell how
  // much padding there was, so the shape is checked here first.
  if (text.size() % 4 != 0 || text.size() > INT_MAX) return std::nullopt;
  std::size_t pad = 0;
  if (!text.empty() && text.back() == '=') pad = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  // Only the final one or two characters may be "="; one found earlier fails here, as in "A===".
  for (std::size_t i = 0; i < text.size() - pad; ++i) {
    if (!IsBase64Char(text[i])) return std::nullopt;
  }
  if (text.empty()) return Bytes{};
  Bytes out(text.size() / 4 * 3);
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  int n = EVP_DecodeBlock(out.data(), in, static_cast<int>(text.size()));
  if (n < 0 || static_cast<std::size_t>(n) != out.size()) return std::nullopt;
  // The decoder counts padding as zero bytes: four characters ending in "==" decode to 3 bytes, of
  // which 1 is kept.
  out.resize(out.size() - pad);
  return out;
}

}  // namespace engine::crypto
