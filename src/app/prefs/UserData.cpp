/*
 * Converts the balances record to JSON and back, and maps boosters to their names and item ids.
 * Reading starts from a default record and lays over it each member that can be read, so a bad
 * member costs only itself and clears `complete`. Numbers pass through ReadInt, which holds them
 * within the limits, and the date goes through WX_DateTime both ways.
 */
#include "app/prefs/UserData.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

// These names are also the keys inside "DictItemCount": rename one, and FromJson no longer finds
// the counts stored under the old name.
const char* IngameItemName(eIngameItem item) {
  switch (item) {
    case eIngameItem::Hammer: return "Hammer";
    case eIngameItem::Wand: return "Wand";
    case eIngameItem::Swap: return "Swap";
  }
  return "";
}

// Compares against IngameItemName, so the two directions can't disagree; a new booster must join
// this list as well.
std::optional<eIngameItem> IngameItemFromName(std::string_view name) {
  for (auto item : {eIngameItem::Hammer, eIngameItem::Wand, eIngameItem::Swap})
    if (name == IngameItemName(item)) return item;
  return std::nullopt;
}

std::optional<eIngameItem> IngameItemFromId(std::string_view iid) {
  if (iid == "5") return eIngameItem::Hammer;
  if (iid == "6") return eIngameItem::Wand;
  if (iid == "7") return eIngameItem::Swap;
  return std::nullopt;
}

std::string UserData::ToJson() const {
  // ordered_json keeps the members in the record's order.
  nlohmann::ordered_json j;
  j["Coin"] = Coin;
  j["Jewel"] = Jewel;
  j["GameLevel"] = GameLevel;
  j["MaxGameLevel"] = MaxGameLevel;
  nlohmann::ordered_json items = nlohmann::ordered_json::object();
  for (const auto& [item, count] : DictItemCount) items[IngameItemName(item)] = count;
  j["DictItemCount"] = items;
  j["Attend"] = Attend.ToIso();
  // Left out while absent, so that a reload still finds no count of the player's own.
  if (BonusMoves) j["BonusMoves"] = *BonusMoves;
  return j.dump();
}

namespace {
// An integer member; one outside [lo, hi] is held at the nearer end.
bool ReadInt(const nlohmann::json& j, int& out, int lo, int hi, const std::string& name) {
  // A number such as 5.0 is refused too, and `out` keeps what it had.
  if (!j.is_number_integer()) return false;
  long long v = 0;
  // A value above LLONG_MAX would turn negative in the cast and be held at the wrong end, so it is
  // capped first.
  if (j.is_number_unsigned())
    v = static_cast<long long>(std::min<unsigned long long>(j.get<unsigned long long>(), LLONG_MAX));
  else
    v = j.get<long long>();
  const long long held = std::clamp<long long>(v, lo, hi);
  if (held != v) spdlog::warn("UserData: stored {} of {} is out of range; read as {}", name, v, held);
  out = static_cast<int>(held);
  return true;
}
}  // namespace

UserDataParse UserData::FromJson(std::string_view text) {
  UserDataParse r;
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    r.complete = false;
    return r;
  }
  auto member = [&](const char* name, int& field, int lo, int hi) {
    // A missing member is no error: it keeps its default and leaves `complete` alone.
    if (auto it = j.find(name); it != j.end() && !ReadInt(*it, field, lo, hi, name)) r.complete = false;
  };
  member("Coin", r.data.Coin, -kMaxBalance, kMaxBalance);
  member("Jewel", r.data.Jewel, -kMaxBalance, kMaxBalance);
  member("GameLevel", r.data.GameLevel, 1, kMaxLevel);
  member("MaxGameLevel", r.data.MaxGameLevel, 1, kMaxLevel);
  if (auto it = j.find("DictItemCount"); it != j.end()) {
    if (!it->is_object()) {
      r.complete = false;
    } else {
      for (const auto& [name, value] : it->items()) {
        auto item = IngameItemFromName(name);
        int count = 0;
        if (item && ReadInt(value, count, 0, kMaxBalance, name))
          r.data.DictItemCount[*item] = count;
        else
          r.complete = false;
      }
    }
  }
  if (auto it = j.find("BonusMoves"); it != j.end()) {
    // Read into a local, so that a bad value leaves the field absent.
    int left = 0;
    if (ReadInt(*it, left, 0, kMaxBalance, "BonusMoves"))
      r.data.BonusMoves = left;
    else
      r.complete = false;
  }
  if (auto it = j.find("Attend"); it != j.end()) {
    auto when = it->is_string() ? WX_DateTime::Parse(it->get<std::string>()) : std::nullopt;
    if (when)
      r.data.Attend = *when;
    else
      r.complete = false;
  }
  return r;
}
