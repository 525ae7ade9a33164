/*
 * Keeps downloaded promotion files on disk by plain name, and holds the promotion's log, request
 * and package helpers. Each CacheFolder call that takes a name checks it with IsSafeName before
 * joining it to Path(), so the name rule stands in one place. Writing and deleting warn about a
 * refused name; reading and asking for existence just answer with nothing or false.
 */
#include "services/crosspromo/CacheManager.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace Brinndleplay::CrossPromo::Util {

namespace fs = std::filesystem;

std::string PromoLog::Format(std::string_view tag, std::string_view message) {
  return std::string(tag) + " - " + std::string(message);
}
void PromoLog::Log(std::string_view message) { spdlog::info("{}", Format(TAG, message)); }
void PromoLog::LogW(std::string_view message) { spdlog::warn("{}", Format(TAG, message)); }
void PromoLog::LogE(std::string_view message) { spdlog::error("{}", Format(TAG, message)); }

std::string CacheFolder::Path() const {
  // Asked each time: the data folder, and with it the cache, may change
  // between runs in one process.
  return (engine::Paths::DownloadCacheDir() / name_).string() + "/";
}

// Makes the films folder only, not the lists folder. A failure ends as a warning, so Init goes on
// to the downloader without the folder.
void CacheManager::CreateCacheIfNoExist() {
  try {
    CreateDirectoriesIfNoExist(Path(), false);
  } catch (const std::exception& e) {
    PromoLog::LogW(e.what());
  }
}

void CacheManager::CreateDirectoriesIfNoExist(std::string path, bool fromFilePath) {
  // With fromFilePath, "a/film.mp4" becomes "a"; a bare "film.mp4" has no parent and throws.
  if (fromFilePath) {
    path = fs::path(path).parent_path().string();
    if (path.empty()) throw std::runtime_error("Wrong Directory Name");
  }
  std::error_code ec;
  if (fs::is_directory(path, ec)) return;
  fs::create_directories(path, ec);
  // Only the result of create_directories counts: it sets ec afresh, so an error from is_directory
  // does not throw.
  if (ec) throw std::runtime_error("cannot make the cache folder: " + ec.message());
}

bool CacheManager::IsSafeName(std::string_view name) {
  if (name.empty() || name.size() > 200 || name == "." || name == "..") return false;
  // Refuses ".." inside a longer name too: "a..b" fails.
  if (name.find("..") != std::string_view::npos) return false;
  // A temporary name of ours would be overwritten under it.
  if (name.ends_with(".part")) return false;
  return std::none_of(name.begin(), name.end(), [](char ch) {
    // Unsigned, so that UTF-8 bytes from 0x80 up pass; as a signed char they would be negative and
    // fall under 0x20.
    const auto c = static_cast<unsigned char>(ch);
    return ch == '/' || ch == '\\' || ch == ':' || c < 0x20 || c == 0x7F;
  });
}

namespace {
bool Checked(const std::string& name) {
  if (CacheManager::IsSafeName(name)) return true;
  PromoLog::LogW("refused a cache file name from the server");
  return false;
}
}  // namespace

bool CacheFolder::WriteFile(const std::string& filePath, std::span<const std::uint8_t> bytes) const {
  if (!Checked(filePath)) return false;
  std::string error;
  if (!engine::Files::WriteWhole(Path() + filePath, bytes, error)) {
    PromoLog::LogW(error);
    return false;
  }
  return true;
}

bool CacheFolder::IsFileExist(const std::string& filePath) const {
  if (!CacheManager::IsSafeName(filePath)) return false;
  std::error_code ec;
  return fs::is_regular_file(Path() + filePath, ec);
}

std::optional<std::string> CacheFolder::ReadFile(const std::string& filePath, std::uintmax_t maxBytes) const {
  if (!CacheManager::IsSafeName(filePath)) return std::nullopt;
  auto bytes = engine::Files::Read(Path() + filePath, maxBytes);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

void CacheFolder::DeleteFile(const std::string& filePath) const {
  if (!Checked(filePath)) return;
  // Removing a file that is already gone sets no error, so it is not logged.
  std::error_code ec;
  fs::remove(Path() + filePath, ec);
  if (ec) PromoLog::LogW("Deleting file failed " + ec.message());
}

// Gives full paths, which DeleteFile and ReadFile would refuse for their separators. A folder that
// cannot be opened, or a failed step through it, gives an empty list, not a partial one.
std::vector<std::string> CacheManager::GetAllFilesFromCache() {
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::directory_iterator it(Path(), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path().string());
  if (ec) files.clear();
  return files;
}

std::string CacheManager::GetCurrentDirectory(const std::string& filePath) {
  return fs::path(filePath).parent_path().string();
}

void UnityWebRequestExtension::Nocache(engine::HttpRequestOptions& request) {
  request.headers.push_back("Cache-Control: max-age=0, no-cache, no-store");
  request.headers.push_back("Pragma: no-cache");
}

bool Native::IsAppInstalled(const Brindleplay::CrossPromo::GamePromo&) { return false; }

}  // namespace Brinndleplay::CrossPromo::Util
