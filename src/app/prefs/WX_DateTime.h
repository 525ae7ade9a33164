#pragma once
// Date-times as the preferences keep them: a signed 64-bit count of 100-ns
// ticks since midnight, 1 January of the year 1, with no time zone. "Now" is
// the UTC clock, replaceable in tests.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using WX_TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct WX_DateTime {
  std::int64_t Ticks = 0;

  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // Ticks from the year 1 to 1970-01-01.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  static constexpr WX_DateTime MinValue() { return {0}; }
  // The game clock's time (see engine::Clock).
  static WX_DateTime UtcNow();
  static WX_DateTime FromTimePoint(std::chrono::system_clock::time_point t);
  std::chrono::system_clock::time_point ToTimePoint() const;
  // Tests: a fixed "now"; nullopt goes back to the clock.
  static void SetNowForTest(std::optional<WX_DateTime> now);
  static void Reset() { SetNowForTest(std::nullopt); }

  // Absent outside 0001-01-01 .. 9999-12-31 or for an invalid date.
  static std::optional<WX_DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0, std::int64_t fractionTicks = 0);

  // The tick text: decimal, and back (strict; absent for anything else).
  std::string ToTickText() const { return std::to_string(Ticks); }
  static std::optional<WX_DateTime> FromTickText(std::string_view text);

  // "YYYY-MM-DDTHH:MM:SS" with ".fffffff" (trailing zeros dropped) when the
  // time has a fraction: the JSON form of the balances.
  std::string ToIso() const;
  // Date, optionally followed by " " or "T" and HH:MM[:SS[.f...]]; "-" or "/"
  // between the date parts; a trailing "Z" is accepted and ignored (the
  // values are plain clock values).
  static std::optional<WX_DateTime> Parse(std::string_view text);

  WX_DateTime operator+(WX_TimeSpan d) const { return {Ticks + d.count()}; }
  WX_TimeSpan operator-(WX_DateTime o) const { return WX_TimeSpan(Ticks - o.Ticks); }
  auto operator<=>(const WX_DateTime&) const = default;
};
