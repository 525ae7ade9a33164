/*
 * Fills the static board from cell strings, or from rows written as the board looks. FromRows
 * turns both sets of rows into strings with CodesOfRows and passes them to FromCodes, which
 * decodes them and then applies the rules to each cell. The board outlives a test, so ResetAll has
 * to run between tests.
 */
#include "board/BoardFixture.h"

#include <sstream>
#include <stdexcept>

#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_NetworkDataChecker.h"
#include "platform/base/Random.h"

void BoardFixture::ResetAll() {
  WX_GamePlayDatas::Reset();
  engine::Random::Seed(1);
}

WX_GAME BoardFixture::Stage(std::string boardData, std::string boardbgData) {
  WX_GAME g;
  g.game_level = "1";
  g.board_width = "7";
  g.board_height = "9";
  g.board_data = std::move(boardData);
  g.boardbg_data = std::move(boardbgData);
  g.block_pool = "63";
  g.moves = "20";
  g.mission = "1";
  return g;
}

void BoardFixture::FromCodes(const std::string& boardData, const std::string& boardbgData) {
  WX_NetworkDataChecker::SetMapData(Stage(boardData, boardbgData));
  for (auto& column : WX_GamePlayDatas::JubbetTile)
    for (auto& cell : column) WX_GameJubbetSetter::ApplyRules(cell);
}

std::string BoardFixture::CodesOfRows(const std::vector<std::string>& rows, const std::string& filler) {
  if (rows.size() > 9) throw std::invalid_argument("a board has at most 9 rows");
  std::vector<std::vector<std::string>> bottomUp;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    std::istringstream in(*it);
    std::vector<std::string> row;
    for (std::string code; in >> code;) {
      if (code.size() != 2) throw std::invalid_argument("cell code \"" + code + "\" is not two characters");
      row.push_back(code);
    }
    if (row.size() != 7) throw std::invalid_argument("row \"" + *it + "\" does not have 7 codes");
    bottomUp.push_back(row);
  }
  std::string codes;
  // The string runs from the bottom row up, left to right within a row, and holds 7 x 9 codes, 126
  // characters with a two-character filler. One given row becomes the first 14 characters and the
  // filler takes the other 56 places.
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 7; ++x)
      codes += y < static_cast<int>(bottomUp.size()) ? bottomUp[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]
                                                      : filler;
  return codes;
}

void BoardFixture::FromRows(const std::vector<std::string>& rows, const std::vector<std::string>& bgRows) {
  // Without background rows an empty string is passed on, not a board full of "00".
  FromCodes(CodesOfRows(rows, "XA"), bgRows.empty() ? std::string() : CodesOfRows(bgRows, "00"));
}

WX_Data_Jubbet& BoardFixture::Cell(int x, int y) { return WX_GamePlayDatas::JubbetTile[x][y]; }
