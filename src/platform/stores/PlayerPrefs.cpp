/*
 * Keeps typed preferences as text rows tagged with a kind, in a table held in memory. Reads and
 * sets touch only that table once it is loaded; Save passes its pending changes to the database,
 * which the save store shares.
 */
#include "platform/stores/PlayerPrefs.h"

#include "platform/stores/StoreDatabase.h"
#include "platform/stores/StoreState.h"

namespace engine {
namespace {

// These numbers are stored with each row, so changing one makes existing rows read as another
// type.
enum Kind { kInt = 1, kFloat = 2, kString = 3 };

detail::KvTable& Table() {
  auto& s = detail::State();
  s.Db();  // loads the file on first use
  return s.prefs;
}

}  // namespace

// Kinds are not converted: a key written by SetFloat gives `def` here.
int PlayerPrefs::GetInt(const std::string& key, int def) {
  const auto* row = Table().Find(key);
  return row && row->kind == kInt ? detail::ParseNumber<int>(row->value, def) : def;
}

float PlayerPrefs::GetFloat(const std::string& key, float def) {
  const auto* row = Table().Find(key);
  return row && row->kind == kFloat ? detail::ParseNumber<float>(row->value, def) : def;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
  const auto* row = Table().Find(key);
  return row && row->kind == kString ? row->value : def;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Table().Put(key, {kInt, detail::FormatNumber(value)}); }

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  Table().Put(key, {kFloat, detail::FormatNumber(value)});
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Table().Put(key, {kString, value}); }

bool PlayerPrefs::HasKey(const std::string& key) { return Table().Find(key) != nullptr; }

std::vector<std::string> PlayerPrefs::KeysStartingWith(const std::string& prefix) {
  std::vector<std::string> out;
  // Rows are sorted, so matches sit together: with "a", "lv1", "lv2" and "m", prefix "lv" starts
  // at "lv1" and stops at "m".
  const auto& rows = Table().Rows();
  for (auto it = rows.lower_bound(prefix); it != rows.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
    out.push_back(it->first);
  return out;
}

void PlayerPrefs::DeleteKey(const std::string& key) { Table().Erase(key); }

void PlayerPrefs::DeleteAll() { Table().Clear(); }

bool PlayerPrefs::Save() {
  auto& s = detail::State();
  return s.Flush(s.prefs, "preferences");
}

bool PlayerPrefs::Open(const std::filesystem::path& file) { return StoreDatabase::Open(file); }

// Closes the save store too, after trying to write what is pending in both.
void PlayerPrefs::Close() { StoreDatabase::Close(); }

void PlayerPrefs::Reset() { StoreDatabase::Reset(); }

}  // namespace engine
