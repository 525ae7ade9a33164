#pragma once
// The readable block stage sources: one text file per group of stages, each
// stage a few settings and its board drawn top row first, nine cells to a
// row, one token per cell (blockpuzzle/records/BlockCellText.h).
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "blockpuzzle/records/BlockRecords.h"

namespace blockbuild {

struct DropRow {
  std::string colour;  // a colour word ("blue") or "sugar"
  int weight = 0;
};

struct StageSource {
  std::string file;
  int line = 0;
  int number = 0;
  int moves = 0;
  // Goals; 0 is off.
  double score = 0;
  int ingredients = 0;
  int share = 0;
  int sugar = 0;
  std::array<int, 3> stars{};
  std::array<int, 3> rewards{};
  std::vector<DropRow> drops;
  bool drop = false;
  // Board rows top first, tokens as written.
  std::vector<std::vector<std::string>> rows;
};

struct ParseError {
  int stage = 0;  // the stage being read, 0 before the first
  std::string text;  // "file:line: message"
};

struct ParseResult {
  std::vector<StageSource> stages;
  std::vector<ParseError> errors;
};

ParseResult ParseText(const std::string& text, const std::string& file);
// Every .txt file of the folder, in name order.
ParseResult ParseSources(const std::filesystem::path& dir);

// The colour and type codes of a token; false for an unknown token.
bool TokenCodes(const std::string& token, int& colour, int& type);
// "1" for "blue" ... "12" for "sugar"; empty for an unknown word.
std::string ColourCode(const std::string& word);

// The stage record the game reads.
blockpuzzle::GAME MakeStageRecord(const StageSource& s);

}  // namespace blockbuild
