#include "clearing/WX_FriendHelpRules.h"

#include <cctype>
#include <utility>

#include "platform/base/Log.h"

namespace WX_FriendHelpRules {
namespace {
std::optional<int> Digits(std::string_view s, std::size_t at, std::size_t n) {
  int v = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

struct Candidate {
  std::string uid;
  WX_DateTime stamp;
};

std::vector<Candidate> Candidates(const std::vector<Friend>& friends, const std::string& myId, WX_DateTime now) {
  const WX_DateTime weekAgo{now.Ticks - 7 * WX_DateTime::kTicksPerDay};
  std::vector<Candidate> list;
  for (const Friend& f : friends) {
    auto stamp = ConvertStrToTick(f.wdate);
    if (!stamp) {
      spdlog::warn("WX_BT_Itm_question: a friend has an unreadable date '{}'; skipped", f.wdate);
      continue;
    }
    if (stamp->Ticks <= weekAgo.Ticks) list.push_back({f.uid, *stamp});
  }
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->uid == myId) {
      list.erase(it);
      break;
    }
  // Oldest first, by exchanges as the choice has always been made.
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (list[j].stamp.Ticks < list[i].stamp.Ticks) std::swap(list[i], list[j]);
  return list;
}

std::optional<std::string> FirstFree(const std::vector<Candidate>& list, const Marks& marks) {
  for (const Candidate& c : list)
    if (marks.get(c.uid) == "None") return c.uid;
  for (const char* ai : kStandBy)
    if (marks.get(ai) == "None") return std::string(ai);
  return std::nullopt;
}
}  // namespace

std::optional<WX_DateTime> ConvertStrToTick(std::string_view s) {
  if (s.size() < 19) return std::nullopt;
  auto year = Digits(s, 0, 4), month = Digits(s, 5, 2), day = Digits(s, 8, 2);
  auto hour = Digits(s, 11, 2), minute = Digits(s, 14, 2), second = Digits(s, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  return WX_DateTime::FromParts(*year, *month, *day, *hour, *minute, *second);
}

std::optional<std::string> ChooseSupporter(const std::vector<Friend>& friends, const std::string& myId,
                                           WX_DateTime now, const Marks& marks) {
  const auto list = Candidates(friends, myId, now);
  auto chosen = FirstFree(list, marks);
  if (!chosen) {
    // Everyone has helped: the friends may help again, once round.
    for (const Candidate& c : list) marks.set(c.uid, "None");
    chosen = FirstFree(list, marks);
  }
  if (chosen) marks.set(*chosen, "Use");
  return chosen;
}

}  // namespace WX_FriendHelpRules
