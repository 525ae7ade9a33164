/*
 * Decodes and encodes UTF-8 one character at a time and builds the text helpers on that. Head and
 * the string form of Lower walk their input with Next, which moves at least one byte per call, so
 * those loops end even on broken text. PopBack instead scans backwards for a starting byte.
 */
#include "platform/base/Utf8.h"

namespace engine::utf8 {

// The caller must keep `at` below s.size(), since the first byte is read before any check.
char32_t Next(std::string_view s, std::size_t& at) {
  const auto b = static_cast<unsigned char>(s[at]);
  // Counts the continuation bytes that the lead byte promises: 0xC3 >> 5 is 6, so one follows. A
  // stray continuation byte gives -1.
  const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  // The last promised byte must lie inside the text: 0xC3 alone gives 0 + 1 >= 1 and reads as
  // broken. The added 1 lets a plain ASCII byte at the end pass.
  if (extra < 0 || at + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
    ++at;
    return kReplacement;
  }
  // Strips the length bits from the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
  // three following bytes.
  char32_t c = extra == 0 ? b : b & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    const auto n = static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    if ((n & 0xC0) != 0x80) {
      ++at;
      return kReplacement;
    }
    c = (c << 6) | (n & 0x3F);
  }
  at += static_cast<std::size_t>(extra) + 1;
  return c;
}

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Head(std::string_view s, std::size_t chars) {
  std::size_t at = 0;
  for (std::size_t n = 0; at < s.size() && n < chars; ++n) Next(s, at);
  return std::string(s.substr(0, at));
}

void PopBack(std::string& s) {
  if (s.empty()) return;
  std::size_t at = s.size() - 1;
  while (at > 0 && !StartsChar(s, at)) --at;
  s.erase(at);
}

char32_t Lower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0xC0) return c;
  // Latin-1: À to Þ, but not ×.
  if (c <= 0xDE) return c == 0xD7 ? c : c + 32;
  // Latin Extended-A: capitals and small letters take turns, with the odd
  // stretches where the small letter comes first.
  if (c == 0x130) return 'i';  // İ: its small form is the plain i
  if (c >= 0x100 && c <= 0x137) return c | 1;
  // In these stretches capitals are odd, so 0x139 becomes 0x13A; c | 1 would leave it unchanged.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1 ? c + 1 : c;
  if (c >= 0x14A && c <= 0x177) return c | 1;
  if (c == 0x178) return 0xFF;
  // Greek and Cyrillic capitals.
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
  if (c >= 0x386 && c <= 0x38F) {
    switch (c) {
      case 0x386: return 0x3AC;
      case 0x388: return 0x3AD;
      case 0x389: return 0x3AE;
      case 0x38A: return 0x3AF;
      case 0x38C: return 0x3CC;
      case 0x38E: return 0x3CD;
      case 0x38F: return 0x3CE;
      default: return c;
    }
  }
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

// The byte length can change: İ takes two bytes and becomes a one-byte i, while a broken byte
// becomes the three bytes of U+FFFD.
std::string Lower(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t at = 0; at < s.size();) Append(out, Lower(Next(s, at)));
  return out;
}

}  // namespace engine::utf8
