/*
 * Builds event windows from two texts and answers whether a moment lies inside.
 */
#include "app/EventWindow.h"

EventWindow EventWindow::FromTexts(std::string_view start, std::string_view end) {
  auto s = WX_DateTime::Parse(start);
  auto e = WX_DateTime::Parse(end);
  if (!s || !e) return Closed();
  return {s, e, true};
}

bool EventWindow::IsOpen(WX_DateTime now) const {
  if (!readable || !end) return false;
  return (!start || *start < now) && now < *end;
}

WX_TimeSpan EventWindow::Remaining(WX_DateTime now) const {
  if (!readable || !end) return WX_TimeSpan::zero();
  // The start plays no part, so a window not yet open also reports the time to its end.
  return *end - now;
}
