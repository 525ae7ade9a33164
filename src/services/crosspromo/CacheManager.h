#pragma once
// The promotions' cache folder, "BrindleplayAds" in the game's cache
// directory (which the system may empty at any time: what is gone is
// fetched again). Files are known by their names only. Every name comes
// from a server, so each is checked before it touches the folder: no
// separators, no "..", nothing absolute, nothing empty. A file is written
// under a temporary name and renamed once whole.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpClient.h"

namespace Brindleplay::CrossPromo {
struct GamePromo;
}

namespace Brinndleplay::CrossPromo::Util {

class PromoLog {
 public:
  static constexpr const char* TAG = "CrossPromotion";
  static std::string Format(std::string_view tag, std::string_view message);
  static void Log(std::string_view message);
  static void LogW(std::string_view message);
  static void LogE(std::string_view message);
};

class CacheManager {
 public:
  static constexpr const char* CacheDirectoryName = "BrindleplayAds";

  // Ends with "/": a cached file's path is Path() and its name.
  static std::string Path();
  static void CreateCacheIfNoExist();
  // Throws on failure ("Wrong Directory Name" for a file path without a folder).
  static void CreateDirectoriesIfNoExist(std::string path, bool fromFilePath);

  // A plain file name that stays inside the folder.
  static bool IsSafeName(std::string_view name);
  // Replaces an older file; false, with a promotion warning, when the name
  // is refused or the file cannot be written.
  static bool WriteFile(const std::string& filePath, std::span<const std::uint8_t> bytes);
  static bool IsFileExist(const std::string& filePath);
  // The bytes of a cached file of at most maxBytes.
  static std::optional<std::string> ReadFile(const std::string& filePath, std::uintmax_t maxBytes);
  // Removes a cached file; a failure is logged with "Deleting file failed ".
  static void DeleteFile(const std::string& filePath);
  static std::vector<std::string> GetAllFilesFromCache();
  static std::string GetCurrentDirectory(const std::string& filePath);
};

class UnityWebRequestExtension {
 public:
  // Past every cache on the way.
  static void Nocache(engine::HttpRequestOptions& request);
};

class Native {
 public:
  // A desktop installs no Android packages.
  static bool IsAppInstalled(const Brindleplay::CrossPromo::GamePromo& game);
};

}  // namespace Brinndleplay::CrossPromo::Util
