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
#include <optional>
#include <string>
#include <string_view>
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

// What the game knows of its stored values that the store does not: a value
// that only grows (a level reached, stars) is merged with the one the file
// holds when it is written, so that another copy's progress is never undone.
class StoreMerger {
 public:
  virtual ~StoreMerger() = default;
  // `table` is "prefs" or "save_store"; both rows have the same kind. The
  // value to write instead of `mine`, or nothing to write `mine`.
  virtual std::optional<std::string> Merge(std::string_view table, const std::string& key, const std::string& mine,
                                           const std::string& stored) const = 0;
};

class StoreDatabase {
 public:
  static constexpr const char* kFileName = "wobblix.db";
  // Held by the copy of the game that writes the folder; a second copy reads
  // the stored data and saves nothing.
  static constexpr const char* kLockName = "wobblix.lock";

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

  // The game's merge rules; kept until changed or Reset (null: rows written
  // as they are).
  static void SetMerger(const StoreMerger* merger);

  // Tests: drop unsaved changes, close and forget the merger, so the next
  // test starts clean.
  static void Reset();
  // Tests: make every write fail the way a read-only or full disk does.
  static void SetWritesFailForTest(bool fail);
};

}  // namespace engine
