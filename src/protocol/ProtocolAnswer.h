#pragma once
// An online answer read far enough to know it is one: a well-formed document
// whose root is "QUENLOR". Receivers map it into their answer record.
#include <optional>
#include <string>

struct OnlineAnswer {
  std::string xml;
};

// nullopt for no text, malformed text or another root.
std::optional<OnlineAnswer> ReadOnlineAnswer(const std::optional<std::string>& text);
