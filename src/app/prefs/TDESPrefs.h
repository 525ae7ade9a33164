#pragma once
// Integers kept in the preference store as triple-DES text, so a value can't
// be read or changed by editing the store. Key: MD5 of a pass phrase (two-key
// DES-EDE, ECB, PKCS#7); stored form: Base64. The default pass phrase is
// "app.tdes_pass" in settings.json and is never logged.
#include <optional>
#include <string>
#include <string_view>

class TDESPrefs {
 public:
  // Absent when the cipher fails or, for the one-argument forms, when the
  // default pass phrase is not configured.
  static std::optional<std::string> EncryptString(std::string_view data);
  static std::optional<std::string> EncryptString(std::string_view data, std::string_view password);
  // Absent for text that is not Base64, not whole blocks, or sealed under
  // another pass phrase.
  static std::optional<std::string> DecryptString(std::string_view data);
  static std::optional<std::string> DecryptString(std::string_view data, std::string_view password);

  // False when the value could not be enciphered (nothing is stored).
  static bool Setint(const std::string& key, int Data);
  // Absent for a key never set or a value that does not decipher to a
  // 32-bit decimal integer; there is no default.
  static std::optional<int> Getint(const std::string& key);
};
