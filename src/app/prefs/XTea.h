#pragma once
// XTEA (64-bit blocks, 128-bit key, 32 cycles) block by block with big-endian
// words, plus the two containers the packet code uses: a length-prefixed
// byte form and a zero-filled text form, each also as Base64.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class XTea {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // A container whose header contradicts its body (a length prefix longer
  // than the payload, text that is not Base64). Distinct from an absent
  // result, which means "nothing usable in there".
  class FormatError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  XTea();  // a random key from engine::Random
  explicit XTea(std::span<const std::uint32_t> key);
  explicit XTea(std::string_view key);
  XTea(std::uint32_t key1, std::uint32_t key2, std::uint32_t key3, std::uint32_t key4);

  // The four words of "app.xtea_key" in settings.json; absent (with one log
  // line, never the key) when the setting is missing or not four numbers.
  static std::optional<XTea> FromSettings(const std::string& path = "app.xtea_key");

  void SetKey();
  void SetKey(std::uint32_t key1, std::uint32_t key2, std::uint32_t key3, std::uint32_t key4);
  // First four words; missing words are 0.
  void SetKey(std::span<const std::uint32_t> key);
  // The text's UTF-8 bytes.
  void SetKey(std::string_view key);
  // Zero-extended to 16 bytes; bytes past the 16th are ignored.
  void SetKey(std::span<const std::uint8_t> key);

  const std::array<std::uint32_t, 4>& Key() const { return k; }
  std::array<std::uint8_t, 16> KeyInArray() const;

  // In place, each 8-byte block on its own. False, with nothing changed, when
  // `length` is not whole blocks or the range leaves the buffer.
  bool EncryptInPlace(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t length) const;
  bool DecryptInPlace(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t length) const;

  // Length-prefixed form: 4-byte big-endian length, then the clear bytes
  // zero-filled to the next multiple of 8 above the length, enciphered.
  // Throws FormatError when offset/length leave `clear`.
  Bytes EncryptBinary(std::span<const std::uint8_t> clear, std::size_t offset, std::size_t length) const;
  Bytes EncryptBinary(std::span<const std::uint8_t> clear) const;
  std::string EncryptBinaryWithBase64(std::span<const std::uint8_t> clear) const;
  // Absent for fewer than 12 bytes or a body that is not whole blocks;
  // FormatError when the prefix claims more bytes than the body holds.
  std::optional<Bytes> DecryptBinary(std::span<const std::uint8_t> buffer) const;
  std::optional<Bytes> DecryptBinaryWithBase64(std::string_view base64) const;

  // Zero-filled text form: UTF-8 bytes, at least one zero byte, no prefix.
  Bytes EncryptString(std::string_view clear) const;
  std::string EncryptStringWithBase64(std::string_view clear) const;
  // Trailing zero bytes are dropped; absent when nothing is left or the
  // buffer is not whole blocks.
  std::optional<std::string> DecryptString(std::span<const std::uint8_t> buffer) const;
  std::optional<std::string> DecryptStringWithBase64(std::string_view base64) const;

  // Big-endian words; the range must lie inside `bytes` (FormatError).
  static std::uint32_t ToUInt32(std::span<const std::uint8_t> bytes, std::size_t offset);
  static void ToBytes(std::uint32_t n, std::span<std::uint8_t> bytes, std::size_t offset);
  // The first four characters as the bytes of a word (missing ones are 0),
  // and back.
  static std::uint32_t ToUInt32(std::string_view s);
  static std::string ToString(std::uint32_t n);

 private:
  void EncipherBlock(std::uint8_t* block) const;
  void DecipherBlock(std::uint8_t* block) const;

  std::array<std::uint32_t, 4> k{};
};
