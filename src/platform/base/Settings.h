#pragma once
// Keys, passwords, ids and server addresses: assets/settings.json, overridden
// key by key by settings.json in the player's data folder. Values read here are
// never logged.
#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class Settings {
 public:
  // Reads both files (once; call Reload after changing folders).
  static const nlohmann::json& All();
  static void Reload();

  // A value by a dotted path ("crypto.save_store_key"); fallback when absent
  // or of another type.
  static std::string GetString(const std::string& path, const std::string& fallback = "");
  static long long GetInt(const std::string& path, long long fallback = 0);
  static double GetDouble(const std::string& path, double fallback = 0.0);
  static bool GetBool(const std::string& path, bool fallback = false);
  static const nlohmann::json* Find(const std::string& path);

  // Tests: replace the whole tree.
  static void SetForTest(nlohmann::json j);
  static void Reset();
};

}  // namespace engine
