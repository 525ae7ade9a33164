/*
 * Computes MD5 digests through an EVP context and gives them as raw bytes or as hex text.
 */
#include <openssl/evp.h>

#include <new>

#include "platform/crypto/Crypto.h"
#include "platform/crypto/Evp.h"

namespace engine::crypto {

// The array has no empty state to signal failure, so a failed step throws std::bad_alloc.
std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, 16> digest{};
  detail::MdCtx ctx(EVP_MD_CTX_new());
  unsigned int len = 0;
  // MD5 is in the default provider; these only fail on allocation.
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest.data(), &len) != 1) {
    throw std::bad_alloc();
  }
  return digest;
}

// Sixteen digest bytes become 32 characters.
std::string Md5Hex(std::string_view text) { return HexEncode(Md5(AsBytes(text))); }

}  // namespace engine::crypto
