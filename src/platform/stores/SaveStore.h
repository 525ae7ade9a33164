#pragma once
// The save store: values under text keys, written to the database at once.
// A key may carry options after "?": "encrypt=true" keeps the value sealed
// with AES-256-GCM under stores.save_store_key from settings.json. The text
// before "?" names the entry, so "Lives?encrypt=true" is loaded, tested and
// deleted as "Lives".
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class SaveStore {
 public:
  // False (and one log line) when the value could not be written; it is kept
  // and written at the next Save or Flush. An empty entry name, or a sealed
  // value without a usable key, is refused and changes nothing.
  static bool Save(const std::string& key, const std::string& value);
  static bool Save(const std::string& key, const char* value);
  static bool Save(const std::string& key, int value);
  static bool Save(const std::string& key, bool value);
  static bool Save(const std::string& key, float value);

  // Absent when the entry is missing or a sealed entry does not open (wrong
  // key, tampered bytes); such bytes stay in the file untouched.
  static std::optional<std::string> LoadString(const std::string& key);
  static int LoadInt(const std::string& key, int def = 0);
  static bool LoadBool(const std::string& key, bool def = false);
  static float LoadFloat(const std::string& key, float def = 0.0f);
  static bool KeyExists(const std::string& key);

  static void DeleteKey(const std::string& key);
  // Every save-store entry; the preferences are not touched.
  static void DeleteAll();
  // Writes anything still pending from a failed write.
  static bool Flush();

  static bool Open(const std::filesystem::path& file);
  static void Close();
  static void Reset();

  // The entry name of a key: the text before the first "?".
  static std::string BareKey(const std::string& key);
};

}  // namespace engine
