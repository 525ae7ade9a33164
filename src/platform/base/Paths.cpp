/*
 * Resolves the folders for assets, player data and caches, and finds assets by relative name.
 * Folders set by the program are kept in function-local statics and win over the environment
 * variables, which in turn win over the built-in fallbacks. The data and cache lookups create
 * their folder on each call; the assets and services lookups create nothing.
 */
#include "platform/base/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/base/Log.h"

namespace fs = std::filesystem;

namespace engine::Paths {
namespace {
std::optional<fs::path>& AssetsOverride() {
  static std::optional<fs::path> p;
  return p;
}
std::optional<fs::path>& DataOverride() {
  static std::optional<fs::path> p;
  return p;
}
}  // namespace

fs::path AssetsDir() {
  if (AssetsOverride()) return *AssetsOverride();
  if (const char* env = std::getenv("WOBBLIX_ASSETS"); env && *env) return fs::path(env);
  std::error_code ec;
  if (fs::is_directory("assets", ec)) return fs::absolute("assets", ec);
#ifdef WOBBLIX_SOURCE_DIR
  return fs::path(WOBBLIX_SOURCE_DIR) / "assets";
#else
  return fs::path("assets");
#endif
}

void SetAssetsDir(const fs::path& dir) { AssetsOverride() = dir; }

namespace {
// $XDG_<kind>_HOME/wobblix, else ~/<fallback>/wobblix.
fs::path XdgDir(const char* xdgVar, const fs::path& homeFallback, const char* last) {
  // A variable that is set but empty counts as unset. With neither this one nor HOME, the folder
  // is relative to the working directory.
  if (const char* xdg = std::getenv(xdgVar); xdg && *xdg) return fs::path(xdg) / "wobblix";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / homeFallback / "wobblix";
  return fs::path(last);
}

fs::path Created(fs::path dir, const char* what) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // A failure is only logged and the path is returned all the same, so callers meet the error when
  // they use the folder.
  if (ec) spdlog::error("cannot create the {} folder: {}", what, ec.message());
  return dir;
}
}  // namespace

fs::path DataDir() {
  return Created(DataOverride() ? *DataOverride() : XdgDir("XDG_DATA_HOME", fs::path(".local") / "share", "wobblix-data"),
                 "data");
}

fs::path CacheDir() { return Created(XdgDir("XDG_CACHE_HOME", ".cache", "wobblix-cache"), "cache"); }

fs::path DownloadCacheDir() {
  return DataOverride() ? Created(*DataOverride() / "cache", "cache") : CacheDir();
}

fs::path ServicesDir(const fs::path& dataDir) {
  fs::path data = dataDir.lexically_normal();
  // A trailing slash leaves an empty last part, which is dropped first: "saves/game/" becomes
  // "saves/game" and gives "saves/game-services".
  if (!data.has_filename()) data = data.parent_path();
  return data.parent_path() / (data.filename().string() + "-services");
}

fs::path ServicesDir() { return ServicesDir(DataDir()); }

void SetDataDir(const fs::path& dir) { DataOverride() = dir; }

}  // namespace engine::Paths

namespace engine::Resources {

std::optional<fs::path> Find(const std::string& relative) {
  std::error_code ec;
  fs::path root = fs::weakly_canonical(Paths::AssetsDir(), ec);
  fs::path full = fs::weakly_canonical(root / relative, ec);
  if (ec) return std::nullopt;
  // Refuse anything that resolves outside the assets folder.
  auto [r, f] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
  // The paths are compared part by part, so a sibling folder "assets2" does not pass for "assets".
  // If root is not used up, the result lies elsewhere, as with "../x" or an absolute name.
  if (r != root.end()) return std::nullopt;
  if (!fs::exists(full, ec)) return std::nullopt;
  return full;
}

std::optional<std::string> LoadText(const std::string& name) {
  // Any dot suffix counts as an extension: "level.1" is looked up as it stands, without ".xml".
  std::string rel = fs::path(name).has_extension() ? name : name + ".xml";
  auto path = Find(rel);
  if (!path) {
    spdlog::error("text resource \"{}\" not found", name);
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    spdlog::error("text resource \"{}\" cannot be read", name);
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace engine::Resources
