#pragma once
// How record texts are read as values. Every field of a record is text; each
// reader says which of these it uses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Numbers.h"

namespace RecordValue {

// Decimal integer text: an optional minus sign and digits, nothing else.
template <class N = int>
std::optional<N> ParseNumber(std::string_view text) {
  return engine::ParseNumber<N>(text);
}

// Logs a value no reader can convert, once per text; the data is at fault.
void ReportBadNumber(std::string_view text);

}  // namespace RecordValue

// Strict number: nullopt when absent or not a number.
template <class N = int>
std::optional<N> ParseStrict(const std::optional<std::string>& v) {
  if (!v) return std::nullopt;
  return RecordValue::ParseNumber<N>(*v);
}

// Lenient number: absent reads 0. Text that is not a number also reads 0 and
// is logged once, so bad data never stops the game.
template <class N = int>
N ParseLenient(const std::optional<std::string>& v) {
  if (!v) return 0;
  if (auto n = RecordValue::ParseNumber<N>(*v)) return *n;
  RecordValue::ReportBadNumber(*v);
  return 0;
}

// Tolerant number: the fallback when absent or not a number.
template <class N = int>
N ParseTolerant(const std::optional<std::string>& v, N fallback) {
  return ParseStrict<N>(v).value_or(fallback);
}

// True/false words: only the exact text "false" is false (absent is true).
inline bool IsTrueWord(const std::optional<std::string>& v) { return !(v && *v == "false"); }

// One/zero flags: only the exact text "1" is set.
inline bool IsOneFlag(const std::optional<std::string>& v) { return v && *v == "1"; }
