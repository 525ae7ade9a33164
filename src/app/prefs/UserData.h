#pragma once
// The player's balances, saved as JSON under the preference "userdata".
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/prefs/WX_DateTime.h"

enum class eIngameItem { Hammer = 0, Wand = 1, Swap = 2 };

// "Hammer", "Wand", "Swap"; absent for other names.
const char* IngameItemName(eIngameItem item);
std::optional<eIngameItem> IngameItemFromName(std::string_view name);
// Item ids of the game data: "5" hammer, "6" wand, "7" swap.
std::optional<eIngameItem> IngameItemFromId(std::string_view iid);

struct UserData {
  // What the game holds: a stored value outside is clamped on read (and
  // logged), and every write is held inside, so an addition has room.
  static constexpr int kMaxBalance = 999'999'999;
  static constexpr int kMaxLevel = 999'999;

  int Coin = 1000;
  int Jewel = 10;
  int GameLevel = 1;
  int MaxGameLevel = 1;
  std::map<eIngameItem, int> DictItemCount = {
      {eIngameItem::Hammer, 3}, {eIngameItem::Wand, 3}, {eIngameItem::Swap, 3}};
  WX_DateTime Attend = WX_DateTime::MinValue();
  // Bonus moves left (item "4"); absent until the player's count first
  // changes, and until then the game data's count stands.
  std::optional<int> BonusMoves;

  std::string ToJson() const;

  // Starts from the defaults; each member the text holds replaces its
  // default, a booster entry replaces that booster's.
  static struct UserDataParse FromJson(std::string_view text);
};

struct UserDataParse {
  UserData data;
  // False when the text, or some member of it, could not be read; those
  // parts kept their defaults.
  bool complete = true;
};
