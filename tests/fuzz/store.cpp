// module: platform/stores
// The stores' open of a damaged file. A real database holding a player's
// rows is changed by the input, a list of edits (each a first byte choosing
// it, then its values): 0 cuts the file at a length, 1 writes bytes at an
// offset, 2 swaps two pages. The open must never crash, must leave stores
// that save, and must keep every row SQLite itself reads from the file.
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/SaveStore.h"
#include "platform/stores/StoreDatabase.h"
#include "platform/stores/StoreState.h"

namespace fs = std::filesystem;
using engine::StoreDatabase;

namespace {
constexpr std::size_t kPage = 4096;

fs::path& Folder() {
  static fs::path folder;
  return folder;
}
std::string& Pristine() {
  static std::string bytes;
  return bytes;
}
std::vector<std::string>& PrefKeys() {
  static std::vector<std::string> keys;
  return keys;
}
std::vector<std::string>& SaveKeys() {
  static std::vector<std::string> keys;
  return keys;
}

fs::path Db() { return Folder() / StoreDatabase::kFileName; }

void Write(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A player's rows: balances, stars, the guest's tree changes (long enough
// to spill onto overflow pages), lives sealed, a record per stage, and
// enough others that the preferences' tree has three levels and the save
// store's inner pages.
void MakePlayersFile() {
  using engine::PlayerPrefs;
  StoreDatabase::Open(Db());
  auto pref = [](const std::string& k, const std::string& v) {
    PlayerPrefs::SetString(k, v);
    PrefKeys().push_back(k);
  };
  pref("userdata", R"({"Coin":4321,"Jewel":12,"GameLevel":56,"MaxGameLevel":56,"Attend":"0001-01-01T00:00:00"})");
  pref("GuestTreeChanges", "<WOBBLIX level_zone=\"6\">" + std::string(6000, 't') + "</WOBBLIX>");
  for (int s = 1; s <= 120; ++s) pref("StarCountGuest_" + std::to_string(s), std::to_string(1 + s % 3));
  for (int s = 1; s <= 300; ++s)
    pref("StageRecord_" + std::to_string(s), std::string(150 + (s * 37) % 500, static_cast<char>('a' + s % 26)));
  for (int i = 0; i < 60; ++i) {
    const std::string k = "entry_" + std::to_string(i);
    engine::SaveStore::Save(k, std::string(80, static_cast<char>('a' + i % 26)));
    SaveKeys().push_back(k);
  }
  engine::SaveStore::Save("HeartManagerHeartCountGuest?encrypt=true", 4);
  SaveKeys().push_back("HeartManagerHeartCountGuest");
  PlayerPrefs::Save();
  StoreDatabase::Close();
  std::ifstream in(Db(), std::ios::binary);
  Pristine().assign(std::istreambuf_iterator<char>(in), {});
}

struct Reader {
  const std::uint8_t* p;
  std::size_t n;
  bool Take(std::size_t k, std::uint32_t& v) {
    if (n < k) return false;
    v = 0;
    for (std::size_t i = 0; i < k; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    p += k;
    n -= k;
    return true;
  }
};

std::string Mutated(const std::uint8_t* data, std::size_t size) {
  std::string file = Pristine();
  Reader in{data, size};
  std::uint32_t op = 0;
  for (int edits = 0; edits < 16 && in.Take(1, op); ++edits) {
    std::uint32_t a = 0, b = 0;
    if (op % 3 == 0 && in.Take(4, a)) {
      file.resize(a % (file.size() + 1));
    } else if (op % 3 == 1 && in.Take(4, a) && in.Take(1, b) && !file.empty()) {
      for (std::uint32_t i = 0, at = a % file.size(); i < b && in.Take(1, op) && at < file.size(); ++i, ++at)
        file[at] = static_cast<char>(op);
    } else if (op % 3 == 2 && in.Take(2, a) && in.Take(2, b) && file.size() >= kPage) {
      const std::size_t pages = file.size() / kPage;
      std::swap_ranges(file.begin() + static_cast<std::ptrdiff_t>(a % pages * kPage),
                       file.begin() + static_cast<std::ptrdiff_t>((a % pages + 1) * kPage),
                       file.begin() + static_cast<std::ptrdiff_t>(b % pages * kPage));
    }
  }
  return file;
}

// Every form of a player's row that SQLite reads: by its key, and in a scan
// from either end (on a damaged file these may differ). key -> forms.
using Forms = std::map<std::string, std::vector<engine::detail::KvRow>>;

void Add(Forms& out, const std::vector<std::string>& keys, sqlite3_stmt* s) {
  const char* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  const std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) return;
  if (sqlite3_column_type(s, 1) != SQLITE_INTEGER || sqlite3_column_type(s, 2) == SQLITE_NULL) return;
  const int kind = sqlite3_column_int(s, 1);
  const void* v = sqlite3_column_blob(s, 2);
  out[key].push_back({kind, std::string(v ? static_cast<const char*>(v) : "",
                                        static_cast<std::size_t>(sqlite3_column_bytes(s, 2)))});
}

Forms Readable(const fs::path& db, const std::string& table, const std::vector<std::string>& keys) {
  Forms out;
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_db_config(h, SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
    const std::string select = "SELECT key, kind, value FROM " + table;
    for (const std::string& sql : {select + " WHERE key = ?1", select + " ORDER BY key", select + " ORDER BY key DESC"}) {
      sqlite3_stmt* s = nullptr;
      if (sqlite3_prepare_v2(h, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) continue;
      if (sql.find("?1") != std::string::npos) {
        for (const auto& k : keys) {
          sqlite3_bind_text(s, 1, k.c_str(), -1, SQLITE_TRANSIENT);
          if (sqlite3_step(s) == SQLITE_ROW) Add(out, keys, s);
          sqlite3_reset(s);
        }
      } else {
        for (int n = 0; n < 100000 && sqlite3_step(s) == SQLITE_ROW; ++n) Add(out, keys, s);
      }
      sqlite3_finalize(s);
    }
  }
  sqlite3_close_v2(h);
  return out;
}

void ExpectKept(const Forms& want, const engine::detail::KvTable& table) {
  for (const auto& [k, forms] : want) {
    const auto* got = table.Find(k);
    bool one = false;
    for (const auto& f : forms) one |= got && got->kind == f.kind && got->value == f.value;
    if (!one) fuzz::Fail("a row SQLite reads was not kept");
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  std::string tmpl = (fs::temp_directory_path() / "wx_fuzz_store_XXXXXX").string();
  if (!mkdtemp(tmpl.data())) fuzz::Fail("no temporary folder");
  Folder() = tmpl;
  engine::Paths::SetDataDir(Folder());
  engine::Settings::Reload();
  MakePlayersFile();
  std::atexit([] {
    StoreDatabase::Reset();
    std::error_code ec;
    fs::remove_all(Folder(), ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StoreDatabase::Reset();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(Folder(), ec)) fs::remove_all(e.path(), ec);
  const std::string file = Mutated(data, size);
  // SQLite's own reading is taken from a copy the stores never touch.
  const fs::path copy = Folder() / "copy.sqlite";
  Write(copy, file);
  const auto prefs = Readable(copy, "prefs", PrefKeys());
  const auto saves = Readable(copy, "save_store", SaveKeys());
  Write(Db(), file);

  StoreDatabase::Open(Db());
  auto& state = engine::detail::State();
  ExpectKept(prefs, state.prefs);
  ExpectKept(saves, state.saves);
  engine::PlayerPrefs::SetString("probe", "after the open");
  if (!engine::PlayerPrefs::Save()) fuzz::Fail("the stores do not save after the open");

  // What was kept is in the file now.
  StoreDatabase::Close();
  StoreDatabase::Open(Db());
  ExpectKept(prefs, state.prefs);
  ExpectKept(saves, state.saves);
  if (engine::PlayerPrefs::GetString("probe") != "after the open") fuzz::Fail("the save after the open was lost");
  StoreDatabase::Reset();
  return 0;
}
