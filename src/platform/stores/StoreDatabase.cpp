#include "platform/stores/StoreDatabase.h"

#include <openssl/crypto.h>

#include <optional>
#include <string>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/stores/StoreState.h"

namespace fs = std::filesystem;

namespace engine {
namespace detail {
namespace {

struct StmtFinalize {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

Stmt Prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return nullptr;
  return Stmt(s);
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void BindText(sqlite3_stmt* s, int i, const std::string& v) {
  sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}

// Integrity check, journal settings and tables. On failure: the SQLite code
// and a reason for the log.
int SetUp(sqlite3* db, std::string& why) {
  sqlite3_busy_timeout(db, 2000);
  {
    Stmt check = Prepare(db, "PRAGMA quick_check");
    if (!check) {
      why = sqlite3_errmsg(db);
      return sqlite3_extended_errcode(db);
    }
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) {
      why = sqlite3_errmsg(db);
      return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    }
    const unsigned char* first = sqlite3_column_text(check.get(), 0);
    if (!first || std::string(reinterpret_cast<const char*>(first)) != "ok") {
      why = "integrity check failed";
      return SQLITE_CORRUPT;
    }
  }
  // WAL keeps a flush to one fsync; FULL so that a committed flush survives
  // a power cut, not only a crash.
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
      " value BLOB NOT NULL) WITHOUT ROWID;"
      "CREATE TABLE IF NOT EXISTS save_store(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
      " value BLOB NOT NULL) WITHOUT ROWID;";
  if (!Exec(db, setup)) {
    why = sqlite3_errmsg(db);
    return sqlite3_extended_errcode(db);
  }
  return SQLITE_OK;
}

int TryOpen(const fs::path& path, SqliteHandle& out, std::string& why) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  out.reset(raw);
  if (rc != SQLITE_OK) {
    why = raw ? sqlite3_errmsg(raw) : "out of memory";
    out.reset();
    return rc;
  }
  rc = SetUp(out.get(), why);
  if (rc != SQLITE_OK) out.reset();
  return rc;
}

// Renames the file (and its WAL and shared-memory files) to the first free
// "<name>.corrupt-N", so that SQLite could still open the copy with its WAL.
std::optional<fs::path> MoveAside(const fs::path& path) {
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    fs::path target = path;
    target += ".corrupt-" + std::to_string(n);
    fs::path wal = target, shm = target;
    wal += "-wal";
    shm += "-shm";
    if (fs::exists(target, ec) || fs::exists(wal, ec) || fs::exists(shm, ec)) continue;
    fs::rename(path, target, ec);
    if (ec) return std::nullopt;
    for (const char* side : {"-wal", "-shm"}) {
      fs::path from = path;
      from += side;
      fs::path to = target;
      to += side;
      if (fs::exists(from, ec)) fs::rename(from, to, ec);
    }
    return target;
  }
  return std::nullopt;
}

}  // namespace

// ---- KvTable ----

const KvRow* KvTable::Find(const std::string& key) const {
  auto it = rows_.find(key);
  return it == rows_.end() ? nullptr : &it->second;
}

void KvTable::Put(const std::string& key, KvRow row) {
  rows_[key] = std::move(row);
  dirty_.insert(key);
  erased_.erase(key);
}

void KvTable::Erase(const std::string& key) {
  rows_.erase(key);
  dirty_.erase(key);
  if (!cleared_) erased_.insert(key);
}

void KvTable::Clear() {
  rows_.clear();
  dirty_.clear();
  erased_.clear();
  cleared_ = true;
}

void KvTable::Discard() {
  rows_.clear();
  dirty_.clear();
  erased_.clear();
  cleared_ = false;
}

bool KvTable::LoadFrom(sqlite3* db) {
  Stmt s = Prepare(db, std::string("SELECT key, kind, value FROM ") + table_);
  if (!s) return false;
  std::map<std::string, KvRow> fresh;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    KvRow row;
    row.kind = sqlite3_column_int(s.get(), 1);
    const void* v = sqlite3_column_blob(s.get(), 2);
    int n = sqlite3_column_bytes(s.get(), 2);
    if (v && n > 0) row.value.assign(static_cast<const char*>(v), static_cast<std::size_t>(n));
    fresh[std::string(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 0)))] = std::move(row);
  }
  if (rc != SQLITE_DONE) return false;
  if (cleared_) fresh.clear();
  for (const auto& k : erased_) fresh.erase(k);
  for (const auto& k : dirty_) fresh[k] = rows_[k];
  rows_ = std::move(fresh);
  return true;
}

bool KvTable::FlushTo(sqlite3* db) {
  if (!HasPending()) return true;
  if (!Exec(db, "BEGIN IMMEDIATE")) return false;
  auto fail = [db] {
    Exec(db, "ROLLBACK");
    return false;
  };
  if (cleared_ && !Exec(db, (std::string("DELETE FROM ") + table_).c_str())) return fail();
  if (!erased_.empty()) {
    Stmt del = Prepare(db, std::string("DELETE FROM ") + table_ + " WHERE key = ?1");
    if (!del) return fail();
    for (const auto& k : erased_) {
      BindText(del.get(), 1, k);
      if (sqlite3_step(del.get()) != SQLITE_DONE) return fail();
      sqlite3_reset(del.get());
    }
  }
  if (!dirty_.empty()) {
    Stmt put = Prepare(db, std::string("INSERT OR REPLACE INTO ") + table_ + "(key, kind, value) VALUES(?1, ?2, ?3)");
    if (!put) return fail();
    for (const auto& k : dirty_) {
      const KvRow& row = rows_.at(k);
      BindText(put.get(), 1, k);
      sqlite3_bind_int(put.get(), 2, row.kind);
      sqlite3_bind_blob(put.get(), 3, row.value.data(), static_cast<int>(row.value.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(put.get()) != SQLITE_DONE) return fail();
      sqlite3_reset(put.get());
    }
  }
  if (!Exec(db, "COMMIT")) return fail();
  dirty_.clear();
  erased_.clear();
  cleared_ = false;
  return true;
}

// ---- StoreState ----

StoreState::StoreState() {
  // Touch the logger first so that it outlives this object and the flush at
  // exit can still log.
  spdlog::default_logger();
}

StoreState::~StoreState() { CloseAll(); }

StoreState& State() {
  static StoreState s;
  return s;
}

bool StoreState::OpenFile(const fs::path& path) {
  triedOpen = true;
  std::string why;
  int rc = TryOpen(path, db, why);
  int primary = rc & 0xff;
  if (rc != SQLITE_OK && primary != SQLITE_BUSY && primary != SQLITE_LOCKED) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
      if (auto aside = MoveAside(path)) {
        spdlog::error("store database {} could not be used ({}); kept as {} and starting with a fresh one",
                      path.filename().string(), why, aside->filename().string());
        rc = TryOpen(path, db, why);
      } else {
        spdlog::error("store database {} could not be used ({}) nor moved aside", path.filename().string(), why);
      }
    }
  }
  if (rc != SQLITE_OK) {
    // Once per file: a flush retries the open and would repeat it.
    if (!warnedUnavailable) {
      spdlog::warn("store database {} unavailable ({}); changes are kept in memory and retried at the next save",
                   path.filename().string(), why);
      warnedUnavailable = true;
    }
    return false;
  }
  warnedUnavailable = false;
  if (failWrites) Exec(db.get(), "PRAGMA query_only=ON");
  if (!prefs.LoadFrom(db.get()) || !saves.LoadFrom(db.get())) {
    spdlog::error("store database {} could not be read: {}", path.filename().string(), sqlite3_errmsg(db.get()));
  }
  return true;
}

sqlite3* StoreState::Db(bool retry) {
  if (db) return db.get();
  if (triedOpen && !retry) return nullptr;
  // Resolved once, so that the flush at exit needs nothing but this object.
  if (file.empty()) file = Paths::DataDir() / StoreDatabase::kFileName;
  OpenFile(file);
  return db.get();
}

bool StoreState::Flush(KvTable& table, const char* what) {
  if (!table.HasPending()) return true;
  sqlite3* d = Db(true);
  if (!d) return false;
  if (table.FlushTo(d)) return true;
  spdlog::error("{} not written ({}); kept in memory for the next save", what, sqlite3_errmsg(d));
  return false;
}

void StoreState::CloseAll() {
  if (db || prefs.HasPending() || saves.HasPending()) {
    bool ok = Flush(prefs, "preferences");
    ok = Flush(saves, "save store") && ok;
    if (!ok) spdlog::error("store database closed with unsaved changes; they are lost");
  }
  CloseFile();
  prefs.Discard();
  saves.Discard();
  ForgetKey();
}

void StoreState::CloseFile() {
  db.reset();
  triedOpen = false;
}

void StoreState::ForgetKey() {
  if (!saveKey.empty()) OPENSSL_cleanse(saveKey.data(), saveKey.size());
  saveKey.clear();
  saveKeyRead = false;
}

}  // namespace detail

bool StoreDatabase::Open(const fs::path& file) {
  auto& s = detail::State();
  s.CloseAll();
  s.file = file;
  return s.OpenFile(file);
}

void StoreDatabase::Close() { detail::State().CloseAll(); }

bool StoreDatabase::IsOpen() { return detail::State().db != nullptr; }

fs::path StoreDatabase::File() {
  auto& s = detail::State();
  if (!s.db) return {};
  const char* name = sqlite3_db_filename(s.db.get(), "main");
  return name ? fs::path(name) : fs::path();
}

void StoreDatabase::Reset() {
  auto& s = detail::State();
  s.CloseFile();
  s.prefs.Discard();
  s.saves.Discard();
  s.file.clear();
  s.failWrites = false;
  s.warnedUnavailable = false;
  s.ForgetKey();
}

void StoreDatabase::SetWritesFailForTest(bool fail) {
  auto& s = detail::State();
  s.failWrites = fail;
  if (s.db) detail::Exec(s.db.get(), fail ? "PRAGMA query_only=ON" : "PRAGMA query_only=OFF");
}

}  // namespace engine
