/*
 * Holds the stage-wide state in static storage and answers the questions other board code asks of
 * it. InitTiles prepares blank grids and the board size for a stage, while Reset returns the whole
 * state to its starting values. The lookups share one bounds check, so a position off the grid is
 * never indexed. The type tests sort pieces into groups, and HitNeighbours combines such a group
 * with the grid to find the cells a clear reaches.
 */
#include "board/WX_GamePlayDatas.h"

#include "platform/base/Log.h"

using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;

// Reset repeats the starting values of this block, so a changed default or a new field needs the
// same edit there.
std::optional<WOBBLIX> WX_GamePlayDatas::GAMEINFOs;
int WX_GamePlayDatas::GameStageNum = -1;
std::string WX_GamePlayDatas::Session_Key;
std::string WX_GamePlayDatas::MyFBID = "0";
std::string WX_GamePlayDatas::GID;
std::string WX_GamePlayDatas::RewardCoins;
std::string WX_GamePlayDatas::LastGameScore;
int WX_GamePlayDatas::MoveCount = 0;
WX_GamePlayDatas::Grid WX_GamePlayDatas::JubbetTile;
WX_GamePlayDatas::Grid WX_GamePlayDatas::ExternalTile;
int WX_GamePlayDatas::Board_Width = 0;
int WX_GamePlayDatas::Board_Height = 0;
int WX_GamePlayDatas::JUBBET_SIZE_X = 88;
int WX_GamePlayDatas::JUBBET_SIZE_Y = 88;
std::vector<WX_DefType::JUBBET_COLOR> WX_GamePlayDatas::RandomColorTable;
int WX_GamePlayDatas::ChameleonJubbetCount = 0;
int WX_GamePlayDatas::RotatorJubbetCount = 0;
int WX_GamePlayDatas::BacteriaJubbetCount = 0;
int WX_GamePlayDatas::BacteriaFactoryJubbetCount = 0;
int WX_GamePlayDatas::TimeBombJubbetCount = 0;
int WX_GamePlayDatas::NinjaJubbetCount = 0;
int WX_GamePlayDatas::BringDownCount = 0;
int WX_GamePlayDatas::GhostCount = 0;
int WX_GamePlayDatas::ButterFlyCount = 0;
int WX_GamePlayDatas::MAGIC_JUBBET_LEVEL = -1;
bool WX_GamePlayDatas::IsGamePlay = false;
int WX_GamePlayDatas::Is_Success_GamePlay = 0;
int WX_GamePlayDatas::Is_Success_ClearTypeTGTBRK = 0;
int WX_GamePlayDatas::Is_Success_ClearTypeQUOTA = 0;
int WX_GamePlayDatas::Is_Success_ClearTypeTGTDRP = 0;
int WX_GamePlayDatas::Is_Success_ClearTypeSCORE = 0;
std::shared_ptr<GameEndLogData> WX_GamePlayDatas::mGameEndLogData;
bool WX_GamePlayDatas::Is_Item_MaggicJubbet = false;
bool WX_GamePlayDatas::Is_Item_ExtraMoves = false;
bool WX_GamePlayDatas::Is_Item_DoublePoints = false;
bool WX_GamePlayDatas::Is_Item_BonusMoves = false;
int WX_GamePlayDatas::TimeJubbet_Limit_ScoreCount = 0;
int WX_GamePlayDatas::TimeJubbet_Current_ScoreCount = 0;
int WX_GamePlayDatas::TimeJubbet_Current_JubbetCount = 0;
bool WX_GamePlayDatas::IsSnowBombStage = false;
bool WX_GamePlayDatas::IsWarpHole = false;

// Leaves the board size at 0 by 0; InitTiles must run before Board_Width and Board_Height describe
// the 7 by 9 grid again.
void WX_GamePlayDatas::Reset() {
  GAMEINFOs.reset();
  GameStageNum = -1;
  Session_Key.clear();
  MyFBID = "0";
  GID.clear();
  RewardCoins.clear();
  LastGameScore.clear();
  MoveCount = 0;
  for (auto& column : JubbetTile) column.fill(WX_Data_Jubbet{});
  for (auto& column : ExternalTile) column.fill(WX_Data_Jubbet{});
  Board_Width = 0;
  Board_Height = 0;
  JUBBET_SIZE_X = 88;
  JUBBET_SIZE_Y = 88;
  RandomColorTable.clear();
  ChameleonJubbetCount = 0;
  RotatorJubbetCount = 0;
  BacteriaJubbetCount = 0;
  BacteriaFactoryJubbetCount = 0;
  TimeBombJubbetCount = 0;
  NinjaJubbetCount = 0;
  BringDownCount = 0;
  GhostCount = 0;
  ButterFlyCount = 0;
  MAGIC_JUBBET_LEVEL = -1;
  IsGamePlay = false;
  Is_Success_GamePlay = 0;
  Is_Success_ClearTypeTGTBRK = 0;
  Is_Success_ClearTypeQUOTA = 0;
  Is_Success_ClearTypeTGTDRP = 0;
  Is_Success_ClearTypeSCORE = 0;
  mGameEndLogData.reset();
  Is_Item_MaggicJubbet = false;
  Is_Item_ExtraMoves = false;
  Is_Item_DoublePoints = false;
  Is_Item_BonusMoves = false;
  TimeJubbet_Limit_ScoreCount = 0;
  TimeJubbet_Current_ScoreCount = 0;
  TimeJubbet_Current_JubbetCount = 0;
  IsWarpHole = false;
  IsSnowBombStage = false;
}

// Touches only the grids, the size and the colour pool. Obstacle counters, item flags and goal
// results keep their values, so this does not replace Reset.
void WX_GamePlayDatas::InitTiles() {
  RandomColorTable.clear();
  Board_Width = kColumns;
  Board_Height = kRows;
  // Rewritten in place rather than replaced: lists that still hold cells of
  // the last stage then point at live (blank) cells, never at freed ones.
  for (auto& column : JubbetTile) column.fill(WX_Data_Jubbet{});
  for (auto& column : ExternalTile) column.fill(WX_Data_Jubbet{});
}

// Tests against the fixed grid dimensions, not Board_Width and Board_Height, so it also works
// while those are still 0. Valid columns are 0 to 6 and valid rows 0 to 8.
bool WX_GamePlayDatas::IsValidJubbetTilePos(int posX, int posY) {
  return posX >= 0 && posX < kColumns && posY >= 0 && posY < kRows;
}

// The pointer leads straight into the grid, so writes through it change the board. Callers must
// expect null beyond the edges.
WX_Data_Jubbet* WX_GamePlayDatas::GetJubbet(int posX, int posY) {
  return IsValidJubbetTilePos(posX, posY) ? &JubbetTile[posX][posY] : nullptr;
}

void WX_GamePlayDatas::AddJubbetToList(std::vector<WX_Data_Jubbet*>& list, WX_Data_Jubbet* cell) {
  if (cell) list.push_back(cell);
}

std::vector<WX_Data_Jubbet*> WX_GamePlayDatas::GetUpDownLeftRightJubbets(int posX, int posY) {
  std::vector<WX_Data_Jubbet*> list;
  AddJubbetToList(list, GetJubbet(posX - 1, posY));
  AddJubbetToList(list, GetJubbet(posX + 1, posY));
  AddJubbetToList(list, GetJubbet(posX, posY + 1));
  AddJubbetToList(list, GetJubbet(posX, posY - 1));
  return list;
}

// At the corner (0, 0) only three of the eight offsets stay inside, giving (0, 1), (1, 0) and (1,
// 1) in that order. The centre cell itself is skipped.
std::vector<WX_Data_Jubbet*> WX_GamePlayDatas::GetAroundJubbetTiles(int posX, int posY) {
  std::vector<WX_Data_Jubbet*> list;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx != 0 || dy != 0) AddJubbetToList(list, GetJubbet(posX + dx, posY + dy));
  return list;
}

std::vector<WX_Data_Jubbet*> WX_GamePlayDatas::GetTypeOfJubbetTiles(JT jubbetType) {
  std::vector<WX_Data_Jubbet*> list;
  for (auto& column : JubbetTile)
    for (auto& cell : column)
      if (cell.JubbetType() == jubbetType) list.push_back(&cell);
  return list;
}

std::vector<Data_JubbetPos> WX_GamePlayDatas::PositionsOf(JT jubbetType) {
  std::vector<Data_JubbetPos> out;
  for (int x = 0; x < kColumns; ++x)
    for (int y = 0; y < kRows; ++y)
      if (JubbetTile[x][y].JubbetType() == jubbetType) out.push_back({x, y});
  return out;
}

std::vector<Data_JubbetPos> WX_GamePlayDatas::Neighbours4(int posX, int posY) {
  std::vector<Data_JubbetPos> out;
  const Data_JubbetPos around[] = {{posX + 1, posY}, {posX - 1, posY}, {posX, posY + 1}, {posX, posY - 1}};
  for (const auto& p : around)
    if (IsValidJubbetTilePos(p.PosX, p.PosY)) out.push_back(p);
  return out;
}

std::vector<Data_JubbetPos> WX_GamePlayDatas::HitNeighbours(int posX, int posY, JT ofType, JT alsoKind) {
  std::vector<Data_JubbetPos> out;
  if (!IsValidJubbetTilePos(posX, posY)) return out;
  const WX_Data_Jubbet& cell = JubbetTile[posX][posY];
  if (cell.DestroyType != WX_DefType::DESTROY_TYPE::NORMAL) return out;
  // EMPTY_1 as alsoKind means no extra kind; without that test a cleared EMPTY_1 cell would equal
  // the default and count as a hitter. With alsoKind ICE an ICE piece passes although HitsAround
  // refuses it.
  if (!CheckJubbet::HitsAround(cell.JubbetType()) && (alsoKind == JT::EMPTY_1 || cell.JubbetType() != alsoKind))
    return out;
  // For a NORMAL piece at (0, 0) with the wanted type at (1, 0) and (0, 1), the result is (1, 0),
  // then (0, 1); Neighbours4 has already dropped the positions off the grid.
  for (const Data_JubbetPos& n : Neighbours4(posX, posY))
    if (JubbetTile[n.PosX][n.PosY].JubbetType() == ofType) out.push_back(n);
  return out;
}

// ICE and SPIDER_WEB count as normal here but do not hit around them, so this group cannot stand
// in for HitsAround.
bool WX_GamePlayDatas::IsNormalJubbet(JT t) {
  return t == JT::NORMAL || t == JT::ICE || t == JT::CHAMELEON || t == JT::SPIDER_WEB || t == JT::TIME_NORMAL;
}

bool WX_GamePlayDatas::IsNormalJubbet(int posX, int posY) {
  return IsValidJubbetTilePos(posX, posY) && IsNormalJubbet(JubbetTile[posX][posY].JubbetType());
}

// Relies on the order of the enum: a colour whose value lies between RED and BLACK is accepted
// without any change here.
bool WX_GamePlayDatas::IsNormalColor(JC c) {
  return static_cast<int>(c) >= static_cast<int>(JC::RED) && static_cast<int>(c) <= static_cast<int>(JC::BLACK);
}

bool WX_GamePlayDatas::IsNormalColor(int posX, int posY) {
  return IsValidJubbetTilePos(posX, posY) && IsNormalColor(JubbetTile[posX][posY].JubbetColor);
}

std::string WX_GamePlayDatas::GetOptionDataStr(const std::string& dataType) {
  std::string found = GAMEINFOs ? GAMEINFOs->OptionText(dataType) : "";
  spdlog::debug("GetOptionDataStr: {}", found);
  return found;
}

// Without loaded game data the answer is 1, not 0, so a caller cannot tell a missing option from
// one set to 1.
int WX_GamePlayDatas::GetOptionDataInt(const std::string& dataType) {
  return GAMEINFOs ? GAMEINFOs->OptionInt(dataType) : 1;
}

bool CheckJubbet::IsAnimatableJubbet(JT t) {
  return t == JT::NORMAL || t == JT::ICE || t == JT::CHAMELEON || t == JT::RAINBOW || t == JT::SPIDER_WEB ||
         t == JT::TIME_NORMAL;
}

// An allow list: a new type does not count as destroyable until it is added here.
bool CheckJubbet::IsDestroyableJubbet(JT t) {
  switch (t) {
    case JT::NORMAL:
    case JT::TARGET:
    case JT::ICE:
    case JT::CHAMELEON:
    case JT::MOLD_1:
    case JT::MOLD_2:
    case JT::MOLD_3:
    case JT::SNOW_BOMB:
    case JT::BACTERIA:
    case JT::TARGET_SHIELD_1:
    case JT::TARGET_SHIELD_2:
    case JT::TARGET_SHIELD_3:
    case JT::RAINBOW:
    case JT::CHEESE:
    case JT::SPIDER_WEB:
    case JT::GHOST:
    case JT::TIME_NORMAL:
    case JT::BUTTERFLY:
      return true;
    default:
      return false;
  }
}

bool CheckJubbet::HitsAround(JT t) {
  return t == JT::NORMAL || t == JT::TIME_NORMAL || t == JT::CHAMELEON || t == JT::RAINBOW;
}
