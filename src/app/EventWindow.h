#pragma once
// A window of the game clock that an event is open in: strictly after its
// start and strictly before its end, whole dates and times compared (never
// a day of the month alone). Every timed event of the game asks one.
#include <optional>
#include <string_view>

#include "app/prefs/WX_DateTime.h"

struct EventWindow {
  // Absent: open from the beginning of time.
  std::optional<WX_DateTime> start;
  std::optional<WX_DateTime> end;
  // A start or end text that did not parse: the window never opens.
  bool readable = true;

  // From the date-time texts of the game data (see WX_DateTime::Parse).
  static EventWindow FromTexts(std::string_view start, std::string_view end);
  // Open until `end`, as an end kept in ticks.
  static EventWindow Until(WX_DateTime end) { return {std::nullopt, end, true}; }
  // Never open.
  static EventWindow Closed() { return {std::nullopt, std::nullopt, false}; }

  bool IsOpen(WX_DateTime now) const;
  bool IsOpen() const { return IsOpen(WX_DateTime::UtcNow()); }
  // end - now (negative once it has passed); zero for an unreadable window.
  WX_TimeSpan Remaining(WX_DateTime now) const;
  WX_TimeSpan Remaining() const { return Remaining(WX_DateTime::UtcNow()); }
};
