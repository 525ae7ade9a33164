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

namespace {
struct Db {
  sqlite3* h = nullptr;
  explicit Db(const fs::path& p, int flags = SQLITE_OPEN_READONLY) { sqlite3_open_v2(p.c_str(), &h, flags, nullptr); }
  ~Db() { sqlite3_close_v2(h); }
};
}  // namespace

bool DamageLeafPage(const fs::path& db, const std::string& table, int which) {
  long long page = 0, pageSize = 0;
  {
    Db d(db);
    sqlite3_stmt* s = nullptr;
    std::string sql = "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' ORDER BY pageno";
    sqlite3_prepare_v2(d.h, sql.c_str(), -1, &s, nullptr);
    sqlite3_bind_text(s, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    for (int n = 0; sqlite3_step(s) == SQLITE_ROW; ++n)
      if (n == which) page = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    sqlite3_prepare_v2(d.h, "PRAGMA page_size", -1, &s, nullptr);
    if (sqlite3_step(s) == SQLITE_ROW) pageSize = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
  }
  if (page == 0 || pageSize == 0) return false;
  std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp((page - 1) * pageSize);
  std::string noise(static_cast<std::size_t>(pageSize), '\xa5');
  f.write(noise.data(), static_cast<std::streamsize>(noise.size()));
  return static_cast<bool>(f);
}

std::map<std::string, std::string> ReadableRows(const fs::path& db, const std::string& table,
                                                const std::vector<std::string>& keys) {
  std::map<std::string, std::string> out;
  Db d(db);
  sqlite3_db_config(d.h, SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(d.h, ("SELECT value FROM " + table + " WHERE key = ?1").c_str(), -1, &s, nullptr) !=
      SQLITE_OK)
    return out;
  for (const auto& k : keys) {
    sqlite3_bind_text(s, 1, k.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(s) == SQLITE_ROW) {
      const void* v = sqlite3_column_blob(s, 0);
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
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string result = body();
    if (write(fds[1], result.data(), result.size()) < 0) _exit(2);
    _exit(0);  // no exit handlers: the parent's stores must not be flushed here
  }
  close(fds[1]);
  std::string result;
  char buf[512];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) result.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return "the child ended by signal " + std::to_string(WTERMSIG(status)) + "; " + result;
  return result;
}
}  // namespace

std::string WithFolderReadOnly(const fs::path& folder, const std::function<std::string()>& body) {
  // Readable by everyone, so that nobody can read what root wrote.
  for (const auto& e : fs::directory_iterator(folder)) chmod(e.path().c_str(), 0644);
  chmod(folder.c_str(), 0555);
  const std::string result = InChild([&]() -> std::string {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return "could not drop root";
    if (access(folder.c_str(), W_OK) == 0) return "the folder is still writable";
    return body();
  });
  chmod(folder.c_str(), 0755);
  return result;
}

std::string WithReadOnlyDisk(const fs::path& folder, const std::function<void()>& fill,
                             const std::function<std::string()>& body) {
  return InChild([&]() -> std::string {
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=8m") != 0)
      return kNoPrivateMount;
    fill();
    if (mount("tmpfs", folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return "could not make it read-only";
    return body();
  });
}

}  // namespace storefiles
