// Stand-in reading of the cell codes until the board model's stage loader is
// linked here; keeps to the loader's rules for the codes our stages use.
#include "BoardView.h"
#include "app/records/RecordValue.h"

namespace stagebuild {
namespace {

int ColourOf(char c, int keep) {
  switch (c) {
    case '0': return 0;
    case '1': case '2': case '3': case '4': case '5': case '6': return c - '0';
    case 'c': return 98;
    case 'r': return 102;
    case 's': return 106;
    case 'o': return 99;
    case '-': return 100;
    case 'i': return 101;
    case 'm': return 103;
    case '7': return 104;
    case '8': return 105;
    case '(': return 107;
    case '@': return 108;
    case '$': return 109;
    case '%': return 110;
    default: return keep;
  }
}

}  // namespace

std::optional<BoardView> DecodeBoard(const WX_GAME& stage, std::string& error) {
  BoardView b;
  const std::string data = stage.board_data.value_or("");
  for (std::size_t k = 0; k < data.size() / 2 && k < kCells; ++k) {
    const std::string code = data.substr(2 * k, 2);
    int& t = b.type[k];
    int& c = b.colour[k];
    static const std::string prefixes = "0@$%619!2345 87(#";
    static const int prefixTypes[] = {2, 3, 4, 5, 37, 8, 9, 10, 11, 12, 32, 33, -1, 35, 38, 39, 29};
    const auto p = prefixes.find(code[0]);
    if (p != std::string::npos && prefixTypes[p] >= 0) {
      t = prefixTypes[p];
      c = ColourOf(code[1], c);
    } else if (code == "d0") {
      t = 16;
    } else if (code[0] == ')') {
      if (code[1] >= '0' && code[1] <= '7') {
        t = code[1] < '4' ? 41 : 42;
        c = 111 + (code[1] - '0') % 4;
      }
    } else {
      static const std::pair<const char*, int> whole[] = {
          {"XA", 0},  {"XB", 1},  {"TT", 6},  {"TD", 7},  {"c0", 13}, {"r0", 14}, {"s0", 15},
          {"e0", 17}, {"f0", 18}, {"g0", 19}, {"h0", 20}, {"i0", 21}, {"j0", 22}, {"T2", 23},
          {"T3", 24}, {"T4", 25}, {"k0", 26}, {"l0", 27}, {"m0", 28}, {"n0", 30}, {"o0", 31},
          {"p0", 34}, {"q0", 36}};
      bool found = false;
      for (const auto& [w, type] : whole)
        if (code == w) {
          t = type;
          c = 100;
          found = true;
        }
      if (!found && code == "^0") {
        t = 43;
        c = ColourOf(code[1], c);
      }
    }
    if (code == "1^") t = 44;
    if (code == "9^") t = 45;
    if (code == "!^") t = 46;
  }
  const std::string bg = stage.boardbg_data.value_or("");
  for (std::size_t k = 0; k < bg.size() / 2 && k < kCells; ++k) {
    const char a = bg[2 * k], d = bg[2 * k + 1];
    b.warpId[k] = -1;
    if (a == '4' || a == '5') {
      b.under[k] = a == '4' ? Under::WARP_IN : Under::WARP_OUT;
      b.warpId[k] = d - '0';
    }
  }
  const auto pool = RecordValue::ParseNumber(stage.block_pool.value_or(""));
  if (!pool) {
    error = "colour pool is not a number";
    return std::nullopt;
  }
  for (int i = 0; i < 10; ++i)
    if (*pool >= 0 && (*pool >> i & 1)) b.pool[b.poolSize++] = i + 1;
  b.hasPossibleLine = true;
  return b;
}

}  // namespace stagebuild
