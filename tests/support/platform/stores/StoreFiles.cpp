/*
 * Fills store databases through the engine's own store classes, then reads or damages the closed
 * files directly with SQLite and file streams. Tree depth, inner pages and the leaf to damage are
 * found through SQLite's dbstat table, which lists a file's pages. The last two functions run a
 * body in a forked child, because giving up root or changing mounts would otherwise stay with the
 * test process. The child's verdict comes back as text through a pipe.
 */
#include "platform/stores/StoreFiles.h"

#include <sqlite3.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/SaveStore.h"
#include "platform/stores/StoreDatabase.h"

namespace fs = std::filesystem;

namespace storefiles {

// The letter repeats every 26 rows but the number keeps values distinct: 27 gives "pref 27 " and
// 150 times "b".
std::string PrefValue(int i) { return "pref " + std::to_string(i) + " " + std::string(150, static_cast<char>('a' + i % 26)); }
std::string SaveValue(int i) { return "save " + std::to_string(i) + " " + std::string(150, static_cast<char>('A' + i % 26)); }

void Fill(const fs::path& db, int count) {
  engine::StoreDatabase::Open(db);
  for (int i = 0; i < count; ++i) {
    engine::PlayerPrefs::SetString("pref_" + std::to_string(i), PrefValue(i));
    engine::SaveStore::Save("save_" + std::to_string(i), SaveValue(i));
  }
  engine::PlayerPrefs::Save();
  engine::StoreDatabase::Close();
}

std::map<std::string, std::map<std::string, std::string>> FillPlayersStore(const fs::path& db) {
  std::map<std::string, std::map<std::string, std::string>> rows;
  // What goes into the store is mirrored through these two references, so `rows` ends as the
  // expected content. They stay valid because a std::map does not move its entries when it grows.
  auto& prefs = rows["prefs"];
  auto& saves = rows["save_store"];
  // The filler letter follows from the length: stage 1's record has 150 + 37 = 187 filler
  // characters, and 187 % 26 = 5 gives "f".
  auto text = [](const std::string& what, std::size_t n) { return what + " " + std::string(n, static_cast<char>('a' + n % 26)); };
  auto pref = [&](const std::string& k, const std::string& v) {
    engine::PlayerPrefs::SetString(k, v);
    prefs[k] = v;
  };
  engine::StoreDatabase::Open(db);
  for (int session = 0; session < 12; ++session) {
    for (int i = 1; i <= 30; ++i) {
      // Stages run on across sessions: the first covers 1 to 30, the twelfth 331 to 360.
      const int stage = session * 30 + i;
      engine::PlayerPrefs::SetInt("StarCountGuest_" + std::to_string(stage), 1 + stage % 3);
      // The map holds text, so the number is mirrored in decimal: stage 1 gives "2".
      prefs["StarCountGuest_" + std::to_string(stage)] = std::to_string(1 + stage % 3);
      // A record per stage played, of a size that varies as such records do.
      pref("StageRecord_" + std::to_string(stage), text("stage " + std::to_string(stage), 150 + (stage * 37) % 500));
      if (stage % 3 == 0) {
        const std::string k = "BoostUnlock" + std::to_string(stage);
        engine::SaveStore::Save(k, text("unlocked", 60 + stage % 40));
        saves[k] = text("unlocked", 60 + stage % 40);
      }
    }
    // Messages come and are answered: rows deleted make pages merge.
    for (int m = 0; m < 20; ++m) pref("Message_" + std::to_string(session * 20 + m), text("message", 200 + m * 17));
    for (int m = 0; m < 12; ++m) {
      // 7 and 20 share no factor, so the twelve steps hit twelve different messages in scattered
      // order (0, 7, 14, 1, 8 ...), and eight of the session's twenty stay.
      const std::string k = "Message_" + std::to_string(session * 20 + (m * 7) % 20);
      engine::PlayerPrefs::DeleteKey(k);
      prefs.erase(k);
    }
    // What grows with play, often past a page.
    pref("userdata", R"({"Coin":)" + std::to_string(1000 + session * 137) + R"(,"Jewel":12,"GameLevel":)" +
                         std::to_string(session * 30 + 31) + "}");
    pref("LastClearStageNumGuest", std::to_string(session * 30 + 31));
    // The same keys are overwritten with longer text each session; the ledger's filler grows from
    // 300 to 1290 characters.
    pref("DailyBonusLedger", text("ledger", 300 + session * 90));
    pref("Iap_CreditedTransactions", text("credited", 100 + session * 350));
    pref("GuestTreeChanges", "<WOBBLIX level_zone=\"" + std::to_string(session * 2 + 1) + "\">" +
                                 text("tree", 1500 + session * 250) + "</WOBBLIX>");
    engine::PlayerPrefs::Save();
  }
  // The last messages answered: the pages they filled are free, and still
  // hold them.
  for (auto it = prefs.begin(); it != prefs.end();)
    if (it->first.rfind("Message_", 0) == 0) {
      // The store's delete comes first, as the key text lives in the map entry that the next line
      // erases.
      engine::PlayerPrefs::DeleteKey(it->first);
      it = prefs.erase(it);
    } else {
      ++it;
    }
  engine::PlayerPrefs::Save();
  engine::StoreDatabase::Close();
  return rows;
}

namespace {
// The integers a query of the file's pages gives, `table` bound to ?1. A
// page's path names each page above it: "/" the root, "/000/" its first child.
std::vector<long long> PageQuery(const fs::path& db, const std::string& table, const char* sql) {
  std::vector<long long> out;
  sqlite3* h = nullptr;
  sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  // dbstat is an optional part of SQLite. Where it is absent the statement does not compile and
  // the list stays empty.
  if (sqlite3_prepare_v2(h, sql, -1, &s, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(s, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(s) == SQLITE_ROW) out.push_back(sqlite3_column_int64(s, 0));
  }
  sqlite3_finalize(s);
  sqlite3_close_v2(h);
  return out;
}
}  // namespace

int TreeLevels(const fs::path& db, const std::string& table) {
  // Counts slashes in the paths: "/" is one level, "/000/" two, "/000/003/" three. For an unknown
  // table max gives a single NULL row, which reads as 0.
  const auto levels =
      PageQuery(db, table, "SELECT max(length(path) - length(replace(path, '/', ''))) FROM dbstat WHERE name = ?1");
  return levels.empty() ? 0 : static_cast<int>(levels[0]);
}

std::vector<long long> InnerPages(const fs::path& db, const std::string& table) {
  return PageQuery(db, table,
                   "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = 'internal' AND path != '/' ORDER BY pageno");
}

namespace {
// SQLite's variable-length integer, most significant group first.
std::string Varint(std::uint64_t v) {
  // The lowest seven bits go last with the high bit clear, and each higher group is put in front
  // with it set: 300 becomes 82 2C in hex. Good for values below 2^56, beyond which SQLite uses a
  // different ninth byte.
  std::string out(1, static_cast<char>(v & 0x7f));
  for (v >>= 7; v; v >>= 7) out.insert(out.begin(), static_cast<char>(0x80 | (v & 0x7f)));
  return out;
}

// A row's record as the file holds it: the header of column types (the key
// text, the kind, the value blob), then the key, the kind and the value.
std::string Record(const std::string& key, int kind, const std::string& value) {
  // SQLite gives a text of n bytes the type 2n + 13 and a blob 2n + 12, so the key "pref_1" has
  // type 25. The integer 1 has a type of its own, 9, and takes no bytes in the body; kinds 2 and 3
  // are one-byte integers, type 1.
  const std::string types = Varint(2 * key.size() + 13) + (kind == 1 ? Varint(9) : Varint(1)) +
                            Varint(2 * value.size() + 12);
  const std::string body = key + (kind == 1 ? std::string() : std::string(1, static_cast<char>(kind))) + value;
  // The header's size counts its own byte. One byte is enough for it, as three types come nowhere
  // near 127 bytes.
  return Varint(types.size() + 1) + types + body;
}
}  // namespace

std::map<std::string, std::string> RowsIn(const std::string& bytes, const std::map<std::string, std::string>& rows) {
  std::map<std::string, std::string> out;
  // The kind of a row is not known here, so all three are tried. A value that spills onto overflow
  // pages is broken up in the file, and its row is not found even when intact.
  for (const auto& [k, v] : rows)
    for (int kind : {1, 2, 3})
      if (bytes.find(Record(k, kind, v)) != std::string::npos) out[k] = v;
  return out;
}

namespace {
// Closes the connection on every way out of a scope, early returns included.
struct Db {
  sqlite3* h = nullptr;
  explicit Db(const fs::path& p, int flags = SQLITE_OPEN_READONLY) { sqlite3_open_v2(p.c_str(), &h, flags, nullptr); }
  ~Db() { sqlite3_close_v2(h); }
};
}  // namespace

bool DamageLeafPage(const fs::path& db, const std::string& table, int which) {
  long long page = 0, pageSize = 0;
  {
    // The connection ends with this block, before the file is overwritten without SQLite's
    // knowledge.
    Db d(db);
    sqlite3_stmt* s = nullptr;
    std::string sql = "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' ORDER BY pageno";
    sqlite3_prepare_v2(d.h, sql.c_str(), -1, &s, nullptr);
    sqlite3_bind_text(s, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    // `which` counts from 0 in order of page number, which need not be the order of the keys.
    for (int n = 0; sqlite3_step(s) == SQLITE_ROW; ++n)
      if (n == which) page = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    sqlite3_prepare_v2(d.h, "PRAGMA page_size", -1, &s, nullptr);
    if (sqlite3_step(s) == SQLITE_ROW) pageSize = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
  }
  // SQLite numbers pages from 1, so 0 means that no such leaf was found.
  if (page == 0 || pageSize == 0) return false;
  std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
  // Page 3 of a file with 4096-byte pages starts at byte 8192.
  f.seekp((page - 1) * pageSize);
  std::string noise(static_cast<std::size_t>(pageSize), '\xa5');
  f.write(noise.data(), static_cast<std::streamsize>(noise.size()));
  return static_cast<bool>(f);
}

std::map<std::string, std::string> ReadableRows(const fs::path& db, const std::string& table,
                                                const std::vector<std::string>& keys) {
  std::map<std::string, std::string> out;
  Db d(db);
  // With this on, SQLite accepts a file shorter than the page count in its header and works with
  // the pages present, instead of refusing it as corrupt.
  sqlite3_db_config(d.h, SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
  sqlite3_stmt* s = nullptr;
  // A table name cannot be bound as a parameter, so it goes into the text and must be a plain
  // identifier.
  if (sqlite3_prepare_v2(d.h, ("SELECT value FROM " + table + " WHERE key = ?1").c_str(), -1, &s, nullptr) !=
      SQLITE_OK)
    return out;
  for (const auto& k : keys) {
    sqlite3_bind_text(s, 1, k.c_str(), -1, SQLITE_TRANSIENT);
    // A key that is absent, or whose page cannot be read, gives no row and is left out of the
    // result.
    if (sqlite3_step(s) == SQLITE_ROW) {
      const void* v = sqlite3_column_blob(s, 0);
      // SQLite returns a null pointer for an empty blob; such a row is kept with an empty value.
      out[k] = std::string(v ? static_cast<const char*>(v) : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    }
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  return out;
}

std::string IntegrityCheck(const fs::path& db) {
  Db d(db);
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(d.h, "PRAGMA integrity_check", -1, &s, nullptr) != SQLITE_OK) return sqlite3_errmsg(d.h);
  std::string out;
  // The check gives one row "ok" or one per problem, joined here with "; ". No row with text means
  // the check itself failed, and SQLite's error message is returned instead.
  while (sqlite3_step(s) == SQLITE_ROW) {
    if (!out.empty()) out += "; ";
    out += reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  }
  sqlite3_finalize(s);
  return out.empty() ? sqlite3_errmsg(d.h) : out;
}

std::string Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // A directory is listed in no set order, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

namespace {
// Runs `body` in a child process and hands back what it returned.
std::string InChild(const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  // The child works on a copy of the parent's memory: `body` can use what it captured, but changes
  // it makes there are lost to the parent.
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string result = body();
    if (write(fds[1], result.data(), result.size()) < 0) _exit(2);
    _exit(0);  // no exit handlers: the parent's stores must not be flushed here
  }
  // While the parent kept its own write end open, the read below would never see the end.
  close(fds[1]);
  std::string result;
  char buf[512];
  // The pipe is drained before waiting: a result larger than the pipe holds would block the child
  // in write while the parent waited for it.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) result.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A crash must not pass for the empty text that means all was well.
  if (!WIFEXITED(status)) return "the child ended by signal " + std::to_string(WTERMSIG(status)) + "; " + result;
  return result;
}
}  // namespace

std::string WithFolderReadOnly(const fs::path& folder, const std::function<std::string()>& body) {
  // Readable by everyone, so that nobody can read what root wrote.
  for (const auto& e : fs::directory_iterator(folder)) chmod(e.path().c_str(), 0644);
  // Files can still be listed and opened, but none created, renamed or removed.
  chmod(folder.c_str(), 0555);
  const std::string result = InChild([&]() -> std::string {
    // The group is changed first, since a process that has given up root may no longer change it.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return "could not drop root";
    // If the folder can still be written, the body would prove nothing, so it is not run.
    if (access(folder.c_str(), W_OK) == 0) return "the folder is still writable";
    return body();
  });
  // The mode is on disk and outlasts the child, so the parent, which kept its rights, puts it
  // back.
  chmod(folder.c_str(), 0755);
  return result;
}

std::string WithReadOnlyDisk(const fs::path& folder, const std::function<void()>& fill,
                             const std::function<std::string()>& body) {
  return InChild([&]() -> std::string {
    // The child gets its own mount table, and making it private keeps the new mount from spreading
    // to the rest of the machine. The empty tmpfs hides what the folder held, so `fill` must write
    // all that `body` reads.
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=8m") != 0)
      return kNoPrivateMount;
    // `fill` must close its files: the remount fails while one is open for writing.
    fill();
    if (mount("tmpfs", folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return "could not make it read-only";
    return body();
  });
}

}  // namespace storefiles
