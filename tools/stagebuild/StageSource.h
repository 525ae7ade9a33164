#pragma once
// The readable stage sources: one text file per chapter, each stage a block
// of settings and two 7x9 grids drawn top row first, as a person reads them.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace stagebuild {

inline constexpr int kWidth = 7;
inline constexpr int kHeight = 9;
inline constexpr int kCells = kWidth * kHeight;

// Cell codes in record order: index x + 7y, y = 0 the bottom row.
using CellGrid = std::array<std::string, kCells>;

enum class Mission { Score, Candies, IceCream, Chocolate };

struct StageSource {
  std::string file;  // where it was read, for messages
  int line = 0;
  int number = 0;
  int moves = 0;
  Mission mission = Mission::Score;
  int target = 0;  // pieces the mission asks for; 0 for score stages
  std::array<int, 3> stars{};
  std::array<int, 3> rewards{};
  int pool = 0;        // colour bit mask, bit i = colour i + 1
  int bombLimit = 0;   // time-piece countdown
  CellGrid board;
  CellGrid background;
};

struct ChapterSource {
  std::string file;
  int number = 0;
  // Stars of this chapter that release the three keys of the gate after it.
  std::array<int, 3> keys{};
  std::vector<StageSource> stages;
};

struct ParseResult {
  std::vector<ChapterSource> chapters;
  std::vector<std::string> errors;  // "file:line: message"
};

// Reads one chapter text. Problems go to `errors`; a stage with a problem is
// left out so later checks only see complete stages.
ChapterSource ParseChapter(const std::string& text, const std::string& file, std::vector<std::string>& errors);

// Every chapterNN.txt of `dir`, in chapter order; also checks that stages run
// 1, 2, 3 ... with no gap and ten to a chapter.
ParseResult ParseSources(const std::filesystem::path& dir);

// Grid helpers: the record form is bottom row first.
int CellIndex(int x, int y);
std::string JoinCodes(const CellGrid& grid);

const char* MissionCode(Mission m);  // "1", "3", "5", "9"

}  // namespace stagebuild
