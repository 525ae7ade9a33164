/*
 * Measures bracket nesting in one pass without recursion, so the check itself cannot exhaust the
 * stack, and parses only text that passes.
 */
#include "platform/base/JsonDepth.h"

namespace engine {

bool JsonDepthWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;  // the escaped character, a quote among them
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        // With maxDepth 1, "[1]" passes and "[[1]]" stops at its second bracket.
        if (++depth > maxDepth) return false;
        break;
      case ']':
      case '}':
        // A stray closing bracket cannot push the depth below zero and so hide later nesting.
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return true;
}

nlohmann::json ParseJsonBounded(std::string_view text, int maxDepth) {
  if (!JsonDepthWithin(text, maxDepth)) return nlohmann::json(nlohmann::json::value_t::discarded);
  return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace engine
