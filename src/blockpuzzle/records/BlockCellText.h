#pragma once
// The written form of block cells that our stage sources, tools and tests
// use, one token per cell:
//   .  empty          B G R Y P S  blue green red yellow pink sky
//   ?  random colour  X obstacle   I ice   U butter   T stone   O bomb
//   M  ingredient     Q sugar cube
// A colour may carry a cover: "Br" a ripped cover, "Bs" a sugar cover.
#include <string>
#include <vector>

#include "blockpuzzle/board/DefType.h"

namespace blockpuzzle {

// The colour and type codes of a token; false for an unknown one.
bool BlockCellCodes(const std::string& token, int& colour, int& type);
// The token of a colour alone ("B"; "." for empty, "*" for a colour that
// has none).
std::string BlockColorToken(DefType::BlockColor color);
// Rows of tokens, top row first, as the stage record's two "^" lists.
void BlockRowsToLists(const std::vector<std::vector<std::string>>& rows, std::vector<std::string>& colors,
                      std::vector<std::string>& types);

}  // namespace blockpuzzle
