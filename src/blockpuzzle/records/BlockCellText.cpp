/*
 * Translates cell tokens to colour and type codes and back through one table keyed by the token's
 * first character.
 */
#include "blockpuzzle/records/BlockCellText.h"

#include <map>
#include <utility>

namespace blockpuzzle {

namespace {
// Each entry is colour, then type. No colour occurs twice, so the search by colour in
// BlockColorToken has one answer.
const std::map<char, std::pair<int, int>>& Kinds() {
  static const std::map<char, std::pair<int, int>> kinds = {
      {'.', {-1, -1}}, {'B', {1, 1}}, {'G', {2, 1}}, {'R', {3, 1}}, {'Y', {4, 1}}, {'P', {16, 1}}, {'S', {17, 1}},
      {'?', {18, 1}},  {'X', {5, 2}}, {'I', {6, 4}}, {'U', {7, 3}}, {'T', {8, 5}}, {'O', {9, 6}},  {'M', {11, 8}},
      {'Q', {12, 1}}};
  return kinds;
}
}  // namespace

// "Br" gives colour 1 with the Ripped type. The outputs may be written even when the result is
// false: "Xr" leaves 5 and 2 behind.
bool BlockCellCodes(const std::string& token, int& colour, int& type) {
  if (token.empty() || token.size() > 2) return false;
  auto it = Kinds().find(token[0]);
  if (it == Kinds().end()) return false;
  colour = it->second.first;
  type = it->second.second;
  if (token.size() == 1) return true;
  // Covers go on blocks that could be in a group.
  if (type != 1 || colour == static_cast<int>(DefType::BlockColor::ZR_Random)) return false;
  if (token[1] == 'r') type = static_cast<int>(DefType::BlockType::Ripped);
  else if (token[1] == 's') type = static_cast<int>(DefType::BlockType::Pollution);
  else return false;
  return true;
}

std::string BlockColorToken(DefType::BlockColor color) {
  for (const auto& [token, codes] : Kinds())
    if (codes.first == static_cast<int>(color)) return std::string(1, token);
  return "*";
}

void BlockRowsToLists(const std::vector<std::vector<std::string>>& rows, std::vector<std::string>& colors,
                      std::vector<std::string>& types) {
  colors.clear();
  types.clear();
  for (const auto& row : rows)
    for (const auto& token : row) {
      // The result is ignored on purpose of position: an unknown character adds 0 to both lists,
      // so every cell keeps its index.
      int c = 0, t = 0;
      BlockCellCodes(token, c, t);
      colors.push_back(std::to_string(c));
      types.push_back(std::to_string(t));
    }
}

}  // namespace blockpuzzle
