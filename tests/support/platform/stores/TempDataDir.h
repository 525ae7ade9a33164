#pragma once
// A fresh, empty data folder for one test: the data folder points at it, the
// settings are re-read, and the preference and save stores start empty on a
// database inside it. Everything is reset and the folder removed at the end.
#include <filesystem>

class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path DbFile() const;
  // Flushes, closes and opens the stores again on the same file, as a new
  // launch would.
  void Reopen();

 private:
  std::filesystem::path path_;
};
