#pragma once
// The one SQLite file behind the preference store and the save store
// (DataDir()/wobblix.db, WAL). Opened on first use.
//
// Only SQLite's own verdict (SQLITE_CORRUPT, SQLITE_NOTADB, a failed check)
// makes a file damaged: every row that can still be read is copied into a
// fresh file and the damaged one is kept beside it as "<name>.corrupt-N".
// Any other failure (permissions, locks, a side file that cannot be opened, a
// full disk) leaves the file alone: it is read where possible, play goes on
// with the stored data and changes stay in memory.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Something about the stores the player should be told, once.
struct StoreNotice {
  enum class Kind {
    Unsaved,  // changes cannot reach the file; `detail` says why in a few words
    Reset,    // a damaged file lost rows; `detail` names the kept copy (or is empty)
  };
  Kind kind;
  std::string detail;
};

class StoreDatabase {
 public:
  static constexpr const char* kFileName = "wobblix.db";

  // Flushes and closes any open file, then opens `file` and loads both stores
  // from it. False when the file cannot take writes; the stores then keep
  // what could be read, work in memory and try again at their next flush.
  static bool Open(const std::filesystem::path& file);
  // Flushes both stores and closes the file (also done at program exit).
  static void Close();
  // A file that takes writes is open.
  static bool IsOpen();
  // The file in use, or empty when none is open.
  static std::filesystem::path File();

  // What happened since the last call, in order; each thing is told once.
  static std::vector<StoreNotice> TakeNotices();

  // Tests: drop unsaved changes and close, so the next test starts clean.
  static void Reset();
  // Tests: make every write fail the way a read-only or full disk does.
  static void SetWritesFailForTest(bool fail);
};

}  // namespace engine
