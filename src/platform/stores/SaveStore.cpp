/*
 * Stores each value as a text row, plain or sealed, and writes it to the database within the same
 * call. Options after "?" matter only when saving; a load strips them and goes by the kind kept in
 * the row. Numbers and booleans pass through the same text path, so sealing and failure handling
 * exist once. The table in memory stays usable when the database cannot be written, and its
 * changes wait there for a later flush.
 */
#include "platform/stores/SaveStore.h"

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/crypto/Crypto.h"
#include "platform/stores/StoreDatabase.h"
#include "platform/stores/StoreState.h"

namespace engine {
namespace {

// Stored with each row and used by OpenRow to choose how to read it, so the numbers must keep
// their meaning.
enum Kind { kPlain = 1, kSealed = 2 };

detail::KvTable& Table() {
  auto& s = detail::State();
  s.Db();
  return s.saves;
}

// Splits the text after "?" at each "&". "Lives?encrypt=true&x=1" gives true and one warning about
// "x=1". Once seen, "encrypt=true" is not undone by a later "encrypt=false".
bool WantsEncryption(const std::string& key) {
  auto q = key.find('?');
  if (q == std::string::npos) return false;
  bool encrypt = false;
  std::size_t start = q + 1;
  // The bound includes size() because a key may end in "?" or "&"; substr at that position is
  // valid and gives an empty option, which is passed over.
  while (start <= key.size()) {
    auto amp = key.find('&', start);
    std::string opt = key.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    if (opt == "encrypt=true") {
      encrypt = true;
    } else if (!opt.empty() && opt != "encrypt=false") {
      Log::WarnOnce("savestore.option." + opt, "save store: unknown key option \"" + opt + "\" ignored");
    }
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  return encrypt;
}

// The sealing key, read from settings once per open file.
const std::vector<std::uint8_t>* SealKey() {
  auto& s = detail::State();
  if (!s.saveKeyRead) {
    // Set before the attempt, so a bad setting is logged once and not read again until the store
    // closes.
    s.saveKeyRead = true;
    auto bytes = crypto::HexDecode(Settings::GetString("stores.save_store_key"));
    if (bytes && bytes->size() == 32) {
      s.saveKey = std::move(*bytes);
    } else {
      spdlog::error("save store: stores.save_store_key is missing or not 64 hex characters; "
                    "enciphered entries are unavailable");
    }
  }
  return s.saveKey.empty() ? nullptr : &s.saveKey;
}

// The entry name goes into both sealing and opening, so bytes sealed for one entry do not open
// under another name.
std::optional<std::string> OpenRow(const std::string& bare, const detail::KvRow& row) {
  if (row.kind == kPlain) return row.value;
  if (row.kind == kSealed) {
    if (const auto* key = SealKey()) {
      if (auto plain = crypto::AesGcmOpen(*key, crypto::AsBytes(row.value), crypto::AsBytes(bare))) {
        return crypto::ToString(*plain);
      }
    }
    Log::WarnOnce("savestore.sealed." + bare,
                  "save store: entry \"" + bare + "\" does not open (other key or damaged); treated as absent");
    return std::nullopt;
  }
  Log::WarnOnce("savestore.kind." + bare, "save store: entry \"" + bare + "\" has an unknown form; treated as absent");
  return std::nullopt;
}

template <typename T>
T Parse(const std::optional<std::string>& text, T def) {
  return text ? detail::ParseNumber<T>(*text, def) : def;
}

}  // namespace

std::string SaveStore::BareKey(const std::string& key) { return key.substr(0, key.find('?')); }

// The options of this call decide the new form, whatever form the entry had before.
bool SaveStore::Save(const std::string& key, const std::string& value) {
  const std::string bare = BareKey(key);
  if (bare.empty()) {
    spdlog::error("save store: refused a key with an empty name");
    return false;
  }
  detail::KvRow row;
  // Sealing comes before Put, so a failure here leaves the earlier value in place.
  if (WantsEncryption(key)) {
    const auto* k = SealKey();
    auto sealed = k ? crypto::AesGcmSeal(*k, crypto::AsBytes(value), crypto::AsBytes(bare)) : std::nullopt;
    if (!sealed) {
      spdlog::error("save store: entry \"{}\" not saved: it could not be enciphered", bare);
      return false;
    }
    row = {kSealed, crypto::ToString(*sealed)};
  } else {
    row = {kPlain, value};
  }
  Table().Put(bare, std::move(row));
  return Flush();
}

// Without this overload a string literal would convert to bool rather than std::string and be
// saved as "true". A null pointer is saved as empty text.
bool SaveStore::Save(const std::string& key, const char* value) { return Save(key, std::string(value ? value : "")); }
bool SaveStore::Save(const std::string& key, int value) { return Save(key, detail::FormatNumber(value)); }
bool SaveStore::Save(const std::string& key, bool value) { return Save(key, std::string(value ? "true" : "false")); }
bool SaveStore::Save(const std::string& key, float value) { return Save(key, detail::FormatNumber(value)); }

std::optional<std::string> SaveStore::LoadString(const std::string& key) {
  const std::string bare = BareKey(key);
  const auto* row = Table().Find(bare);
  if (!row) return std::nullopt;
  return OpenRow(bare, *row);
}

int SaveStore::LoadInt(const std::string& key, int def) { return Parse<int>(LoadString(key), def); }

float SaveStore::LoadFloat(const std::string& key, float def) { return Parse<float>(LoadString(key), def); }

// Only the exact texts "true" and "false" count; an entry saved as the integer 1 gives `def`.
bool SaveStore::LoadBool(const std::string& key, bool def) {
  auto v = LoadString(key);
  if (v == "true") return true;
  if (v == "false") return false;
  return def;
}

// Opens the entry rather than just finding its row, so a sealed one that does not open counts as
// absent.
bool SaveStore::KeyExists(const std::string& key) { return LoadString(key).has_value(); }

// A failed write is not reported to the caller, but the deletion stays pending for the next flush.
void SaveStore::DeleteKey(const std::string& key) {
  Table().Erase(BareKey(key));
  Flush();
}

void SaveStore::DeleteAll() {
  Table().Clear();
  Flush();
}

// Writes this table only, and returns true at once when nothing is pending.
bool SaveStore::Flush() {
  auto& s = detail::State();
  return s.Flush(s.saves, "save store");
}

bool SaveStore::Open(const std::filesystem::path& file) { return StoreDatabase::Open(file); }
// Acts on the shared database, so the preferences are written and closed as well.
void SaveStore::Close() { StoreDatabase::Close(); }
void SaveStore::Reset() { StoreDatabase::Reset(); }

}  // namespace engine
