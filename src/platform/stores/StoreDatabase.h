#pragma once
// The one SQLite file behind the preference store and the save store
// (DataDir()/wobblix.db, WAL). Opened on first use; a file that cannot be
// opened or fails its integrity check is moved aside (never deleted) and a
// fresh one is used.
#include <filesystem>

namespace engine {

class StoreDatabase {
 public:
  static constexpr const char* kFileName = "wobblix.db";

  // Flushes and closes any open file, then opens `file` and loads both stores
  // from it. False when no usable database could be had; the stores then keep
  // working in memory and retry at their next flush.
  static bool Open(const std::filesystem::path& file);
  // Flushes both stores and closes the file (also done at program exit).
  static void Close();
  static bool IsOpen();
  // The file in use, or empty when none is open.
  static std::filesystem::path File();

  // Tests: drop unsaved changes and close, so the next test starts clean.
  static void Reset();
  // Tests: make every write fail the way a read-only or full disk does.
  static void SetWritesFailForTest(bool fail);
};

}  // namespace engine
