#pragma once
// Hashes, ciphers and codecs over OpenSSL libcrypto and zlib. Every function
// reports failure as nullopt instead of throwing; none of them logs key bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a text, for the span-taking functions below.
std::span<const std::uint8_t> AsBytes(std::string_view text);
std::string ToString(std::span<const std::uint8_t> bytes);

// Lower-case hex; HexDecode accepts either case and refuses odd lengths and
// non-hex characters.
std::string HexEncode(std::span<const std::uint8_t> bytes);
std::optional<Bytes> HexDecode(std::string_view hex);

std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> data);
// Lower-case hex of the MD5 digest of the text's bytes.
std::string Md5Hex(std::string_view text);

// DES-EDE3 in ECB with PKCS#7 padding. The key is 24 bytes (K1 K2 K3) or 16
// bytes (two-key: K1 K2 K1, what an MD5-hashed pass phrase gives). Another key
// size, a cipher text that is not whole blocks, or bad padding: nullopt.
std::optional<Bytes> TripleDesEcbEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> plain);
std::optional<Bytes> TripleDesEcbDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> cipher);

// Standard alphabet with "=" padding. Decoding refuses anything else
// (whitespace, URL-safe characters, missing or misplaced padding).
std::string Base64Encode(std::span<const std::uint8_t> data);
std::optional<Bytes> Base64Decode(std::string_view text);

// AES-256-GCM. Sealed form: 12-byte random nonce, cipher text, 16-byte tag.
// `aad` is authenticated but not stored; Open needs the same bytes. A key that
// is not 32 bytes, a short input or any tampering: nullopt.
inline constexpr std::size_t kGcmNonceSize = 12;
inline constexpr std::size_t kGcmTagSize = 16;
std::optional<Bytes> AesGcmSeal(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> plain,
                                std::span<const std::uint8_t> aad = {});
std::optional<Bytes> AesGcmOpen(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> sealed,
                                std::span<const std::uint8_t> aad = {});

// gzip (or zlib) streams. Decompression refuses truncated or corrupt input and
// output larger than `maxOutput`, so a small hostile answer cannot exhaust
// memory.
inline constexpr std::size_t kMaxInflated = 64u * 1024u * 1024u;
std::optional<std::string> GzipDecompress(std::string_view compressed, std::size_t maxOutput = kMaxInflated);
std::optional<std::string> GzipCompress(std::string_view data);

}  // namespace engine::crypto
