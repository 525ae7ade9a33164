#pragma once
// The one reader of decimal number text in the game and the engine: stored
// values, record fields and tick texts all go through it.
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// A number written out in full: an optional minus sign and digits (and, for
// floating types, a fraction or exponent), nothing before or after. No "+",
// no spaces, no empty text; out of range is no number.
template <class N>
std::optional<N> ParseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  N v{};
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc{} || p != end) return std::nullopt;
  return v;
}

// The shortest text that reads back as the same value.
template <class N>
std::string FormatNumber(N v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

// a + b, held at the type's limits instead of overflowing.
template <class N>
N SatAdd(N a, N b) {
  N out{};
  if (!__builtin_add_overflow(a, b, &out)) return out;
  return b > 0 ? std::numeric_limits<N>::max() : std::numeric_limits<N>::min();
}

}  // namespace engine
