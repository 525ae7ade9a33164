#include "platform/stores/PlayerPrefs.h"

#include <charconv>

#include "platform/stores/StoreDatabase.h"
#include "platform/stores/StoreState.h"

namespace engine {
namespace {

enum Kind { kInt = 1, kFloat = 2, kString = 3 };

detail::KvTable& Table() {
  auto& s = detail::State();
  s.Db();  // loads the file on first use
  return s.prefs;
}

template <typename T>
T Parse(const std::string& text, T def) {
  T v{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc() && end == text.data() + text.size() ? v : def;
}

template <typename T>
std::string Format(T v) {
  char buf[64];
  // Shortest text that reads back to the same value.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int def) {
  const auto* row = Table().Find(key);
  return row && row->kind == kInt ? Parse<int>(row->value, def) : def;
}

float PlayerPrefs::GetFloat(const std::string& key, float def) {
  const auto* row = Table().Find(key);
  return row && row->kind == kFloat ? Parse<float>(row->value, def) : def;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
  const auto* row = Table().Find(key);
  return row && row->kind == kString ? row->value : def;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Table().Put(key, {kInt, Format(value)}); }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Table().Put(key, {kFloat, Format(value)}); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Table().Put(key, {kString, value}); }

bool PlayerPrefs::HasKey(const std::string& key) { return Table().Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(const std::string& key) { Table().Erase(key); }

void PlayerPrefs::DeleteAll() { Table().Clear(); }

bool PlayerPrefs::Save() {
  auto& s = detail::State();
  return s.Flush(s.prefs, "preferences");
}

bool PlayerPrefs::Open(const std::filesystem::path& file) { return StoreDatabase::Open(file); }

void PlayerPrefs::Close() { StoreDatabase::Close(); }

void PlayerPrefs::Reset() { StoreDatabase::Reset(); }

}  // namespace engine
