/*
 * Keeps integers in PlayerPrefs as enciphered text and turns them back on reading. A write goes
 * from decimal text through the cipher to Base64, and a read undoes those steps in reverse. The
 * one-argument forms fetch the configured pass phrase and hand it to the two-argument forms, which
 * do the work. A failed step comes back as nullopt, or as false from Setint.
 */
#include "app/prefs/TDESPrefs.h"

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Settings.h"
#include "platform/crypto/Crypto.h"
#include "platform/stores/PlayerPrefs.h"

namespace {
namespace crypto = engine::crypto;

// Asks the settings at each call and caches nothing; an empty phrase counts as not set.
std::optional<std::string> DefaultPass() {
  std::string pass = engine::Settings::GetString("app.tdes_pass");
  if (pass.empty()) {
    spdlog::error("TDESPrefs: app.tdes_pass is not set in the settings");
    return std::nullopt;
  }
  return pass;
}
}  // namespace

std::optional<std::string> TDESPrefs::EncryptString(std::string_view data, std::string_view password) {
  const auto key = crypto::Md5(crypto::AsBytes(password));
  auto sealed = crypto::TripleDesEcbEncrypt(key, crypto::AsBytes(data));
  if (!sealed) return std::nullopt;
  return crypto::Base64Encode(*sealed);
}

std::optional<std::string> TDESPrefs::DecryptString(std::string_view data, std::string_view password) {
  auto bytes = crypto::Base64Decode(data);
  if (!bytes) return std::nullopt;
  const auto key = crypto::Md5(crypto::AsBytes(password));
  auto clear = crypto::TripleDesEcbDecrypt(key, *bytes);
  if (!clear) return std::nullopt;
  return crypto::ToString(*clear);
}

std::optional<std::string> TDESPrefs::EncryptString(std::string_view data) {
  auto pass = DefaultPass();
  if (!pass) return std::nullopt;
  return EncryptString(data, *pass);
}

std::optional<std::string> TDESPrefs::DecryptString(std::string_view data) {
  auto pass = DefaultPass();
  if (!pass) return std::nullopt;
  return DecryptString(data, *pass);
}

bool TDESPrefs::Setint(const std::string& key, int Data) {
  auto sealed = EncryptString(std::to_string(Data));
  if (!sealed) return false;
  // Reached only after the cipher succeeded, so a failure leaves the earlier value in place.
  engine::PlayerPrefs::SetString(key, *sealed);
  return true;
}

std::optional<int> TDESPrefs::Getint(const std::string& key) {
  auto clear = DecryptString(engine::PlayerPrefs::GetString(key, ""));
  if (!clear) {
    spdlog::warn("TDESPrefs: preference {} does not decipher", key);
    return std::nullopt;
  }
  // Text can decipher and still hold no integer, hence a second warning of its own.
  auto value = engine::ParseNumber<int>(*clear);
  if (!value) spdlog::warn("TDESPrefs: preference {} holds no integer", key);
  return value;
}
