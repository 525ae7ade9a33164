/*
 * Reads and writes whole files, reporting failure through the return value. Both work from
 * std::error_code, so a missing file or a failed rename does not throw.
 */
#include "platform/base/Files.h"

#include <fstream>
#include <system_error>

namespace engine::Files {

namespace fs = std::filesystem;

std::optional<std::vector<std::uint8_t>> Read(const fs::path& path, std::uintmax_t maxBytes) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const auto size = fs::file_size(path, ec);
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(size);
  // A file that shrank after its size was taken fails here instead of giving a short result.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return std::nullopt;
  return bytes;
}

bool WriteWhole(const fs::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  fs::path temp = path;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    // The flush belongs to the test: buffered bytes may fail only when they reach the disk, and
    // the rename must not follow that.
    if (!out || !out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())) ||
        !out.flush()) {
      error = "cannot write the file";
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    error = ec.message();
    // The message is copied first because remove overwrites ec.
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine::Files
