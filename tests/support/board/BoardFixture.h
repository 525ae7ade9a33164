#pragma once
// Boards for tests in a few lines: from a stage's cell strings, or from rows
// of codes written as the board looks (top row first).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/records/StageRecords.h"
#include "board/WX_Data_Jubbet.h"

class BoardFixture {
 public:
  // Every board and stage field back to its first value, a fixed seed.
  static void ResetAll();

  // A stage record with these cell strings and a six-colour pool.
  static WX_GAME Stage(std::string boardData, std::string boardbgData = "");

  // Decodes the cell strings into the board and applies the movement and
  // touch rules to every cell, as the board build does.
  static void FromCodes(const std::string& boardData, const std::string& boardbgData = "");

  // Rows of seven codes separated by blanks, the top row first; the given
  // rows are the bottom ones and rows above them are "XA". Background rows
  // the same way ("00" for no mark).
  static void FromRows(const std::vector<std::string>& rows, const std::vector<std::string>& bgRows = {});
  static std::string CodesOfRows(const std::vector<std::string>& rows, const std::string& filler);

  static WX_Data_Jubbet& Cell(int x, int y);
};

// A test whose board state starts clean.
class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override { BoardFixture::ResetAll(); }
  void TearDown() override { BoardFixture::ResetAll(); }
};
