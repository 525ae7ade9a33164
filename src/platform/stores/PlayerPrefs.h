#pragma once
// The preference store: integers, floats and texts under text keys. Values
// live in memory and reach the database at Save() (one transaction) and when
// the store closes; a failed write stays pending for the next Save().
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class PlayerPrefs {
 public:
  // A read of a missing key, or of a key holding another type, gives `def`.
  static int GetInt(const std::string& key, int def = 0);
  static float GetFloat(const std::string& key, float def = 0.0f);
  static std::string GetString(const std::string& key, const std::string& def = "");
  // A set replaces whatever type the key held.
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  // The keys that begin with `prefix`, in order.
  static std::vector<std::string> KeysStartingWith(const std::string& prefix);
  static void DeleteKey(const std::string& key);
  // Every preference; the save store is not touched.
  static void DeleteAll();

  // Writes the pending changes; false (and one log line) when they could not
  // be written and are kept for the next call.
  static bool Save();

  // Use this database file instead of the data folder's (tests, tools).
  static bool Open(const std::filesystem::path& file);
  static void Close();
  // Tests: forget everything unsaved and close.
  static void Reset();
};

}  // namespace engine
