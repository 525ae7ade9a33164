/*
 * Pins the conversions of the date type: calendar parts to ticks counted from 0001-01-01, ticks to
 * decimal text and back, and ISO or looser event text to dates. Bad input comes back as an empty
 * optional, which is why results are asserted or compared before use.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/prefs/WX_DateTime.h"

TEST(WX_DateTime, TickTextsAroundDayBoundaries) {
  // A tick is 100 ns, so a day is 86,400 x 10,000,000 = 864,000,000,000 ticks, the second row. The
  // 1969 row lies one second, 10,000,000 ticks, below the 1970 row.
  struct Case {
    int y, mo, d, h, mi, s;
    long long ticks;
  } cases[] = {
      {1, 1, 1, 0, 0, 0, 0},
      {1, 1, 2, 0, 0, 0, 864'000'000'000},
      {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
      {1969, 12, 31, 23, 59, 59, 621'355'967'990'000'000},
      {2000, 2, 29, 0, 0, 0, 630'873'792'000'000'000},
      {2000, 3, 1, 0, 0, 0, 630'874'656'000'000'000},
      {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ticks);
    auto t = WX_DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Ticks, c.ticks);
    EXPECT_EQ(WX_DateTime::FromTickText(t->ToTickText()), t);
  }
  // Midnight minus one tick is the previous day.
  WX_DateTime last{630'874'656'000'000'000 - 1};
  EXPECT_EQ(last.ToIso(), "2000-02-29T23:59:59.9999999");
}

TEST(WX_DateTime, RejectsBadTextAndDates) {
  // The last text has twenty digits and does not fit in 64 bits.
  for (const char* bad : {"", "12a", "+5", " 5", "99999999999999999999"})
    EXPECT_FALSE(WX_DateTime::FromTickText(bad)) << bad;
  EXPECT_EQ(WX_DateTime::FromTickText("-5")->Ticks, -5);
  EXPECT_FALSE(WX_DateTime::FromParts(2023, 2, 29));
  EXPECT_FALSE(WX_DateTime::FromParts(0, 1, 1));
  EXPECT_FALSE(WX_DateTime::FromParts(2023, 1, 1, 24));
}

TEST(WX_DateTime, IsoAndEventTextForms) {
  EXPECT_EQ(WX_DateTime::MinValue().ToIso(), "0001-01-01T00:00:00");
  // The last argument counts ticks within the second: 5,000,000 of 10,000,000 prints as .5,
  // without trailing zeros.
  const auto t = *WX_DateTime::FromParts(2024, 7, 5, 9, 3, 1, 5'000'000);
  EXPECT_EQ(t.ToIso(), "2024-07-05T09:03:01.5");
  EXPECT_EQ(WX_DateTime::Parse(t.ToIso()), t);

  // Either separator is accepted, but not both in one date; a closing Z is allowed and shifts
  // nothing.
  struct Case {
    const char* text;
    std::optional<WX_DateTime> value;
  } cases[] = {
      {"2024-07-05", WX_DateTime::FromParts(2024, 7, 5)},
      {"2024/7/5 9:03", WX_DateTime::FromParts(2024, 7, 5, 9, 3)},
      {"2024-07-05 09:03:01", WX_DateTime::FromParts(2024, 7, 5, 9, 3, 1)},
      {"2024-07-05T09:03:01Z", WX_DateTime::FromParts(2024, 7, 5, 9, 3, 1)},
      {"0001-01-01T00:00:00", WX_DateTime::MinValue()},
      {"", std::nullopt},
      {"2024-07", std::nullopt},
      {"2024-07/05", std::nullopt},
      {"2024-02-30", std::nullopt},
      {"2024-07-05 25:00", std::nullopt},
      {"2024-07-05 09:03 pm", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(WX_DateTime::Parse(c.text), c.value) << c.text;
}
