#pragma once
// UTF-8 text as players type and names come: characters, not bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// The character at `at`, moving past it; a broken or cut-short sequence
// reads as one U+FFFD and moves one byte.
char32_t Next(std::string_view s, std::size_t& at);
void Append(std::string& out, char32_t c);

// Whether byte `at` starts a character (not a continuation byte).
inline bool StartsChar(std::string_view s, std::size_t at) {
  return (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80;
}
// At most `chars` characters from the front, never half of one.
std::string Head(std::string_view s, std::size_t chars);
// Without its last character.
void PopBack(std::string& s);

// Lower case for the scripts names come in (Latin with its accents, Greek,
// Cyrillic); other characters stay.
char32_t Lower(char32_t c);
std::string Lower(std::string_view s);

}  // namespace engine::utf8
