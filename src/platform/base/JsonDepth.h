#pragma once
// JSON from outside the program (a player's settings.json, a server's
// answer) is checked for nesting before it is parsed: nlohmann's merge, copy,
// compare and dump recurse once per level, so a text nested some thousands
// deep overflows the stack long after the parse itself went well.
#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

// Deeper than anything the game writes or reads.
inline constexpr int kJsonMaxDepth = 64;

// True when no array or object in `text` lies more than `maxDepth` levels
// deep. Brackets inside strings do not count; the text need not be valid.
bool JsonDepthWithin(std::string_view text, int maxDepth = kJsonMaxDepth);

// `text` parsed without exceptions; discarded (`is_discarded()`) when it is
// not valid JSON or is nested deeper than `maxDepth`.
nlohmann::json ParseJsonBounded(std::string_view text, int maxDepth = kJsonMaxDepth);

}  // namespace engine
