/*
 * Converts between tick counts, calendar fields, text and the system clock's time points. Parse
 * sees to the shape of the text and leaves the ranges to FromParts, which also rejects dates that
 * don't exist. The chrono conversions count from 1970, so they shift by kUnixEpochTicks. For years
 * 1 to 9999, Parse reads what ToIso prints back to the same tick.
 */
#include "app/prefs/WX_DateTime.h"

#include <cstdio>

#include "platform/base/Numbers.h"
#include "platform/core/time/Clock.h"

namespace {
constexpr std::int64_t kTicksPerMinute = 60 * WX_DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;

// Reads exactly `digits` decimal digits at `pos`.
std::optional<int> Digits(std::string_view s, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits) {
  std::size_t n = 0;
  int v = 0;
  // Stops at maxDigits even if more digits follow; the caller then meets a digit where it wants a
  // separator, so "20245-01-01" fails. `pos` moves only on success.
  while (pos + n < s.size() && n < maxDigits && s[pos + n] >= '0' && s[pos + n] <= '9') {
    v = v * 10 + (s[pos + n] - '0');
    ++n;
  }
  if (n < minDigits) return std::nullopt;
  pos += n;
  return v;
}
}  // namespace

WX_DateTime WX_DateTime::UtcNow() { return FromTimePoint(engine::Clock::Now()); }

WX_DateTime WX_DateTime::FromTimePoint(std::chrono::system_clock::time_point t) {
  // Anything finer than 100 ns is cut off.
  return {kUnixEpochTicks + std::chrono::duration_cast<WX_TimeSpan>(t.time_since_epoch()).count()};
}

std::chrono::system_clock::time_point WX_DateTime::ToTimePoint() const {
  using namespace std::chrono;
  return system_clock::time_point(duration_cast<system_clock::duration>(WX_TimeSpan(Ticks - kUnixEpochTicks)));
}

void WX_DateTime::SetNowForTest(std::optional<WX_DateTime> now) {
  if (now) engine::Clock::StartAt(now->ToTimePoint());
  else engine::Clock::Reset();
}

std::optional<WX_DateTime> WX_DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                                  std::int64_t fractionTicks) {
  using namespace std::chrono;
  // year_month_day judges only the date, so the time of day is checked by hand; a leap second (60)
  // is refused.
  if (year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      fractionTicks < 0 || fractionTicks >= kTicksPerSecond)
    return std::nullopt;
  const year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                           std::chrono::day(static_cast<unsigned>(day))};
  // Turns away dates such as 2023-02-29.
  if (!ymd.ok()) return std::nullopt;
  const std::int64_t days = sys_days(ymd).time_since_epoch().count();  // since 1970
  return WX_DateTime{kUnixEpochTicks + days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                     second * kTicksPerSecond + fractionTicks};
}

// Accepts any 64-bit count, without the year limits of FromParts, so ToIso can meet times outside
// them.
std::optional<WX_DateTime> WX_DateTime::FromTickText(std::string_view text) {
  auto v = engine::ParseNumber<std::int64_t>(text);
  if (!v) return std::nullopt;
  return WX_DateTime{*v};
}

std::string WX_DateTime::ToIso() const {
  using namespace std::chrono;
  // Floor division so that the few out-of-range tick counts still print.
  std::int64_t rel = Ticks - kUnixEpochTicks;
  std::int64_t days = rel / kTicksPerDay;
  std::int64_t rest = rel % kTicksPerDay;
  // Division rounds toward zero, so times before 1970 can leave a negative rest. One tick before
  // 1970 gives days 0 and rest -1, corrected to day -1 and rest 863,999,999,999: the last tick of
  // 1969-12-31.
  if (rest < 0) {
    rest += kTicksPerDay;
    --days;
  }
  const year_month_day ymd{sys_days(std::chrono::days(days))};
  const int hour = static_cast<int>(rest / kTicksPerHour);
  const int minute = static_cast<int>(rest / kTicksPerMinute % 60);
  const int second = static_cast<int>(rest / kTicksPerSecond % 60);
  const std::int64_t fraction = rest % kTicksPerSecond;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hour, minute, second);
  std::string out = buf;
  // Half a second is 5,000,000 ticks, printed as ".5000000" and trimmed to ".5". As the fraction
  // isn't zero, trimming stops before the dot.
  if (fraction != 0) {
    std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
    std::string f = buf;
    while (f.back() == '0') f.pop_back();
    out += f;
  }
  return out;
}

std::optional<WX_DateTime> WX_DateTime::Parse(std::string_view s) {
  std::size_t pos = 0;
  auto year = Digits(s, pos, 4, 4);
  if (!year || pos >= s.size() || (s[pos] != '-' && s[pos] != '/')) return std::nullopt;
  const char sep = s[pos++];
  auto month = Digits(s, pos, 1, 2);
  // The second separator must match the first: "2024-01/05" is refused.
  if (!month || pos >= s.size() || s[pos++] != sep) return std::nullopt;
  auto day = Digits(s, pos, 1, 2);
  if (!day) return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
    ++pos;
    auto h = Digits(s, pos, 1, 2);
    if (!h || pos >= s.size() || s[pos++] != ':') return std::nullopt;
    auto m = Digits(s, pos, 2, 2);
    if (!m) return std::nullopt;
    hour = *h;
    minute = *m;
    if (pos < s.size() && s[pos] == ':') {
      ++pos;
      auto sec = Digits(s, pos, 2, 2);
      if (!sec) return std::nullopt;
      second = *sec;
      if (pos < s.size() && s[pos] == '.') {
        ++pos;
        std::size_t start = pos;
        // For ".25" the scale drops to 1,000,000 and then 100,000, giving 2,000,000 + 500,000 =
        // 2,500,000 ticks, a quarter second.
        std::int64_t scale = kTicksPerSecond;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
          scale /= 10;
          fraction += (s[pos] - '0') * scale;  // digits past the 7th add 0
          ++pos;
        }
        if (pos == start) return std::nullopt;
      }
    }
  }
  if (pos < s.size() && s[pos] == 'Z') ++pos;
  // Leftover text, such as an offset "+09:00", fails the whole parse rather than being ignored.
  if (pos != s.size()) return std::nullopt;
  return FromParts(*year, *month, *day, hour, minute, second, fraction);
}
