/*
 * Checks how a stage record turns into the static board: piece codes, warp marks, counters, the
 * colour pool and the mission settings. Board strings are cut into two-character codes that fill
 * the 7 by 9 grid from the bottom left, row by row. The decoding tests load strings through the
 * fixture and read the static tiles back, while the loading tests fill the shared record tree and
 * let the checker pick the record by stage number. Since all of this state is static, cases that
 * share a test reset or overwrite what the previous one left.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/BoardFixture.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_NetworkDataChecker.h"
#include "platform/core/LogCapture.h"

namespace {

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using BG = WX_DefType::JUBBET_BG_TYPE;

class StageDecoding : public BoardTest {};

std::string Repeat(const std::string& code, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += code;
  return s;
}

// The casts allow a comparison with plain numbers, as the enum classes do not convert to int by
// themselves.
int Type(int x, int y) { return static_cast<int>(D::JubbetTile[x][y].JubbetType()); }
int Color(int x, int y) { return static_cast<int>(D::JubbetTile[x][y].JubbetColor); }

// Numbers are written out so that a renumbered enumerator fails here too.
struct CodeCase {
  const char* code;
  int type;
  int color;
};

TEST_F(StageDecoding, EveryLevelCodeGivesItsTypeAndColour) {
  // Usually the first character picks the type and the second the colour: "13" is type 8 in colour
  // 3. After "T" the second character picks the type, and after ")" it picks both, so ")1" is type
  // 41 and ")5" is type 42, each in colour 112. With "^" as the second character the first one
  // picks the type. No code in the table gives type 40.
  const CodeCase cases[] = {
      {"XA", 0, 100}, {"XB", 1, 100}, {"01", 2, 1},   {"00", 2, 0},   {"@2", 3, 2},   {"$3", 4, 3},
      {"%4", 5, 4},   {"TT", 6, 100}, {"TD", 7, 100}, {"13", 8, 3},   {"1-", 8, 100}, {"1c", 8, 98},
      {"9r", 9, 102}, {"!s", 10, 106}, {"!o", 10, 99}, {"1m", 8, 103}, {"17", 8, 104}, {"18", 8, 105},
      {"1@", 8, 108}, {"1$", 8, 109}, {"1%", 8, 110}, {"25", 11, 5},  {"36", 12, 6},  {"c0", 13, 100},
      {"r0", 14, 100}, {"s0", 15, 100}, {"d0", 16, 0}, {"e0", 17, 100}, {"f0", 18, 100}, {"g0", 19, 100},
      {"h0", 20, 100}, {"i0", 21, 100}, {"j0", 22, 100}, {"T2", 23, 100}, {"T3", 24, 100}, {"T4", 25, 100},
      {"k0", 26, 100}, {"l0", 27, 100}, {"m0", 28, 100}, {"#0", 29, 0},  {"n0", 30, 100}, {"o0", 31, 100},
      {"41", 32, 1},  {"52", 33, 2},  {"p0", 34, 100}, {"83", 35, 3},  {"q0", 36, 100}, {"64", 37, 4},
      {"75", 38, 5},  {"(6", 39, 6},  {")0", 41, 111}, {")1", 41, 112}, {")2", 41, 113}, {")3", 41, 114},
      {")4", 42, 111}, {")5", 42, 112}, {")6", 42, 113}, {")7", 42, 114}, {"^0", 43, 0},  {"1^", 44, 0},
      {"9^", 45, 0},  {"!^", 46, 0},
  };
  for (const CodeCase& c : cases) {
    BoardFixture::ResetAll();
    // "XA" decodes to colour NONE; everything else lands on a new cell.
    BoardFixture::FromCodes(c.code);
    EXPECT_EQ(Type(0, 0), c.type) << c.code;
    EXPECT_EQ(Color(0, 0), c.color) << c.code;
  }
}

TEST_F(StageDecoding, CodesThatMatchNoRuleLeaveANewCell) {
  for (const char* code : {")8", ")x", "zz", "X0", "0x", "TX"}) {
    BoardFixture::ResetAll();
    BoardFixture::FromCodes(code);
    // In "0x" the first character is still valid, so the type is set and only the colour stays at
    // 0. For the other codes nothing is set at all, which differs from "XA" with its colour 100.
    const bool normal = code[0] == '0';
    EXPECT_EQ(Type(0, 0), normal ? 2 : 0) << code;
    EXPECT_EQ(Color(0, 0), 0) << code;  // an unknown colour character changes nothing
  }
}

TEST_F(StageDecoding, CodesFillRowsFromTheBottomLeft) {
  BoardFixture::FromCodes("01" + Repeat("XA", 62));
  EXPECT_EQ(D::JubbetTile[0][0].JubbetType(), JT::NORMAL);
  EXPECT_EQ(D::JubbetTile[0][0].JubbetColor, JC::RED);
  int playing = 0;
  for (auto& column : D::JubbetTile)
    for (auto& cell : column) playing += cell.JubbetType() != JT::EMPTY_1;
  // The other 62 codes are XA, so the single piece also shows that no code landed on a second
  // cell.
  EXPECT_EQ(playing, 1);

  BoardFixture::ResetAll();
  // Codes 0 to 6 are row 0, so "02" as code 7 opens row 1, and "03" as code 14 opens row 2.
  BoardFixture::FromCodes(Repeat("XB", 7) + "02" + Repeat("XB", 6) + "03");
  EXPECT_EQ(D::JubbetTile[0][1].JubbetColor, JC::YELLOW);
  EXPECT_EQ(D::JubbetTile[0][2].JubbetColor, JC::ORANGE);
  EXPECT_EQ(D::JubbetTile[0][1].PosX, 0);
  EXPECT_EQ(D::JubbetTile[0][1].PosY, 1);
  EXPECT_EQ(D::JubbetTile[6][0].JubbetType(), JT::EMPTY_2);
}

TEST_F(StageDecoding, CodesPastTheBoardAndAnOddLastCharacterAreIgnored) {
  // 63 codes fill the board; the 64th would be (0, 9).
  BoardFixture::FromCodes(Repeat("XB", 63) + "TT" + "0");
  EXPECT_EQ(D::JubbetTile[6][8].JubbetType(), JT::EMPTY_2);
  // The extra "TT" would make a TARGET cell, so finding none shows that it was dropped and did not
  // overwrite an earlier cell.
  EXPECT_EQ(D::GetTypeOfJubbetTiles(JT::TARGET).size(), 0u);

  BoardFixture::ResetAll();
  BoardFixture::FromCodes("XB0");
  EXPECT_EQ(D::JubbetTile[0][0].JubbetType(), JT::EMPTY_2);
  EXPECT_EQ(D::JubbetTile[1][0].JubbetType(), JT::EMPTY_1);
}

TEST_F(StageDecoding, RecordSizeNeverChangesTheGrid) {
  WX_GAME g = BoardFixture::Stage("01");
  // The record claims 9 by 7. The grid is a fixed array of 7 by 9, and code positions are worked
  // out from that, so the claim must have no effect.
  g.board_width = "9";
  g.board_height = "7";
  WX_NetworkDataChecker::SetMapData(g);
  EXPECT_EQ(D::Board_Width, 7);
  EXPECT_EQ(D::Board_Height, 9);
}

TEST_F(StageDecoding, CountersFollowCodesAndColourCharacters) {
  // "9(" and "1i" count through their colour character; "((" counts twice.
  BoardFixture::FromCodes("(2" "9(" "i0" "1i" "31" "32" "h0" "j0" "f0" "TD" "TD" "q0" "p0" "61" "((");
  // One each from "(2" and "9(", and two from "((", where both characters count.
  EXPECT_EQ(D::ButterFlyCount, 4);
  // One from "i0" and one from the colour character of "1i".
  EXPECT_EQ(D::BacteriaJubbetCount, 2);
  EXPECT_EQ(D::ChameleonJubbetCount, 2);
  EXPECT_EQ(D::RotatorJubbetCount, 1);
  EXPECT_EQ(D::BacteriaFactoryJubbetCount, 1);
  EXPECT_EQ(D::TimeBombJubbetCount, 1);
  EXPECT_EQ(D::BringDownCount, 2);
  EXPECT_EQ(D::GhostCount, 1);
  EXPECT_EQ(D::NinjaJubbetCount, 1);
  EXPECT_EQ(WX_NetworkDataChecker::CheckTimeJubbetCount(), 1);
  EXPECT_FALSE(D::IsSnowBombStage);

  // A new board starts its counts again.
  BoardFixture::FromCodes("d0");
  // The counters are static, so loading has to zero them; without that the counts of two boards
  // would add up.
  EXPECT_EQ(D::ButterFlyCount, 0);
  EXPECT_EQ(D::BringDownCount, 0);
  EXPECT_TRUE(D::IsSnowBombStage);
  BoardFixture::FromCodes("01");
  // The snow bomb flag has to be taken back as well as set, or it would carry over into each later
  // stage.
  EXPECT_FALSE(D::IsSnowBombStage) << "the next stage without a snowman";
}

TEST_F(StageDecoding, WarpMarksPairByIdAndRefuseASecondExit) {
  std::string bg = Repeat("00", 63);
  // Two characters per cell in row order: (2, 3) starts at 2 * (3 * 7 + 2) = 46.
  auto put = [&](int x, int y, const char* code) { bg.replace(static_cast<std::size_t>(2 * (y * 7 + x)), 2, code); };
  put(2, 3, "41");
  put(2, 7, "51");
  put(5, 8, "51");  // second exit of warp 1, later in cell order
  put(4, 4, "4x");  // no digit id
  BoardFixture::FromCodes(Repeat("01", 63), bg);

  EXPECT_TRUE(D::IsWarpHole);
  EXPECT_EQ(D::ExternalTile[2][3].Jubbet_BG_Type, BG::WARP_IN);
  EXPECT_EQ(D::ExternalTile[2][3].Warp_ID, 1);
  EXPECT_EQ(D::ExternalTile[2][7].Jubbet_BG_Type, BG::WARP_OUT);
  EXPECT_EQ(D::ExternalTile[2][7].Warp_ID, 1);
  // The exit at (2, 7) is read before (5, 8) and keeps the id. The second exit becomes an ordinary
  // cell with id -1, so an entrance has one exit at most.
  EXPECT_EQ(D::ExternalTile[5][8].Jubbet_BG_Type, BG::NONE);
  EXPECT_EQ(D::ExternalTile[5][8].Warp_ID, -1);
  EXPECT_EQ(D::ExternalTile[4][4].Jubbet_BG_Type, BG::NONE);
  EXPECT_EQ(D::ExternalTile[0][0].Warp_ID, -1);

  BoardFixture::FromCodes("01", "00");
  EXPECT_FALSE(D::IsWarpHole);
  // A cell that was read without a warp mark gets id -1, but a cell the string does not reach
  // keeps 0. The background type, not an id of -1, tells whether a cell is a warp.
  EXPECT_EQ(D::ExternalTile[0][0].Warp_ID, -1);
  EXPECT_EQ(D::ExternalTile[1][0].Warp_ID, 0);  // beyond the codes
}

struct PoolCase {
  const char* pool;
  std::vector<int> colors;
};

TEST_F(StageDecoding, ColourPoolFromTheMask) {
  const std::vector<int> six{1, 2, 3, 4, 5, 6};
  // Bit n - 1 of the mask stands for colour n: 37 is 1 + 4 + 32, so colours 1, 3 and 6. In 2049
  // the high bit means colour 12, which is dropped, leaving colour 1. 896 holds just the bits of
  // colours 8, 9 and 10, so nothing is left and the six normal colours step in, as they do for a
  // negative number or a text.
  const PoolCase cases[] = {
      {"63", six},
      {"37", {1, 3, 6}},
      {"127", {1, 2, 3, 4, 5, 6, 7}},
      // Colours 8 to 10 have no look and are left out.
      {"1023", {1, 2, 3, 4, 5, 6, 7}},
      {"2049", {1}},
      // Nothing usable: the six normal colours.
      {"0", six},
      {"-5", six},
      {"896", six},
      {"lots", six},
  };
  for (const PoolCase& c : cases) {
    WX_GAME g = BoardFixture::Stage("01");
    g.block_pool = c.pool;
    WX_NetworkDataChecker::AddAvailableJubbet(g);
    // The order is compared too: the pool lists its colours from the lowest up.
    std::vector<int> got;
    for (JC color : D::RandomColorTable) got.push_back(static_cast<int>(color));
    EXPECT_EQ(got, c.colors) << c.pool;
  }
}

class StageLoading : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // Each level of the record tree is an optional, and emplace returns the new value, so one
    // chain builds the tree down to an empty stage list.
    D::GAMEINFOs.emplace().GAMEINFO.emplace().GAMEs.emplace();
  }
  WX_GAME& AddStage(const std::string& level, const std::string& board) {
    WX_GAME g = BoardFixture::Stage(board);
    g.game_level = level;
    // The returned reference points into the list, so a test can still fill in the record before
    // loading it. Do not use it after another stage is added, because the records may move.
    return D::GAMEINFOs->GAMEINFO->GAMEs->emplace_back(g);
  }
};

TEST_F(StageLoading, MissingStageRecordRefusesTheStartAndKeepsTheBoard) {
  AddStage("1", "01");
  D::GameStageNum = 1;
  ASSERT_TRUE(WX_NetworkDataChecker::DistributeNetworkDatas());
  D::GameStageNum = 2;
  // A stage number without a record is refused before the board is touched, so the red piece of
  // stage 1 is still there.
  EXPECT_FALSE(WX_NetworkDataChecker::DistributeNetworkDatas());
  EXPECT_EQ(D::JubbetTile[0][0].JubbetColor, JC::RED);

  // With no record tree at all the loader must refuse too, not reach through the empty optional.
  D::GAMEINFOs.reset();
  EXPECT_FALSE(WX_NetworkDataChecker::DistributeNetworkDatas());
}

// Two records share number 12; yellow comes from the first, so a later duplicate has no effect.
TEST_F(StageLoading, FirstRecordOfTheStageNumberIsLoaded) {
  AddStage("12", "02");
  AddStage("12", "03");
  D::GameStageNum = 12;
  ASSERT_TRUE(WX_NetworkDataChecker::DistributeNetworkDatas());
  EXPECT_EQ(D::JubbetTile[0][0].JubbetColor, JC::YELLOW);
}

TEST_F(StageLoading, MissionTargetsStarsAndTimePieces) {
  // Codes starting with 6 are time pieces, so this board has two of them and one plain red piece.
  WX_GAME& g = AddStage("3", "61" "62" "01");
  g.mission = "3";
  g.moves = "25";
  g.target_break_blocks = "12";
  g.target_tile_blocks = "30";
  g.star_point_1 = "1000";
  g.star_point_2 = "2000";
  g.star_point_3 = "3000";
  g.star_reward_1 = "10";
  g.star_reward_2 = "20";
  g.star_reward_3 = "30";
  g.bomb_limit_count = "8";
  // The mask 7 is 1 + 2 + 4, which gives the three pool colours checked at the end.
  g.block_pool = "7";
  D::GAMEINFOs->GAMEOPTION.emplace().OPTIONs.emplace().push_back({"MAGIC_JUBBET_LEVEL", "15"});
  D::GameStageNum = 3;

  const auto s = WX_NetworkDataChecker::DistributeNetworkDatas();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->moves, 25);
  EXPECT_EQ(s->mission, WX_StageSettings::Mission::TargetBreak);
  // The target comes from the field that belongs to the mission: 12 blocks to break, not the 30 of
  // the tile target.
  EXPECT_EQ(s->MissionTarget, 12);
  // The score needed to clear the stage is the first star's.
  EXPECT_EQ(s->ClearScore, 1000);
  EXPECT_EQ(s->star_point_3, 3000);
  EXPECT_EQ(s->star_reward_2, 20);
  EXPECT_EQ(D::Is_Success_ClearTypeSCORE, 2);
  EXPECT_EQ(D::Is_Success_ClearTypeTGTBRK, 2);
  EXPECT_EQ(D::Is_Success_ClearTypeQUOTA, 0);
  EXPECT_EQ(D::TimeJubbet_Limit_ScoreCount, 8);
  // The running count starts at the limit.
  EXPECT_EQ(D::TimeJubbet_Current_ScoreCount, 8);
  EXPECT_EQ(D::TimeJubbet_Current_JubbetCount, 2);
  EXPECT_EQ(D::RandomColorTable.size(), 3u);
  EXPECT_EQ(D::MAGIC_JUBBET_LEVEL, 15);
}

TEST_F(StageLoading, MissionKinds) {
  struct Case {
    const char* mission;
    WX_StageSettings::Mission kind;
    int target;
    // Points at the state this mission has to set to 2; null means that none of the three goal
    // states may change.
    int* state;
  };
  const Case cases[] = {
      {"9", WX_StageSettings::Mission::Quota, 30, &D::Is_Success_ClearTypeQUOTA},
      {"5", WX_StageSettings::Mission::TargetBring, 4, &D::Is_Success_ClearTypeTGTDRP},
      {"7", WX_StageSettings::Mission::Score, 0, nullptr},
      {"1", WX_StageSettings::Mission::Score, 0, nullptr},
  };
  for (const Case& c : cases) {
    // The states are static and nothing resets them between the cases of this loop, so a value of
    // 2 would carry over.
    D::Is_Success_ClearTypeTGTBRK = D::Is_Success_ClearTypeQUOTA = D::Is_Success_ClearTypeTGTDRP = 0;
    // The old record has to go: every case uses stage 4, and the loader would take the first match
    // again.
    D::GAMEINFOs->GAMEINFO->GAMEs->clear();
    WX_GAME& g = AddStage("4", "01");
    g.mission = c.mission;
    g.target_break_blocks = "12";
    g.target_tile_blocks = "30";
    g.target_drop_blocks = "4";
    D::GameStageNum = 4;
    const auto s = WX_NetworkDataChecker::DistributeNetworkDatas();
    ASSERT_TRUE(s) << c.mission;
    EXPECT_EQ(s->mission, c.kind) << c.mission;
    EXPECT_EQ(s->MissionTarget, c.target) << c.mission;
    // The sum catches a second state being set: 2 means exactly one goal besides the score, 0
    // none. The score state is 2 for every mission.
    const int set = D::Is_Success_ClearTypeTGTBRK + D::Is_Success_ClearTypeQUOTA + D::Is_Success_ClearTypeTGTDRP;
    EXPECT_EQ(set, c.state ? 2 : 0) << c.mission;
    if (c.state) {
      EXPECT_EQ(*c.state, 2) << c.mission;
    }
    EXPECT_EQ(D::Is_Success_ClearTypeSCORE, 2);
  }
}

TEST_F(StageLoading, MagicLevelKeepsItsValueWithoutTheOption) {
  AddStage("1", "01");
  D::GameStageNum = 1;
  ASSERT_TRUE(WX_NetworkDataChecker::DistributeNetworkDatas());
  // The record tree has no option list here, and that must neither fail the load nor change the
  // level.
  EXPECT_EQ(D::MAGIC_JUBBET_LEVEL, -1);
}

}  // namespace

TEST_F(StageDecoding, AWarpCodeOnThePieceLayerIsWarnedOfWithItsStageAndCell) {
  // The capture has to exist before the board is loaded, since the warning is written while
  // loading.
  engine::test::LogCapture log;
  // The stage number does not choose a record here; it only appears in the text of the warning.
  D::GameStageNum = 47;
  std::string board = Repeat("01", 63);
  board.replace(2 * (2 * 7 + 3), 2, "4c");  // cell (3, 2)
  BoardFixture::FromCodes(board, Repeat("00", 63));
  // The warning changes nothing: the cell still gets the type its code asks for.
  EXPECT_EQ(Type(3, 2), static_cast<int>(JT::WARP_IN));  // loaded as the record says
  EXPECT_TRUE(log.Contains("stage 47: cell (3, 2) has the code \"4c\", a warp mark on the piece layer"));
  EXPECT_FALSE(log.Contains("cell (0, 0)"));
}
