#pragma once
// Internal: the shared state of both stores, kept in one object so that its
// destructor can flush them at exit.
#include <sqlite3.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine::detail {

struct SqliteClose {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteClose>;

struct KvRow {
  int kind = 0;
  std::string value;
};

// A key-value table held in memory, with the changes not yet written.
class KvTable {
 public:
  explicit KvTable(const char* table) : table_(table) {}

  const KvRow* Find(const std::string& key) const;
  void Put(const std::string& key, KvRow row);
  void Erase(const std::string& key);
  void Clear();
  bool HasPending() const { return cleared_ || !dirty_.empty() || !erased_.empty(); }
  const std::map<std::string, KvRow>& Rows() const { return rows_; }

  // Replaces the rows with the file's, then lays the pending changes over
  // them so that nothing set before the file opened is lost.
  bool LoadFrom(sqlite3* db);
  // Writes the pending changes in one transaction; on failure they stay
  // pending for the next flush.
  bool FlushTo(sqlite3* db);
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

  SqliteHandle db;
  std::filesystem::path file;   // empty until opened: DataDir()/wobblix.db
  bool triedOpen = false;       // an open was attempted for the current file
  bool failWrites = false;
  bool warnedUnavailable = false;
  KvTable prefs{"prefs"};
  KvTable saves{"save_store"};
  std::vector<std::uint8_t> saveKey;  // cleansed on close
  bool saveKeyRead = false;

  // The database, opened on first use; null when it cannot be had. A failed
  // open is tried again only when `retry` (at a flush).
  sqlite3* Db(bool retry = false);
  bool OpenFile(const std::filesystem::path& path);
  // Flushes both tables, closes, and forgets everything in memory.
  void CloseAll();
  void CloseFile();
  bool Flush(KvTable& table, const char* what);
  void ForgetKey();
};

StoreState& State();

// Numbers are kept as their shortest exact text; a text that is not wholly a
// number gives `def`.
template <typename T>
T ParseNumber(const std::string& text, T def) {
  T v{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc() && end == text.data() + text.size() ? v : def;
}

template <typename T>
std::string FormatNumber(T v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace engine::detail
