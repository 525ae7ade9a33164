#pragma once
// Where the game reads its assets and keeps the player's data.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::Paths {

// The assets folder: $WOBBLIX_ASSETS, else the one set by SetAssetsDir, else
// "assets" beside the executable's source tree or the working directory.
std::filesystem::path AssetsDir();
void SetAssetsDir(const std::filesystem::path& dir);

// The player's data folder: --data-dir, else $XDG_DATA_HOME/wobblix, else
// ~/.local/share/wobblix. Created on first use.
std::filesystem::path DataDir();
void SetDataDir(const std::filesystem::path& dir);

// Where the stand-ins of outside services keep what those services would keep
// on their own side (a store's records of purchases) while the data folder
// takes no writes: "<data folder>-services", beside it. Made by the first
// write.
std::filesystem::path ServicesDir();
std::filesystem::path ServicesDir(const std::filesystem::path& dataDir);

// What can be made again (rasterised art): $XDG_CACHE_HOME/wobblix, else
// ~/.cache/wobblix. Created on first use.
std::filesystem::path CacheDir();
// Files fetched while the game runs: in the data folder's "cache" when the
// data folder was chosen (--data-dir, tests), so such a run keeps them
// apart; else the cache folder.
std::filesystem::path DownloadCacheDir();

}  // namespace engine::Paths

namespace engine::Resources {

// A text resource by name: "GameInfo" reads assets/GameInfo.xml; names with an
// extension are taken as they are. Names that climb out of the assets folder
// are refused. Missing: nullopt and one log line.
std::optional<std::string> LoadText(const std::string& name);

// Full path of an asset, or nullopt when it does not exist or escapes assets/.
std::optional<std::filesystem::path> Find(const std::string& relative);

}  // namespace engine::Resources
