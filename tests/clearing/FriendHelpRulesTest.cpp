// Choosing the friend who helps in a stage, over marks kept in a map.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "clearing/WX_FriendHelpRules.h"

namespace {

namespace R = WX_FriendHelpRules;

const WX_DateTime kNow = *WX_DateTime::FromParts(2026, 6, 30, 12, 0, 0);

std::string DaysAgo(int days) {
  const WX_DateTime d{kNow.Ticks - days * WX_DateTime::kTicksPerDay};
  std::string iso = d.ToIso();  // "yyyy-MM-ddTHH:mm:ss"
  iso[10] = ' ';
  return iso;
}

struct Marks {
  std::map<std::string, std::string> m;
  R::Marks Get() {
    return {[this](const std::string& uid) { return m.count(uid) ? m[uid] : std::string("None"); },
            [this](const std::string& uid, const std::string& mark) { m[uid] = mark; }};
  }
};

TEST(FriendHelpRulesTest, OldestFriendFirstThenTheStandByHelpersThenOneResetAndThenNobody) {
  Marks marks;
  const std::vector<R::Friend> friends = {{"ten", DaysAgo(10)}, {"thirty", DaysAgo(30)}, {"twenty", DaysAgo(20)},
                                          {"recent", DaysAgo(3)}, {"me", DaysAgo(40)}};
  std::vector<std::string> chosen;
  for (int stage = 0; stage < 7; ++stage)
    chosen.push_back(R::ChooseSupporter(friends, "me", kNow, marks.Get()).value_or("nobody"));
  EXPECT_EQ(chosen, (std::vector<std::string>{"thirty", "twenty", "ten", "AI_01", "AI_02", "thirty", "twenty"}));

  // Friends last seen at the same time come in the exchange sort's order,
  // which is not the order they came in.
  Marks tied;
  const std::vector<R::Friend> same = {{"a", DaysAgo(10)}, {"b", DaysAgo(20)}, {"c", DaysAgo(20)}, {"d", DaysAgo(30)}};
  chosen.clear();
  for (int stage = 0; stage < 4; ++stage)
    chosen.push_back(R::ChooseSupporter(same, "me", kNow, tied.Get()).value_or("nobody"));
  EXPECT_EQ(chosen, (std::vector<std::string>{"d", "c", "b", "a"}));

  // No friends at all and both stand-by helpers used: the choice ends.
  Marks used;
  used.m = {{"AI_01", "Use"}, {"AI_02", "Use"}};
  EXPECT_EQ(R::ChooseSupporter({}, "me", kNow, used.Get()), std::nullopt);
}

TEST(FriendHelpRulesTest, AStampThatDoesNotReadSkipsThatFriend) {
  Marks marks;
  const std::vector<R::Friend> friends = {{"bad", "2026-0x-01 00:00:00"}, {"short", "2026-01-01"},
                                          {"good", DaysAgo(8)}};
  EXPECT_EQ(R::ChooseSupporter(friends, "me", kNow, marks.Get()), std::optional<std::string>("good"));
  EXPECT_EQ(R::ConvertStrToTick("2026-06-23 12:00:00")->Ticks, (kNow.Ticks - 7 * WX_DateTime::kTicksPerDay));
  EXPECT_EQ(R::ConvertStrToTick("2026/06/23T12:00:00"), R::ConvertStrToTick("2026-06-23 12:00:00"));
  EXPECT_EQ(R::ConvertStrToTick("2026-13-01 00:00:00"), std::nullopt);
}

}  // namespace
