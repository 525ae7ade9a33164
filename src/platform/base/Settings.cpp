/*
 * Loads the settings tree on first use and answers dotted-path lookups from it. All() reads the
 * assets file, merges the player's file over it and keeps the result in Tree(), which the lookups
 * share through Find. Reload and Reset only empty that cache, so the files are read again at the
 * next lookup.
 */
#include "platform/base/Settings.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "platform/base/JsonDepth.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace engine {
namespace {
std::optional<nlohmann::json>& Tree() {
  static std::optional<nlohmann::json> t;
  return t;
}

// Every failure gives an empty object, so the merge in All() still works with one file absent or
// broken. Only a missing required file is logged as missing.
nlohmann::json ReadFile(const std::filesystem::path& p, bool required) {
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    if (required) spdlog::error("settings file missing: {}", p.filename().string());
    return nlohmann::json::object();
  }
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  // Merging a tree nested thousands deep would overflow the stack.
  if (!JsonDepthWithin(text)) {
    spdlog::error("settings file {} is nested deeper than {} levels; ignored", p.filename().string(), kJsonMaxDepth);
    return nlohmann::json::object();
  }
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    spdlog::error("settings file {} is not valid JSON; ignored", p.filename().string());
  } else if (j.is_object()) {
    return j;
  } else {
    spdlog::error("settings file {} is not an object; ignored", p.filename().string());
  }
  return nlohmann::json::object();
}
}  // namespace

const nlohmann::json& Settings::All() {
  if (!Tree()) {
    nlohmann::json base = ReadFile(Paths::AssetsDir() / "settings.json", true);
    nlohmann::json mine = ReadFile(Paths::DataDir() / "settings.json", false);
    // A JSON merge patch: nested objects merge key by key, arrays are replaced whole, and a null
    // in the player's file removes the key.
    base.merge_patch(mine);
    Tree() = std::move(base);
  }
  return *Tree();
}

void Settings::Reload() { Tree().reset(); }

// For "a.b" this finds "a", then "b" inside it. The pointer leads into the cached tree, so it must
// not be kept across Reload, Reset or SetForTest.
const nlohmann::json* Settings::Find(const std::string& path) {
  const nlohmann::json* cur = &All();
  size_t start = 0;
  while (start <= path.size()) {
    size_t dot = path.find('.', start);
    std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!cur->is_object()) return nullptr;
    auto it = cur->find(part);
    if (it == cur->end()) return nullptr;
    cur = &*it;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return cur;
}

std::string Settings::GetString(const std::string& path, const std::string& fallback) {
  auto* v = Find(path);
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

// A number written as 3.0 is not an integer here and gives the fallback, while GetDouble accepts 3
// as well as 3.0.
long long Settings::GetInt(const std::string& path, long long fallback) {
  auto* v = Find(path);
  return v && v->is_number_integer() ? v->get<long long>() : fallback;
}

double Settings::GetDouble(const std::string& path, double fallback) {
  auto* v = Find(path);
  return v && v->is_number() ? v->get<double>() : fallback;
}

bool Settings::GetBool(const std::string& path, bool fallback) {
  auto* v = Find(path);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

void Settings::SetForTest(nlohmann::json j) { Tree() = std::move(j); }
void Settings::Reset() { Tree().reset(); }

}  // namespace engine
