/*
 * Encrypts and decrypts byte spans with OpenSSL's EVP interface, in triple DES and in AES-256-GCM.
 * The two triple DES entry points share one helper and differ in a direction flag. Seal and Open
 * are a pair: Seal lays out nonce, cipher text and tag in one buffer, and Open finds them again by
 * the same size constants. Each call makes its own context, so no state is kept between calls.
 */
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>

#include "platform/crypto/Crypto.h"
#include "platform/crypto/Evp.h"

namespace engine::crypto {
namespace {

std::optional<Bytes> TripleDes(std::span<const std::uint8_t> key, std::span<const std::uint8_t> in, bool encrypt) {
  std::uint8_t key24[24];
  // Both key forms end up as the 24 bytes that EVP reads, as it takes a bare pointer and cannot
  // check the length.
  if (key.size() == 24) {
    std::copy(key.begin(), key.end(), key24);
  } else if (key.size() == 16) {
    // Two-key form: the third key is the first.
    std::copy(key.begin(), key.end(), key24);
    std::copy(key.begin(), key.begin() + 8, key24 + 16);
  } else {
    return std::nullopt;
  }
  // EVP lengths are int; the margin leaves room for the block that padding can add.
  if (in.size() > INT_MAX - 16) return std::nullopt;
  // Padded cipher text is at least one 8-byte block, so empty input can only be an error when
  // decrypting.
  if (!encrypt && (in.empty() || in.size() % 8 != 0)) return std::nullopt;

  detail::CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_ecb(), nullptr, key24, nullptr, encrypt ? 1 : 0) != 1) {
    OPENSSL_cleanse(key24, sizeof key24);
    return std::nullopt;
  }
  // The context holds its own key schedule after init, so the local copy is wiped on both paths.
  OPENSSL_cleanse(key24, sizeof key24);
  // Padding adds 1 to 8 bytes: 5 bytes encrypt to 8, and 8 bytes to 16.
  Bytes out(in.size() + 8);
  int n = 0, tail = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) {
    return std::nullopt;
  }
  // Update and Final each report what they wrote; after decryption the sum leaves out the padding.
  out.resize(static_cast<std::size_t>(n + tail));
  return out;
}

}  // namespace

std::optional<Bytes> TripleDesEcbEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> plain) {
  return TripleDes(key, plain, true);
}

std::optional<Bytes> TripleDesEcbDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> cipher) {
  return TripleDes(key, cipher, false);
}

std::optional<Bytes> AesGcmSeal(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> plain,
                                std::span<const std::uint8_t> aad) {
  if (key32.size() != 32 || plain.size() > INT_MAX - 64 || aad.size() > INT_MAX) return std::nullopt;
  // The whole sealed size is known up front: a 5-byte text takes 12 + 5 + 16 = 33 bytes.
  Bytes out(kGcmNonceSize + plain.size() + kGcmTagSize);
  // A fresh nonce per message from the OS-seeded generator: reusing one under
  // the same key would break GCM, so the game's seeded generator is no use here.
  if (RAND_bytes(out.data(), static_cast<int>(kGcmNonceSize)) != 1) return std::nullopt;

  detail::CipherCtx ctx(EVP_CIPHER_CTX_new());
  int n = 0, tail = 0;
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key32.data(), out.data()) != 1) {
    return std::nullopt;
  }
  // GCM takes the additional data before any text; the null output marks it as such. The count put
  // in n is overwritten by the next update.
  if (!aad.empty() && EVP_EncryptUpdate(ctx.get(), nullptr, &n, aad.data(), static_cast<int>(aad.size())) != 1) {
    return std::nullopt;
  }
  std::uint8_t* body = out.data() + kGcmNonceSize;
  // The tag exists only after Final, so these three calls must stay in this order.
  if (EVP_EncryptUpdate(ctx.get(), body, &n, plain.data(), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), body + n, &tail) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kGcmTagSize), body + plain.size()) != 1) {
    return std::nullopt;
  }
  return out;
}

std::optional<Bytes> AesGcmOpen(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> sealed,
                                std::span<const std::uint8_t> aad) {
  // The lower bound of 28 bytes also keeps the subtraction for bodySize from wrapping around.
  if (key32.size() != 32 || sealed.size() < kGcmNonceSize + kGcmTagSize || sealed.size() > INT_MAX ||
      aad.size() > INT_MAX) {
    return std::nullopt;
  }
  const std::size_t bodySize = sealed.size() - kGcmNonceSize - kGcmTagSize;
  const std::uint8_t* body = sealed.data() + kGcmNonceSize;
  std::uint8_t tag[kGcmTagSize];
  std::copy(body + bodySize, body + bodySize + kGcmTagSize, tag);

  detail::CipherCtx ctx(EVP_CIPHER_CTX_new());
  int n = 0, tail = 0;
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key32.data(), sealed.data()) != 1) {
    return std::nullopt;
  }
  if (!aad.empty() && EVP_DecryptUpdate(ctx.get(), nullptr, &n, aad.data(), static_cast<int>(aad.size())) != 1) {
    return std::nullopt;
  }
  Bytes out(bodySize + 16);
  // The expected tag must be set before Final, which does the comparison. Until Final succeeds,
  // the bytes in out are unverified and must not be returned.
  if (EVP_DecryptUpdate(ctx.get(), out.data(), &n, body, static_cast<int>(bodySize)) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kGcmTagSize), tag) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), out.data() + n, &tail) != 1) {
    // Tag mismatch: drop whatever was deciphered.
    OPENSSL_cleanse(out.data(), out.size());
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(n + tail));
  return out;
}

}  // namespace engine::crypto
