/*
 * Reads and writes the daily bonus record as JSON in PlayerPrefs, under a key that depends on who
 * is playing. CurrentKey gives that key, Load turns the text into a ledger, and Store puts the
 * ledger back.
 */
#include "app/prefs/DailyBonusLedger.h"

#include <nlohmann/json.hpp>

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/WX_DateTime.h"
#include "platform/base/Log.h"
#include "platform/stores/PlayerPrefs.h"

namespace {
// A field of the wrong kind reads as absent, never throws.
int Int(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}
std::string Str(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : "";
}
}  // namespace

std::string DailyBonusLedger::CurrentKey() {
  switch (SyncManager::CurrentGameState) {
    case SyncManager::DefCurrentGameState::Guest: return KeyPrefix;
    case SyncManager::DefCurrentGameState::Facebook: return SocialKey(GamePlayDatasLink::MyFBID());
    // The empty key means no record: Load then returns a blank ledger and Store writes nothing.
    default: return "";
  }
}

// The first ten characters of the ISO text are the date, as in "2024-05-01", so the day changes at
// midnight UTC.
std::string DailyBonusLedger::Today() { return WX_DateTime::UtcNow().ToIso().substr(0, 10); }

DailyBonusLedger DailyBonusLedger::Load(const std::string& key) {
  DailyBonusLedger l;
  if (key.empty() || !engine::PlayerPrefs::HasKey(key)) return l;
  const std::string text = engine::PlayerPrefs::GetString(key);
  // With exceptions off, broken text yields a discarded value, which is not an object and so takes
  // the same path as a valid array or number.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) {
    // Kept aside: the rewards it names are still owed to the player.
    spdlog::error("daily bonus: the stored record is unreadable; it is kept under {}_unreadable", key);
    engine::PlayerPrefs::SetString(key + "_unreadable", text);
    return l;
  }
  l.month = Str(j, "month");
  l.days = Int(j, "days");
  l.last = Str(j, "last");
  l.nextId = Int(j, "next_id");
  // Entries that are not objects are skipped one by one, so a bad entry does not cost the player
  // the others.
  if (auto p = j.find("pending"); p != j.end() && p->is_object())
    for (const auto& [type, r] : p->items())
      if (r.is_object())
        l.pending[type] = {Str(r, "type"), Str(r, "index"), Int(r, "amount")};
  return l;
}

void DailyBonusLedger::Store(const std::string& key) const {
  if (key.empty()) return;
  nlohmann::json pend = nlohmann::json::object();
  for (const auto& [type, r] : pending) pend[type] = {{"type", r.type}, {"index", r.index}, {"amount", r.amount}};
  nlohmann::json j{{"month", month}, {"days", days}, {"last", last}, {"next_id", nextId}, {"pending", pend}};
  // Only sets the text; the flush to storage is left to a later PlayerPrefs::Save.
  engine::PlayerPrefs::SetString(key, j.dump());
}
