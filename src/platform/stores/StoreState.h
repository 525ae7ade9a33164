#pragma once
// Internal: the shared state of both stores, kept in one object so that its
// destructor can flush them at exit.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Numbers.h"
#include "platform/stores/StoreDatabase.h"

namespace engine::detail {

struct SqliteClose {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteClose>;

struct KvRow {
  int kind = 0;
  std::string value;
};

// What a scan of one table found: every row it could read, and whether it
// reached the end. `rc` is SQLite's code for the first failure.
struct TableRead {
  std::map<std::string, KvRow> rows;
  bool complete = false;
  int rc = SQLITE_OK;
};

// Why the file could not be had, for the log and the player.
struct OpenFailure {
  int rc = SQLITE_OK;  // extended code
  int sysErrno = 0;
  std::string why;     // SQLite's message
};

// A key-value table held in memory, with the changes not yet written.
class KvTable {
 public:
  explicit KvTable(const char* table) : table_(table) {}

  const char* Name() const { return table_; }
  const KvRow* Find(const std::string& key) const;
  void Put(const std::string& key, KvRow row);
  void Erase(const std::string& key);
  void Clear();
  bool HasPending() const { return cleared_ || !dirty_.empty() || !erased_.empty(); }
  const std::map<std::string, KvRow>& Rows() const { return rows_; }

  // Reads every row the file still gives. A damaged page ends a forward scan,
  // so the rows past it are read from the other end.
  TableRead Read(sqlite3* db) const;
  // Takes these rows as the stored ones, then lays the pending changes over
  // them so that nothing set before the file opened is lost.
  void Adopt(std::map<std::string, KvRow> stored);
  // Every row becomes a change to write (rows saved from a damaged file).
  void MarkAllDirty();
  // Writes the pending changes in one transaction; on failure they stay
  // pending for the next flush and `failure` holds SQLite's own reason.
  // Rows the merger knows are merged with the rows the file holds.
  bool FlushTo(sqlite3* db, const StoreMerger* merger, OpenFailure& failure);
  // Drops everything, pending changes too.
  void Discard();

 private:
  const char* table_;
  std::map<std::string, KvRow> rows_;
  std::set<std::string> dirty_;
  std::set<std::string> erased_;
  bool cleared_ = false;
};

struct StoreState {
  StoreState();
  ~StoreState();

  SqliteHandle db;              // only ever a handle that takes writes
  std::filesystem::path file;   // empty until opened: DataDir()/wobblix.db
  bool triedOpen = false;       // an open was attempted for the current file
  bool failWrites = false;
  bool writeFailing = false;    // the last write failed: logged once per spell
  bool toldUnsaved = false;     // the player heard that changes are not saved
  std::string unavailable;      // why the file takes no writes; empty when it does
  KvTable prefs{"prefs"};
  KvTable saves{"save_store"};
  std::vector<std::uint8_t> saveKey;  // cleansed on close
  bool saveKeyRead = false;
  std::vector<StoreNotice> notices;
  const StoreMerger* merger = nullptr;
  int folderLock = -1;  // held while this copy of the game writes the folder

  // The database, opened on first use; null when it takes no writes. At a
  // flush (`retry`) a file that took no writes is tried again, quietly.
  sqlite3* Db(bool retry = false);
  bool OpenFile(const std::filesystem::path& path);
  // Flushes both tables, closes, and forgets everything in memory.
  void CloseAll();
  void CloseFile();
  bool Flush(KvTable& table, const char* what);
  void ForgetKey();

 private:
  bool UseWritable(SqliteHandle handle);
  bool SalvageDamaged(const std::filesystem::path& path, const OpenFailure& failure);
  bool ReadOnly(const std::filesystem::path& path, const OpenFailure& failure);
  void Unsaved(const std::string& why);
  // False when another copy of the game holds the folder's lock.
  bool LockFolder(const std::filesystem::path& path);
  void UnlockFolder();
};

StoreState& State();

// A few words for the player about why nothing can be saved.
std::string PlayerReason(const OpenFailure& failure);

// Numbers are kept as their shortest exact text; a text that is not wholly a
// number gives `def`.
template <typename T>
T ParseNumber(const std::string& text, T def) {
  return engine::ParseNumber<T>(text).value_or(def);
}
using engine::FormatNumber;

}  // namespace engine::detail
