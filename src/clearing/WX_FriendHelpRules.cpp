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
  const std::string* uid;
  long long ticks;
};

// Friends last seen a week or more ago, the player left out, in the order
// of the exchange sort the choice has always been made by (oldest first).
// That sort settles one place at a time and the first free friend is near
// the front, so places are settled only as far as they are asked for: a
// stage's start costs a pass over the friends per friend who already
// helped, not one per pair of friends.
class OldestFirst {
 public:
  OldestFirst(const std::vector<Friend>& friends, const std::string& myId, WX_DateTime now) {
    const WX_DateTime weekAgo{now.Ticks - 7 * WX_DateTime::kTicksPerDay};
    list_.reserve(friends.size());
    for (const Friend& f : friends) {
      auto stamp = ConvertStrToTick(f.wdate);
      if (!stamp) {
        spdlog::warn("WX_BT_Itm_question: a friend has an unreadable date '{}'; skipped", f.wdate);
        continue;
      }
      if (stamp->Ticks <= weekAgo.Ticks) list_.push_back({&f.uid, stamp->Ticks});
    }
    for (auto it = list_.begin(); it != list_.end(); ++it)
      if (*it->uid == myId) {
        list_.erase(it);
        break;
      }
  }

  std::size_t size() const { return list_.size(); }
  const std::string& operator[](std::size_t i) {
    for (; settled_ <= i; ++settled_)
      for (std::size_t j = settled_ + 1; j < list_.size(); ++j)
        if (list_[j].ticks < list_[settled_].ticks) std::swap(list_[settled_], list_[j]);
    return *list_[i].uid;
  }

 private:
  std::vector<Candidate> list_;
  std::size_t settled_ = 0;
};

std::optional<std::string> FirstFree(OldestFirst& list, const Marks& marks) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (marks.get(list[i]) == "None") return list[i];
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
  OldestFirst list(friends, myId, now);
  auto chosen = FirstFree(list, marks);
  if (!chosen) {
    // Everyone has helped: the friends may help again, once round.
    for (std::size_t i = 0; i < list.size(); ++i) marks.set(list[i], "None");
    chosen = FirstFree(list, marks);
  }
  if (chosen) marks.set(*chosen, "Use");
  return chosen;
}

}  // namespace WX_FriendHelpRules
