/*
 * Turns the text fields of a stage record into a playable board and its settings.
 * DistributeNetworkDatas finds the record by level number, and SetMapData then reads two-character
 * codes row by row: pieces go to D::JubbetTile, warp marks to D::ExternalTile. Results are shared
 * through the static tables and counters of WX_GamePlayDatas, while goals and star values come
 * back in the returned settings. The map must be decoded before the rotator check and the time
 * piece count, since both read the tiles. No record, or a rotator on the edge, gives no settings.
 */
#include "board/WX_NetworkDataChecker.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/records/RecordValue.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_RotatorManager.h"
#include "platform/base/Log.h"

using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using D = WX_GamePlayDatas;

namespace {

// A missing field reads as empty text, which then yields zero codes instead of needing a check at
// each use.
std::string_view TextOf(const RecordText& t) { return t ? std::string_view(*t) : std::string_view(); }

int CodeCount(std::string_view cells) {
  // Integer division drops an odd last character, so 5 characters give 2 codes; longer text is cut
  // at kMaxCodes.
  return std::min(static_cast<int>(cells.size() / 2), WX_NetworkDataChecker::kMaxCodes);
}

// A code shorter than the prefix simply compares unequal. A one-character prefix accepts any
// second character, which leaves that one free to carry a colour or direction.
bool Begins(std::string_view code, std::string_view prefix) { return code.substr(0, prefix.size()) == prefix; }

struct Beginning {
  std::string_view prefix;
  JT type;
};

// Tested in this order; the first that matches decides.
constexpr std::array<Beginning, 15> kBeginnings{{
    {WX_DefType::JUBBET_TYPE_NORMAL_MAGIC_PORT, JT::NORMAL_MAGIC_PORT},
    {WX_DefType::JUBBET_TYPE_TIMEJUBBET, JT::TIME_NORMAL},
    {WX_DefType::JUBBET_TYPE_TARGET_BG_1, JT::TARGET_BG_1},
    {WX_DefType::JUBBET_TYPE_TARGET_BG_2, JT::TARGET_BG_2},
    {WX_DefType::JUBBET_TYPE_TARGET_BG_3, JT::TARGET_BG_3},
    {WX_DefType::JUBBET_TYPE_ICE, JT::ICE},
    {WX_DefType::JUBBET_TYPE_CHAMELEON, JT::CHAMELEON},
    {WX_DefType::JUBBET_TYPE_WARP_IN, JT::WARP_IN},
    {WX_DefType::JUBBET_TYPE_WARP_OUT, JT::WARP_OUT},
    {WX_DefType::JUBBET_TYPE_SPIDER_WEB, JT::SPIDER_WEB},
    {WX_DefType::JUBBET_TYPE_SNOWICE, JT::SNOWICE},
    {WX_DefType::JUBBET_TYPE_BUTTERFLY, JT::BUTTERFLY},
    {WX_DefType::JUBBET_TYPE_HALFCHEESE, JT::HALFCHEESE},
    {WX_DefType::JUBBET_TYPE_SNOW_BOMB, JT::SNOW_BOMB},
    {WX_DefType::JUBBET_TYPE_CANNON, JT::CANNON_3},
}};

// The counter points at the board-wide count to raise for each such cell, or is null when none is
// kept.
struct WholeCode {
  std::string_view code;
  JT type;
  int* counter;
};

// Obstacles without a colour; compared after no beginning matched.
const std::array<WholeCode, 24> kWholeCodes{{
    {WX_DefType::JUBBET_EMPTY_1, JT::EMPTY_1, nullptr},
    {WX_DefType::JUBBET_EMPTY_2, JT::EMPTY_2, nullptr},
    {WX_DefType::JUBBET_TYPE_TARGET, JT::TARGET, nullptr},
    {WX_DefType::JUBBET_TYPE_BRING, JT::BRING, &D::BringDownCount},
    {WX_DefType::JUBBET_TYPE_MOLD_1, JT::MOLD_1, nullptr},
    {WX_DefType::JUBBET_TYPE_MOLD_2, JT::MOLD_2, nullptr},
    {WX_DefType::JUBBET_TYPE_MOLD_3, JT::MOLD_3, nullptr},
    {WX_DefType::JUBBET_TYPE_SNOW_MAN, JT::SNOW_MAN, nullptr},
    {WX_DefType::JUBBET_TYPE_TIME_BOMB, JT::TIME_BOMB, &D::TimeBombJubbetCount},
    {WX_DefType::JUBBET_TYPE_TOUCH_BOMB, JT::TOUCH_BOMB, nullptr},
    {WX_DefType::JUBBET_TYPE_ROTATOR, JT::ROTATOR, &D::RotatorJubbetCount},
    {WX_DefType::JUBBET_TYPE_BACTERIA, JT::BACTERIA, &D::BacteriaJubbetCount},
    {WX_DefType::JUBBET_TYPE_BACTERIADISH, JT::BACTERIADISH, &D::BacteriaFactoryJubbetCount},
    {WX_DefType::JUBBET_TYPE_TARGET_SHIELD_1, JT::TARGET_SHIELD_1, nullptr},
    {WX_DefType::JUBBET_TYPE_TARGET_SHIELD_2, JT::TARGET_SHIELD_2, nullptr},
    {WX_DefType::JUBBET_TYPE_TARGET_SHIELD_3, JT::TARGET_SHIELD_3, nullptr},
    {WX_DefType::JUBBET_TYPE_RAINBOW, JT::RAINBOW, nullptr},
    {WX_DefType::JUBBET_TYPE_CANDYDISH, JT::CANDYDISH, nullptr},
    {WX_DefType::JUBBET_TYPE_CHEESE, JT::CHEESE, nullptr},
    {WX_DefType::JUBBET_TYPE_INK, JT::INK, nullptr},
    {WX_DefType::JUBBET_TYPE_SNOW, JT::SNOW, nullptr},
    {WX_DefType::JUBBET_TYPE_NINJA, JT::NINJA, &D::NinjaJubbetCount},
    {WX_DefType::JUBBET_TYPE_GHOST, JT::GHOST, &D::GhostCount},
    {WX_DefType::JUBBET_TYPE_SPIDER, JT::SPIDER, nullptr},
}};

// An unknown character gives no value, which is different from '-': that one gives the colour
// NONE, while no value leaves the cell's colour as it was.
std::optional<JC> ColorOfCharacter(char c) {
  switch (c) {
    case '0': return JC::RANDOM;
    case '1': return JC::RED;
    case '2': return JC::YELLOW;
    case '3': return JC::ORANGE;
    case '4': return JC::GREEN;
    case '5': return JC::PURPLE;
    case '6': return JC::BLUE;
    case 'c': return JC::MOLD_1;
    case 'r': return JC::MOLD_2;
    case 's': return JC::MOLD_3;
    case 'o': return JC::SNOW;
    case '-': return JC::NONE;
    case 'i': return JC::BACTERIA;
    case 'm': return JC::CHEESE;
    case '7': return JC::SNOWICE;
    case '8': return JC::SPIDER_WEB_JUBBET;
    case '(': return JC::BUTTERFLY;
    case '@': return JC::NORMAL_MAGIC;
    case '$': return JC::NORMAL_MAGIC_LAND;
    case '%': return JC::NORMAL_MAGIC_PORT;
    default: return std::nullopt;
  }
}

void SetCannon(WX_Data_Jubbet& cell, char direction) {
  // Any other character leaves the cell untouched, so it keeps the type and colour it already had.
  if (direction < '0' || direction > '7') return;
  static constexpr std::array<JC, 4> kFacing{JC::CANON_UP, JC::CANON_RIGHT, JC::CANON_DOWN, JC::CANON_LEFT};
  const int d = direction - '0';
  // Digits 0 to 3 give CANNON_3 and 4 to 7 give CANNON_2, both in the order up, right, down, left.
  // For '6', 6 is not below 4, so the type is CANNON_2, and 6 % 4 = 2 picks CANON_DOWN. The facing
  // is kept in the colour field.
  cell.SetJubbetType(d < 4 ? JT::CANNON_3 : JT::CANNON_2);
  cell.JubbetColor = kFacing[static_cast<std::size_t>(d % 4)];
}

// Applies the rules one after another, and a later match overwrites an earlier one, so their order
// matters. The code must have two characters, because the second is read without a check.
void DecodeCell(std::string_view code, int x, int y) {
  WX_Data_Jubbet& cell = D::JubbetTile[x][y];
  cell.PosX = x;
  cell.PosY = y;
  cell.JubbetLevel = 1;

  auto typed = [&](JT type) {
    cell.SetJubbetType(type);
    WX_NetworkDataChecker::SetJubbetColor(code, x, y);
  };
  // These three tests are not exclusive: when several prefixes fit, the last one that fits decides
  // the type.
  if (Begins(code, WX_DefType::JUBBET_TYPE_NORMAL)) typed(JT::NORMAL);
  if (Begins(code, WX_DefType::JUBBET_TYPE_NORMAL_MAGIC)) typed(JT::NORMAL_MAGIC);
  if (Begins(code, WX_DefType::JUBBET_TYPE_NORMAL_MAGIC_LAND)) typed(JT::NORMAL_MAGIC_LAND);

  bool begun = false;
  for (const Beginning& b : kBeginnings) {
    if (!Begins(code, b.prefix)) continue;
    begun = true;
    // This entry covers both cannon types; SetCannon picks between them from the second character.
    if (b.type == JT::CANNON_3) {
      SetCannon(cell, code[1]);
    } else {
      if (b.type == JT::WARP_IN || b.type == JT::WARP_OUT)
        spdlog::warn("stage {}: cell ({}, {}) has the code \"{}\", a warp mark on the piece layer: the piece there "
                     "is never shown and never moves (warps belong in the background codes)",
                     D::GameStageNum, x, y, code);
      if (b.type == JT::CHAMELEON) ++D::ChameleonJubbetCount;
      if (b.type == JT::BUTTERFLY) ++D::ButterFlyCount;
      if (b.type == JT::SNOW_BOMB) D::IsSnowBombStage = true;
      typed(b.type);
    }
    break;
  }

  // Whole codes are tried only when no beginning matched, so a code caught by the table above
  // never reaches this one, even if it is listed here.
  if (!begun) {
    for (const WholeCode& w : kWholeCodes) {
      if (code != w.code) continue;
      if (w.counter) ++*w.counter;
      // The spider is the one whole code whose second character is also read as a colour; the
      // others get NONE.
      if (w.type == JT::SPIDER) {
        typed(JT::SPIDER);
      } else {
        cell.SetJubbetType(w.type);
        cell.JubbetColor = JC::NONE;
      }
      break;
    }
  }

  // A spider on chocolate went through the chocolate rule first.
  if (code == WX_DefType::JUBBET_TYPE_BG1_SPIDER) typed(JT::TARGET_BG_1_SPIDER);
  if (code == WX_DefType::JUBBET_TYPE_BG2_SPIDER) typed(JT::TARGET_BG_2_SPIDER);
  if (code == WX_DefType::JUBBET_TYPE_BG3_SPIDER) typed(JT::TARGET_BG_3_SPIDER);
}

}  // namespace

// Returns a pointer into the shared game data, valid only as long as that tree is neither replaced
// nor changed. Levels are compared as text, so a record with level "07" is not found for stage 7.
// If two records share a level, the first one wins.
const WX_GAME* WX_NetworkDataChecker::FindStageRecord(int stageNum) {
  const auto& tree = D::GAMEINFOs;
  if (!tree || !tree->GAMEINFO || !tree->GAMEINFO->GAMEs) return nullptr;
  const std::string level = std::to_string(stageNum);
  for (const WX_GAME& game : *tree->GAMEINFO->GAMEs)
    if (game.game_level && *game.game_level == level) return &game;
  return nullptr;
}

// Without a record the function returns before any tile is touched. The rotator check comes after
// decoding, so a stage refused there has already replaced the previous board and counters.
std::optional<WX_StageSettings> WX_NetworkDataChecker::DistributeNetworkDatas() {
  const WX_GAME* record = FindStageRecord(D::GameStageNum);
  if (!record) {
    // Playing on with the last stage's board would look like a wrong stage.
    spdlog::error("stage {}: no stage record in the game data; the stage does not start", D::GameStageNum);
    return std::nullopt;
  }
  const WX_GAME& data = *record;
  SetMapData(data);
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y)
      if (D::JubbetTile[x][y].JubbetType() == JT::ROTATOR && WX_RotatorManager::StandsOnEdge(x, y)) {
        // Its ring would reach off the board: the stage cannot be what its
        // maker meant.
        spdlog::error("stage {}: rotator at ({}, {}) stands on the board's edge; the stage does not start",
                      D::GameStageNum, x, y);
        return std::nullopt;
      }

  WX_StageSettings s;
  s.moves = ParseLenient(data.moves);
  // The score needed to clear the stage is the same field as the first star's score.
  s.ClearScore = ParseLenient(data.star_point_1);
  D::Is_Success_ClearTypeSCORE = 2;
  // A mission text that matches none of the three leaves the mission and its target at the
  // defaults of the settings type; the score marker above is set whatever the mission is.
  const std::string_view mission = TextOf(data.mission);
  if (mission == WX_DefType::CLEAR_TYPE_TGTBRK) {
    s.mission = WX_StageSettings::Mission::TargetBreak;
    s.MissionTarget = ParseLenient(data.target_break_blocks);
    D::Is_Success_ClearTypeTGTBRK = 2;
  } else if (mission == WX_DefType::CLEAR_TYPE_QUOTA) {
    s.mission = WX_StageSettings::Mission::Quota;
    s.MissionTarget = ParseLenient(data.target_tile_blocks);
    D::Is_Success_ClearTypeQUOTA = 2;
  } else if (mission == WX_DefType::CLEAR_TYPE_TGTDRP) {
    s.mission = WX_StageSettings::Mission::TargetBring;
    s.MissionTarget = ParseLenient(data.target_drop_blocks);
    D::Is_Success_ClearTypeTGTDRP = 2;
  }
  s.star_point_1 = ParseLenient(data.star_point_1);
  s.star_point_2 = ParseLenient(data.star_point_2);
  s.star_point_3 = ParseLenient(data.star_point_3);
  s.star_reward_1 = ParseLenient(data.star_reward_1);
  s.star_reward_2 = ParseLenient(data.star_reward_2);
  s.star_reward_3 = ParseLenient(data.star_reward_3);

  D::TimeJubbet_Limit_ScoreCount = ParseLenient(data.bomb_limit_count);
  // The running count starts at the limit itself.
  D::TimeJubbet_Current_ScoreCount = D::TimeJubbet_Limit_ScoreCount;
  // Counted from the decoded tiles rather than during decoding, so SetMapData has to come first.
  D::TimeJubbet_Current_JubbetCount = CheckTimeJubbetCount();
  AddAvailableJubbet(data);
  SetMAGIC_JUBBET_LEVEL();
  return s;
}

void WX_NetworkDataChecker::SetMapData(const WX_GAME& data) {
  // The grid is always 7 by 9, whatever size the record names.
  D::Board_Width = ParseLenient(data.board_width);
  D::Board_Height = ParseLenient(data.board_height);
  // Comes before decoding, so cells beyond the end of a short record stay in their initial state
  // instead of showing the previous stage.
  D::InitTiles();

  // Decoding only adds to these counters, so without the reset a stage would start with the
  // previous one's totals, and the turn could run phases for creatures that are not there.
  D::ChameleonJubbetCount = 0;
  D::RotatorJubbetCount = 0;
  D::BacteriaJubbetCount = 0;
  D::TimeBombJubbetCount = 0;
  D::BringDownCount = 0;
  D::GhostCount = 0;
  D::ButterFlyCount = 0;
  D::BacteriaFactoryJubbetCount = 0;
  D::NinjaJubbetCount = 0;
  // A stage without snowmen after one with them runs no snowman phase.
  D::IsSnowBombStage = false;

  const std::string_view cells = TextOf(data.board_data);
  const int count = CodeCount(cells);
  // The codes run row by row, seven to a row. Code 16 starts at character 32 and lands in column
  // 16 % 7 = 2, row 16 / 7 = 2.
  for (int k = 0; k < count; ++k) DecodeCell(cells.substr(static_cast<std::size_t>(2 * k), 2), k % 7, k / 7);

  CheckBoarderBG(data);
}

// Besides the colour, this raises the bacteria or butterfly count when the character stands for
// one of those, so calling it twice for the same cell would count it twice. The position must be
// on the board, as it is not checked.
void WX_NetworkDataChecker::SetJubbetColor(std::string_view mapData, int posX, int posY) {
  if (mapData.size() < 2) return;
  const std::optional<JC> color = ColorOfCharacter(mapData[1]);
  if (!color) return;
  D::JubbetTile[posX][posY].JubbetColor = *color;
  if (*color == JC::BACTERIA) ++D::BacteriaJubbetCount;
  if (*color == JC::BUTTERFLY) ++D::ButterFlyCount;
}

void WX_NetworkDataChecker::CheckBoarderBG(const WX_GAME& data) {
  D::IsWarpHole = false;
  // One entry for each digit id from 0 to 9, which is why the id is checked to be a digit before
  // it is used as an index.
  std::array<bool, 10> exitTaken{};
  const std::string_view cells = TextOf(data.boardbg_data);
  const int count = CodeCount(cells);
  for (int k = 0; k < count; ++k) {
    const std::string_view code = cells.substr(static_cast<std::size_t>(2 * k), 2);
    const int x = k % 7;
    const int y = k / 7;
    WX_Data_Jubbet& cell = D::ExternalTile[x][y];
    // The mark is cleared before any test, so each code skipped below leaves its cell without a
    // warp.
    cell.Jubbet_BG_Type = WX_DefType::JUBBET_BG_TYPE::NONE;
    cell.Warp_ID = -1;
    const bool in = Begins(code, WX_DefType::JUBBETBG_TYPE_WARP_IN);
    const bool out = Begins(code, WX_DefType::JUBBETBG_TYPE_WARP_OUT);
    if (!in && !out) continue;
    if (code[1] < '0' || code[1] > '9') {
      spdlog::warn("stage {}: warp mark \"{}\" at ({}, {}) has no digit id; cell left without a mark",
                   D::GameStageNum, code, x, y);
      continue;
    }
    const int id = code[1] - '0';
    if (out) {
      // A warp moves its piece to one exit; a second exit would receive an
      // empty record, so only the first one counts.
      if (exitTaken[static_cast<std::size_t>(id)]) {
        spdlog::warn("stage {}: warp {} has a second exit at ({}, {}); that exit is ignored", D::GameStageNum, id,
                     x, y);
        continue;
      }
      // Recorded only for exits; several entrances may share an id and lead to the same exit.
      exitTaken[static_cast<std::size_t>(id)] = true;
    }
    cell.Jubbet_BG_Type = in ? WX_DefType::JUBBET_BG_TYPE::WARP_IN : WX_DefType::JUBBET_BG_TYPE::WARP_OUT;
    cell.Warp_ID = id;
    // One accepted mark is enough to switch on the warp steps of the turn, even if it has no
    // partner.
    D::IsWarpHole = true;
  }
}

void WX_NetworkDataChecker::AddAvailableJubbet(const WX_GAME& data) {
  auto& pool = D::RandomColorTable;
  pool.clear();
  const int mask = ParseLenient(data.block_pool);
  // A zero or negative mask selects nothing and leads to the fallback below.
  if (mask > 0) {
    for (int i = 0; i < 10; ++i) {
      if (!(mask & (1 << i))) continue;
      // Bit i stands for colour i + 1, as colour 0 is not a pool colour. A mask of 37 is 32 + 4 +
      // 1, so bits 0, 2 and 5 give colours 1, 3 and 6.
      const int color = i + 1;
      // Colours past BLACK have no look and can never be matched.
      if (color > static_cast<int>(JC::BLACK)) {
        spdlog::warn("stage {}: colour pool bit {} names colour {}, which has no look; left out", D::GameStageNum,
                     i, color);
        continue;
      }
      pool.push_back(static_cast<JC>(color));
    }
  }
  // Ensures the pool is never left empty, also when each bit that was set named a colour without a
  // look.
  if (pool.empty()) {
    spdlog::warn("stage {}: colour pool \"{}\" gives no colour; using the six normal colours", D::GameStageNum,
                 TextOf(data.block_pool));
    for (int c = 1; c <= 6; ++c) pool.push_back(static_cast<JC>(c));
  }
}

void WX_NetworkDataChecker::SetMAGIC_JUBBET_LEVEL() {
  const auto& tree = D::GAMEINFOs;
  // If the options are missing, or none has this name, the level keeps the value it had before.
  if (!tree || !tree->GAMEOPTION || !tree->GAMEOPTION->OPTIONs) return;
  for (const WX_OPTION& o : *tree->GAMEOPTION->OPTIONs) {
    if (o.option && *o.option == "MAGIC_JUBBET_LEVEL") {
      D::MAGIC_JUBBET_LEVEL = ParseLenient(o.value);
      // The first option with this name decides; later duplicates are not read.
      return;
    }
  }
}

int WX_NetworkDataChecker::CheckTimeJubbetCount() {
  int n = 0;
  // Goes through the whole tile table, so the result reflects the final type of each cell after
  // all decoding rules have been applied.
  for (const auto& column : D::JubbetTile)
    for (const WX_Data_Jubbet& cell : column)
      if (cell.JubbetType() == JT::TIME_NORMAL) ++n;
  return n;
}
