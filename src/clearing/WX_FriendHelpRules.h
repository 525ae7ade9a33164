#pragma once
// Choosing the friend who helps in a stage: friends last seen a week or more
// ago, oldest first, each once; then the two stand-by helpers; then the
// friends' marks are reset once. The marks live in the preferences under
// "SupportMagicJubbet" followed by the uid: "Use" once chosen, "None" while
// free.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/prefs/WX_DateTime.h"

namespace WX_FriendHelpRules {

struct Friend {
  std::string uid;
  std::string wdate;  // "yyyy-MM-dd HH:mm:ss"
};

struct Marks {
  std::function<std::string(const std::string& uid)> get;  // "None" when unset
  std::function<void(const std::string& uid, const std::string& mark)> set;
};

inline constexpr const char* kMarkKey = "SupportMagicJubbet";
inline constexpr const char* kStandBy[2] = {"AI_01", "AI_02"};

// The stamp read from its fixed places, as written (no time zone); none when
// it does not have that form.
std::optional<WX_DateTime> ConvertStrToTick(std::string_view dateStr);

// The chosen uid, marked "Use"; none when everybody has helped and the reset
// finds nobody either.
std::optional<std::string> ChooseSupporter(const std::vector<Friend>& friends, const std::string& myId,
                                           WX_DateTime now, const Marks& marks);

}  // namespace WX_FriendHelpRules
