// The value readers over record texts.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/records/RecordValue.h"

namespace {
const std::optional<std::string> kAbsent;
}

// A readable number is an optional minus followed by digits that fill the whole text. Leading
// zeros pass, so "007" reads as 7, but a plus sign, a space, a separator or a fraction makes the
// text unreadable. A value outside int is refused, not clamped: 2147483647 is read, 2147483648
// gives nullopt.
TEST(RecordValue, Numbers) {
  struct Case {
    std::optional<std::string> text;
    std::optional<int> strict;  // also what lenient gives, with 0 for nullopt
  };
  const Case cases[] = {
      {kAbsent, std::nullopt},
      {"", std::nullopt},
      {"0", 0},
      {"3000", 3000},
      {"-1", -1},
      {"007", 7},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"12a", std::nullopt},
      {"1.5", std::nullopt},
      {"1,000", std::nullopt},
      {"-", std::nullopt},
      {"true", std::nullopt},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"-2147483648", INT32_MIN},
  };
  // One expected value serves three readers that differ in what they give for unreadable text:
  // nullopt, 0 or the caller's fallback. The fallback here is 1, so "12a" must give 0 from one
  // reader and 1 from the other.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("<absent>"));
    EXPECT_EQ(ParseStrict(c.text), c.strict);
    EXPECT_EQ(ParseLenient(c.text), c.strict.value_or(0));
    EXPECT_EQ(ParseTolerant(c.text, 1), c.strict.value_or(1));
  }
}

TEST(RecordValue, LongNumbers) {
  EXPECT_EQ(ParseStrict<std::int64_t>(std::string("638400000000000000")), 638400000000000000LL);
  EXPECT_EQ(ParseLenient<std::int64_t>(std::string("-86400")), -86400);
  // One above the largest 64-bit value, so the fallback comes back.
  EXPECT_EQ(ParseTolerant<std::int64_t>(std::string("9223372036854775808"), -5), -5);
  EXPECT_EQ(ParseStrict(std::string("638400000000000000")), std::nullopt);  // too big for int
}

// Both tests compare the exact text. Absent, empty and "0" all count as true words, because just
// the lowercase "false" is not one; the flag needs exactly "1", so "01" and " 1" fail.
TEST(RecordValue, WordsAndFlags) {
  struct Case {
    std::optional<std::string> text;
    bool trueWord;
    bool oneFlag;
  };
  const Case cases[] = {
      {kAbsent, true, false}, {"false", false, false}, {"False", true, false}, {"true", true, false},
      {"", true, false},      {"1", true, true},       {"0", true, false},     {"01", true, false},
      {" 1", true, false},    {"false ", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("<absent>"));
    EXPECT_EQ(IsTrueWord(c.text), c.trueWord);
    EXPECT_EQ(IsOneFlag(c.text), c.oneFlag);
  }
}
