#pragma once
// The promotions' cache folders in the game's cache directory (which the
// system may empty at any time: what is gone is fetched again), one for
// each kind, so that no server's file name can stand for another kind's
// file: the video promotion's films ("BrindleplayAds"), its kept lists,
// the more-games list and the banner each have their own. Files are known
// by their names only. Every name comes from a server, so each is checked
// before it touches a folder: no separators, no "..", nothing absolute,
// nothing empty. A file is written under a temporary name and renamed once
// whole.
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

// One kind's folder.
class CacheFolder {
 public:
  explicit CacheFolder(std::string name) : name_(std::move(name)) {}
  // Ends with "/": a cached file's path is Path() and its name.
  std::string Path() const;
  // Replaces an older file; false, with a promotion warning, when the name
  // is refused or the file cannot be written.
  bool WriteFile(const std::string& filePath, std::span<const std::uint8_t> bytes) const;
  bool IsFileExist(const std::string& filePath) const;
  // The bytes of a cached file of at most maxBytes.
  std::optional<std::string> ReadFile(const std::string& filePath, std::uintmax_t maxBytes) const;
  // Removes a cached file; a failure is logged with "Deleting file failed ".
  void DeleteFile(const std::string& filePath) const;

 private:
  std::string name_;
};

// The video promotion's films.
class CacheManager {
 public:
  static constexpr const char* CacheDirectoryName = "BrindleplayAds";
  // The list of games and the group weights a launch kept.
  static constexpr const char* ListsDirectoryName = "BrindleplayAdsLists";

  static CacheFolder Films() { return CacheFolder(CacheDirectoryName); }
  static CacheFolder Lists() { return CacheFolder(ListsDirectoryName); }

  static std::string Path() { return Films().Path(); }
  static void CreateCacheIfNoExist();
  // Throws on failure ("Wrong Directory Name" for a file path without a folder).
  static void CreateDirectoriesIfNoExist(std::string path, bool fromFilePath);

  // A plain file name that stays inside the folder.
  static bool IsSafeName(std::string_view name);
  static bool WriteFile(const std::string& filePath, std::span<const std::uint8_t> bytes) {
    return Films().WriteFile(filePath, bytes);
  }
  static bool IsFileExist(const std::string& filePath) { return Films().IsFileExist(filePath); }
  static std::optional<std::string> ReadFile(const std::string& filePath, std::uintmax_t maxBytes) {
    return Films().ReadFile(filePath, maxBytes);
  }
  static void DeleteFile(const std::string& filePath) { Films().DeleteFile(filePath); }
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
