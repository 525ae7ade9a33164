#include "platform/stores/StoreDatabase.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/stores/StorePages.h"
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

bool IsDamaged(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A header this SQLite will not write (or read) through: the file's own
// bytes, not the folder, stand in the way, so it is as good as damaged.
bool ForeignFormat(const fs::path& path, const OpenFailure& f) {
  if ((f.rc & 0xff) == SQLITE_ERROR && f.why == "unsupported file format") return true;
  char head[20] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(head, sizeof head)) return false;
  return std::string(head, 16) == std::string("SQLite format 3", 16) && static_cast<unsigned char>(head[18]) > 2;
}

OpenFailure Failure(sqlite3* db, int rc) {
  OpenFailure f;
  f.rc = rc;
  f.sysErrno = db ? sqlite3_system_errno(db) : 0;
  f.why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return f;
}

// SQLite's own check of every page. On failure: the code and the reason.
int Check(sqlite3* db, OpenFailure& failure) {
  Stmt check = Prepare(db, "PRAGMA quick_check");
  if (!check) {
    failure = Failure(db, sqlite3_extended_errcode(db));
    return failure.rc;
  }
  int rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) {
    failure = Failure(db, rc == SQLITE_DONE ? SQLITE_CORRUPT : sqlite3_extended_errcode(db));
    return failure.rc;
  }
  const unsigned char* first = sqlite3_column_text(check.get(), 0);
  if (!first || std::string(reinterpret_cast<const char*>(first)) != "ok") {
    failure = Failure(db, SQLITE_CORRUPT);
    failure.why = "integrity check failed";
    return SQLITE_CORRUPT;
  }
  return SQLITE_OK;
}

// Why the system refuses writes to the file or to its folder (where the side
// files go): a read-only disk says EROFS, a missing right EACCES.
int WriteRefusal(const char* file) {
  if (!file || !*file) return EACCES;
  if (access(file, W_OK) != 0) return errno;
  if (access(fs::path(file).parent_path().c_str(), W_OK) != 0) return errno;
  return EACCES;
}

// Integrity check, journal settings and tables.
int SetUp(sqlite3* db, OpenFailure& failure, int busyMs) {
  sqlite3_busy_timeout(db, busyMs);
  // SQLite quietly opens a file it may not write for reading only.
  if (sqlite3_db_readonly(db, "main") == 1) {
    failure = Failure(db, SQLITE_READONLY);
    failure.sysErrno = WriteRefusal(sqlite3_db_filename(db, "main"));
    failure.why = "the file is read-only";
    return SQLITE_READONLY;
  }
  if (int rc = Check(db, failure); rc != SQLITE_OK) return rc;
  // WAL keeps a flush to one fsync; FULL so that a committed flush survives
  // a power cut, not only a crash.
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
      " value BLOB NOT NULL) WITHOUT ROWID;"
      "CREATE TABLE IF NOT EXISTS save_store(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
      " value BLOB NOT NULL) WITHOUT ROWID;";
  // A side file opened for reading only lets every read through and fails
  // the first write; find out now, not at the first save.
  if (!Exec(db, setup) || !Exec(db, "BEGIN IMMEDIATE")) {
    failure = Failure(db, sqlite3_extended_errcode(db));
    return failure.rc;
  }
  Exec(db, "ROLLBACK");
  return SQLITE_OK;
}

// `busyMs`: how long to wait for a lock another process holds.
int TryOpen(const fs::path& path, SqliteHandle& out, OpenFailure& failure, int busyMs = 2000) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  out.reset(raw);
  if (rc != SQLITE_OK) {
    failure = Failure(raw, raw ? sqlite3_extended_errcode(raw) : rc);
    out.reset();
    return rc;
  }
  rc = SetUp(out.get(), failure, busyMs);
  sqlite3_busy_timeout(out.get(), 2000);
  if (rc != SQLITE_OK) {
    // A failed open must not checkpoint into a file it found wanting.
    sqlite3_db_config(out.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    out.reset();
  }
  return rc;
}

std::string UriPath(const fs::path& path) {
  std::string out = "file:";
  for (char c : path.string()) {
    if (c == '%' || c == '?' || c == '#') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

// A handle that only reads. A WAL file in a folder that takes no writes may
// refuse even that (its side files cannot be made); then the main file alone
// is read, without what the WAL held.
SqliteHandle OpenForReading(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return nullptr;
  for (bool immutable : {false, true}) {
    sqlite3* raw = nullptr;
    std::string name = immutable ? UriPath(path) + "?immutable=1" : path.string();
    int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    SqliteHandle h(raw);
    if (rc != SQLITE_OK) continue;
    sqlite3_busy_timeout(raw, 2000);
    // A file cut short of the size its header gives is refused whole
    // otherwise; this way the pages that are there can be read.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
    // The schema is read at the first statement; a file that gives not even
    // that is tried the other way.
    if (!Exec(raw, "SELECT count(*) FROM sqlite_schema")) continue;
    return h;
  }
  return nullptr;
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

std::string PlayerReason(const OpenFailure& f) {
  switch (f.rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "another copy of the game is using its save file";
    case SQLITE_FULL: return "the disk is full";
    default: break;
  }
  switch (f.sysErrno) {
    case EACCES:
    case EPERM: return "the game may not write to its data folder";
    case EROFS: return "the data folder is on a read-only disk";
    case ENOSPC: return "the disk is full";
    case ENOENT:
    case ENOTDIR: return "the data folder cannot be reached";
    default: break;
  }
  switch (f.rc & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return "the game may not write to its data folder";
    default: break;
  }
  return std::string("the save file cannot be opened (") + sqlite3_errstr(f.rc) + ")";
}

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

TableRead KvTable::Read(sqlite3* db) const {
  TableRead out;
  auto scan = [&](const char* order) {
    Stmt s = Prepare(db, std::string("SELECT key, kind, value FROM ") + table_ + " ORDER BY key " + order);
    if (!s) return sqlite3_extended_errcode(db);
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      const char* k = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
      std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 0)));
      // On a damaged page keys may come out of order, so the scan from the
      // end goes on past the ones already read.
      if (out.rows.count(key)) continue;
      KvRow row;
      row.kind = sqlite3_column_int(s.get(), 1);
      const void* v = sqlite3_column_blob(s.get(), 2);
      int n = sqlite3_column_bytes(s.get(), 2);
      if (v && n > 0) row.value.assign(static_cast<const char*>(v), static_cast<std::size_t>(n));
      out.rows.emplace(std::move(key), std::move(row));
    }
    return rc == SQLITE_DONE ? rc : sqlite3_extended_errcode(db);
  };
  int rc = scan("ASC");
  out.complete = rc == SQLITE_DONE;
  if (!out.complete) {
    out.rc = rc;
    scan("DESC");
  }
  return out;
}

void KvTable::Adopt(std::map<std::string, KvRow> stored) {
  if (cleared_) stored.clear();
  for (const auto& k : erased_) stored.erase(k);
  for (const auto& k : dirty_) stored[k] = rows_[k];
  rows_ = std::move(stored);
}

void KvTable::MarkAllDirty() {
  for (const auto& [k, row] : rows_) dirty_.insert(k);
}

bool KvTable::FlushTo(sqlite3* db, const StoreMerger* merger, OpenFailure& failure) {
  if (!HasPending()) return true;
  // SQLite may have rolled back already (a full disk does): a second
  // rollback would only replace its reason with its own.
  auto fail = [&] {
    failure = Failure(db, sqlite3_extended_errcode(db));
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    return false;
  };
  if (!Exec(db, "BEGIN IMMEDIATE")) return fail();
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
  std::map<std::string, std::string> merged;
  if (!dirty_.empty()) {
    Stmt put = Prepare(db, std::string("INSERT OR REPLACE INTO ") + table_ + "(key, kind, value) VALUES(?1, ?2, ?3)");
    Stmt get = merger ? Prepare(db, std::string("SELECT kind, value FROM ") + table_ + " WHERE key = ?1") : nullptr;
    if (!put || (merger && !get)) return fail();
    for (const auto& k : dirty_) {
      const KvRow& row = rows_.at(k);
      const std::string* value = &row.value;
      if (get) {
        // Another copy of the game may have saved since this one read.
        BindText(get.get(), 1, k);
        const int rc = sqlite3_step(get.get());
        if (rc == SQLITE_ROW && sqlite3_column_int(get.get(), 0) == row.kind) {
          const void* v = sqlite3_column_blob(get.get(), 1);
          std::string stored(v ? static_cast<const char*>(v) : "",
                             static_cast<std::size_t>(sqlite3_column_bytes(get.get(), 1)));
          if (stored != row.value)
            if (auto m = merger->Merge(table_, k, row.value, stored); m && *m != row.value)
              value = &(merged[k] = std::move(*m));
        } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
          return fail();
        }
        sqlite3_reset(get.get());
      }
      BindText(put.get(), 1, k);
      sqlite3_bind_int(put.get(), 2, row.kind);
      sqlite3_bind_blob(put.get(), 3, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
      if (sqlite3_step(put.get()) != SQLITE_DONE) return fail();
      sqlite3_reset(put.get());
    }
  }
  if (!Exec(db, "COMMIT")) return fail();
  for (auto& [k, v] : merged) rows_[k].value = std::move(v);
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
  unavailable.clear();
  OpenFailure failure;
  if (!LockFolder(path)) {
    // Two copies writing one file would each undo what the other saved.
    failure.rc = SQLITE_BUSY;
    failure.why = "the folder's lock is held";
    unavailable = "another copy of the game is using its data folder " + path.parent_path().string();
    return ReadOnly(path, failure);
  }
  SqliteHandle handle;
  int rc = TryOpen(path, handle, failure);
  if (rc == SQLITE_OK) {
    if (UseWritable(std::move(handle))) return db != nullptr;
    failure = Failure(nullptr, SQLITE_CORRUPT);
    failure.why = "a table could not be read";
    rc = SQLITE_CORRUPT;
  }
  if (IsDamaged(rc) || ForeignFormat(path, failure)) return SalvageDamaged(path, failure);
  return ReadOnly(path, failure);
}

// Loads both tables from a handle that takes writes and keeps it. False,
// with the handle dropped, when SQLite finds a table damaged.
bool StoreState::UseWritable(SqliteHandle handle) {
  TableRead p = prefs.Read(handle.get());
  TableRead s = saves.Read(handle.get());
  if (!p.complete || !s.complete) {
    // Only a damaged file ends here: anything else that stops a read leaves
    // rows unread, and writing beside them could overwrite them later.
    sqlite3_db_config(handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const int rc = p.complete ? s.rc : p.rc;
    if (!IsDamaged(rc)) {
      if (unavailable.empty())
        spdlog::warn("store database {} could not be read in full ({}); nothing is written to it until it can be",
                     file.filename().string(), sqlite3_errstr(rc));
      prefs.Adopt(std::move(p.rows));
      saves.Adopt(std::move(s.rows));
      unavailable = "the save file could not be read in full";
      Unsaved(unavailable);
      return true;
    }
    return false;
  }
  prefs.Adopt(std::move(p.rows));
  saves.Adopt(std::move(s.rows));
  db = std::move(handle);
  unavailable.clear();
  if (failWrites) Exec(db.get(), "PRAGMA query_only=ON");
  return true;
}

bool StoreState::SalvageDamaged(const fs::path& path, const OpenFailure& failure) {
  const std::string name = path.filename().string();
  spdlog::error("store database {} is damaged ({}); copying every row that can still be read", name, failure.why);
  TableRead p, s;
  if (SqliteHandle reader = OpenForReading(path)) {
    p = prefs.Read(reader.get());
    s = saves.Read(reader.get());
  }
  // SQLite stops at the first page it cannot read, and may even take a page
  // cut short for the end of a table; the pages behind may still hold rows.
  auto fromPages = StorePages(path).Tables({prefs.Name(), saves.Name()});
  for (TableRead* t : {&p, &s}) {
    PageRows& more = fromPages[t == &p ? prefs.Name() : saves.Name()];
    bool found = false;
    for (auto& [key, row] : more.rows) found |= t->rows.emplace(key, std::move(row)).second;
    // Nothing is lost when either read all there was.
    t->complete = more.complete || (t->complete && !found);
  }
  const bool lost = !p.complete || !s.complete;
  spdlog::info("store database {}: {} preferences and {} saved entries read back{}", name, p.rows.size(),
               s.rows.size(), lost ? "; the rest is lost" : "");
  prefs.Adopt(std::move(p.rows));
  saves.Adopt(std::move(s.rows));
  // Pending from here on, so that no later open can drop them.
  prefs.MarkAllDirty();
  saves.MarkAllDirty();

  auto aside = MoveAside(path);
  OpenFailure again;
  SqliteHandle fresh;
  if (!aside || TryOpen(path, fresh, again) != SQLITE_OK) {
    spdlog::error("store database {} could not be replaced; playing with the rows read, nothing is written", name);
    if (lost) notices.push_back({StoreNotice::Kind::Reset, ""});
    unavailable = aside ? PlayerReason(again) : "the damaged save file could not be set aside";
    Unsaved(unavailable);
    return false;
  }
  spdlog::error("store database {} kept as {}; a fresh one holds the rows read", name, aside->filename().string());
  db = std::move(fresh);
  unavailable.clear();
  if (failWrites) Exec(db.get(), "PRAGMA query_only=ON");
  OpenFailure unwritten;
  if (!prefs.FlushTo(db.get(), merger, unwritten) || !saves.FlushTo(db.get(), merger, unwritten))
    spdlog::error("store database {}: the rows read are not written yet ({})", name, unwritten.why);
  if (lost) notices.push_back({StoreNotice::Kind::Reset, aside->filename().string()});
  return true;
}

bool StoreState::ReadOnly(const fs::path& path, const OpenFailure& failure) {
  writeFailing = true;  // said here; the flushes that fail until it mends say nothing more
  if (unavailable.empty()) unavailable = PlayerReason(failure);
  spdlog::warn("store database {} cannot be written ({}: {}); playing with the stored data, changes stay in memory",
               path.filename().string(), unavailable, failure.why);
  if (SqliteHandle reader = OpenForReading(path)) {
    TableRead p = prefs.Read(reader.get());
    TableRead s = saves.Read(reader.get());
    if (!p.complete || !s.complete) spdlog::warn("store database {} could not be read in full", path.filename().string());
    prefs.Adopt(std::move(p.rows));
    saves.Adopt(std::move(s.rows));
  }
  Unsaved(unavailable);
  return false;
}

void StoreState::Unsaved(const std::string& why) {
  if (toldUnsaved) return;
  toldUnsaved = true;
  notices.push_back({StoreNotice::Kind::Unsaved, why});
}

sqlite3* StoreState::Db(bool retry) {
  if (db) return db.get();
  // Resolved once, so that the flush at exit needs nothing but this object.
  if (file.empty()) file = Paths::DataDir() / StoreDatabase::kFileName;
  if (!triedOpen) {
    OpenFile(file);
  } else if (retry) {
    // The folder may have become writable; a file that is still wanting
    // stays as it is, and nothing is logged again.
    OpenFailure ignored;
    SqliteHandle handle;
    // No waiting on another copy's lock here: this runs at every save. Said
    // to be writable again only once a flush went through: a full disk
    // opens well and fails the write.
    if (LockFolder(file) && TryOpen(file, handle, ignored, 0) == SQLITE_OK) UseWritable(std::move(handle));
  }
  return db.get();
}

bool StoreState::Flush(KvTable& table, const char* what) {
  if (!table.HasPending()) return true;
  sqlite3* d = Db(true);
  if (!d) return false;
  OpenFailure f;
  if (table.FlushTo(d, merger, f)) {
    if (std::exchange(writeFailing, false))
      spdlog::info("store database {} can be written again", file.filename().string());
    return true;
  }
  if (!writeFailing) spdlog::error("{} not written ({}); kept in memory for the next save", what, f.why);
  writeFailing = true;
  unavailable = PlayerReason(f);
  Unsaved(unavailable);
  // Anything but a lock held elsewhere may need a fresh handle once mended
  // (a folder made writable again); the next save tries one.
  const int primary = f.rc & 0xff;
  if (primary != SQLITE_BUSY && primary != SQLITE_LOCKED) db.reset();
  return false;
}

void StoreState::CloseAll() {
  if (db || prefs.HasPending() || saves.HasPending()) {
    bool ok = Flush(prefs, "preferences");
    ok = Flush(saves, "save store") && ok;
    if (!ok) spdlog::error("store database closed: the changes of this run that could not be written are lost");
  }
  CloseFile();
  prefs.Discard();
  saves.Discard();
  ForgetKey();
}

bool StoreState::LockFolder(const fs::path& path) {
  if (folderLock >= 0) return true;
  const fs::path lock = path.parent_path() / StoreDatabase::kLockName;
  int fd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
  // A folder that cannot hold the lock file takes no writes either; the
  // open finds that out and says so.
  if (fd < 0) return true;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    if (held) spdlog::warn("store database: another copy of the game holds {}", lock.string());
    return !held;
  }
  folderLock = fd;
  return true;
}

void StoreState::UnlockFolder() {
  if (folderLock < 0) return;
  close(folderLock);
  folderLock = -1;
}

void StoreState::CloseFile() {
  db.reset();
  UnlockFolder();
  triedOpen = false;
  writeFailing = false;
  toldUnsaved = false;
  unavailable.clear();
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
  s.notices.clear();
  s.ForgetKey();
  // The game's rules come with the game's start-up; a test of the stores
  // alone writes rows as they are.
  s.merger = nullptr;
}

std::vector<StoreNotice> StoreDatabase::TakeNotices() { return std::exchange(detail::State().notices, {}); }

void StoreDatabase::SetMerger(const StoreMerger* merger) { detail::State().merger = merger; }

void StoreDatabase::SetWritesFailForTest(bool fail) {
  auto& s = detail::State();
  s.failWrites = fail;
  if (s.db) detail::Exec(s.db.get(), fail ? "PRAGMA query_only=ON" : "PRAGMA query_only=OFF");
}

}  // namespace engine
