#pragma once
// Reading an online answer text as its record. Every answer's root element
// is "QUENLOR"; a text that is absent, malformed or has another root gives
// no record, and the request takes its failure path.
#include <optional>
#include <string>

#include "app/records/RecordDocument.h"

template <class T>
std::optional<T> ReadAnswer(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return ParseAnswer<T>(*text);
}

// An answer known only to be well-formed under "QUENLOR"; receivers that
// take several answer kinds map it into theirs.
struct OnlineAnswer {
  std::string xml;
};
std::optional<OnlineAnswer> ReadOnlineAnswer(const std::optional<std::string>& text);
