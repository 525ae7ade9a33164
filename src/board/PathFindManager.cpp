/*
 * Searches the 7 by 9 board for a chain between two cells, adding at most one cell a pass.
 * completeTile holds the chain found so far and lasts through a search, while checkTile is the
 * flood map, rebuilt each pass. A pass marks the usable cells, seeds a region at each chain cell,
 * floods until regions meet and takes one meeting cell into the chain. Once a walk from the start
 * finishes on the end cell, that walk is the answer. The maps are members, so one object runs one
 * search at a time.
 */
#include "board/PathFindManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"

using JC = WX_DefType::JUBBET_COLOR;

namespace {

constexpr int kPasses = 40;
// Has to stay below 100: checkTile keeps the wave in the last two digits and the region above
// them, so 203 is region 2, wave 3.
constexpr int kWaves = 40;

// Clockwise from up-left, y growing upward.
constexpr int kDX[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr int kDY[8] = {1, 1, 1, 0, -1, -1, -1, 0};

bool OnBoard(int x, int y) { return WX_GamePlayDatas::IsValidJubbetTilePos(x, y); }

void DumpTile(const int (&tile)[7][9]) {
  spdlog::debug("=========================");
  for (int y = 8; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < 7; ++x) row += " " + std::to_string(tile[x][y]);
    spdlog::debug("{}", row);
  }
}

}  // namespace

void PathFindManager::ResetCheckTiles(int (&tile)[7][9]) {
  for (auto& column : tile)
    for (int& v : column) v = CheckType_None;
}

// Counts only positive neighbours, so disabled cells and cells already walked by InsertFindPosSpec
// are left out.
int PathFindManager::AroundCheckConnectCount(int x, int y) const {
  int n = 0;
  for (int i = 0; i < 8; ++i) {
    const int nx = x + kDX[i];
    const int ny = y + kDY[i];
    if (OnBoard(nx, ny) && completeTile[nx][ny] > 0) ++n;
  }
  return n;
}

int PathFindManager::AroundSeedCount(int x, int y) const {
  int n = 0;
  for (int i = 0; i < 8; ++i) {
    const int nx = x + kDX[i];
    const int ny = y + kDY[i];
    if (!OnBoard(nx, ny)) continue;
    const int v = checkTile[nx][ny];
    if (v >= 100 && v % 100 == 0) ++n;
  }
  return n;
}

void PathFindManager::SetStartEndCompleteTile(int sx, int sy, int ex, int ey) {
  completeTile[sx][sy] = 1;
  completeTile[ex][ey] = 2;
  // The next chain cell gets number 3. Later steps rely on the numbers being positive, not on
  // their order.
  CompletePos_Count = 2;
}

// Usable cells: touchable pieces of the chain's colour or rainbows, minus the
// line itself.
void PathFindManager::FindSameJubbet() {
  ResetCheckTiles(checkTile);
  if (checkColor == JC::NONE) return;
  for (int x = 0; x < 7; ++x) {
    for (int y = 0; y < 9; ++y) {
      const WX_Data_Jubbet& cell = WX_GamePlayDatas::JubbetTile[x][y];
      if (cell.AllowTouch && (cell.JubbetColor == checkColor || cell.JubbetColor == JC::RAINBOW))
        checkTile[x][y] = CheckType_Idle;
    }
  }
  // This also clears the line's last piece; it becomes a seed again because
  // SendToCompleteToCheckTile runs afterwards.
  if (!dragJubbetList) return;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y)
      if (std::find(dragJubbetList->begin(), dragJubbetList->end(), &WX_GamePlayDatas::JubbetTile[x][y]) !=
          dragJubbetList->end())
        checkTile[x][y] = CheckType_None;
}

// Every chain cell seeds a region of its own, numbered in scan order.
void PathFindManager::SendToCompleteToCheckTile() {
  int k = 0;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y)
      if (completeTile[x][y] > 0) checkTile[x][y] = 100 * ++k;
}

// Chain cells already joined on two sides neither spread nor can be crossed.
void PathFindManager::DeleteFindPoint() {
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y) {
      const int v = completeTile[x][y];
      // FindSameJubbet marks a disabled cell usable again each pass, so it has to be taken out
      // here every time.
      if ((v > 0 || v == CheckType_Disable) && AroundCheckConnectCount(x, y) > 1) checkTile[x][y] = CheckType_None;
    }
}

// One wave; true when two regions met.
bool PathFindManager::ScaleUpAround() {
  const int c = ++checkCount;
  bool met = false;
  for (int x = 0; x < 7; ++x) {
    for (int y = 0; y < 9; ++y) {
      const int v = checkTile[x][y];
      // Only cells of the previous wave spread, so a cell filled during this scan waits for the
      // next wave. A cell touching two or more seeds does not spread.
      if (v <= 0 || v % 100 != c - 1 || AroundSeedCount(x, y) > 1) continue;
      const int k = v / 100;
      for (int i = 0; i < 8; ++i) {
        const int nx = x + kDX[i];
        const int ny = y + kDY[i];
        if (!OnBoard(nx, ny)) continue;
        int& n = checkTile[nx][ny];
        if (n == CheckType_Idle) {
          n = 100 * k + c;
        } else if (n > 99 && n % 100 != 0 && n / 100 != k) {
          n = CheckType_Match;
          met = true;
        }
      }
    }
  }
  return met;
}

void PathFindManager::FindScaleMatch() {
  checkCount = 0;
  for (int wave = 1; wave <= kWaves; ++wave) {
    const bool met = ScaleUpAround();
    if (wave == kWaves) {
      spdlog::debug("Over Flow!!");
      return;
    }
    if (met) return;
  }
}

void PathFindManager::SortMatchPoint(int sx, int sy, int ex, int ey) {
  std::vector<CheckPosData> candidates;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y)
      if (checkTile[x][y] == CheckType_Match) candidates.push_back({x, y, 0.0f});
  if (candidates.empty()) return;

  const CheckPosData* best = &candidates.front();
  if (candidates.size() > 1) {
    for (CheckPosData& p : candidates) {
      const int dsx = sx - p.PosX, dsy = sy - p.PosY, dex = ex - p.PosX, dey = ey - p.PosY;
      // Squared distances to both ends favour cells near the middle: between (0,0) and (4,0), cell
      // (2,0) weighs 4 + 4 = 8 and (1,0) weighs 1 + 9 = 10. On a tie the first in scan order
      // stays.
      p.weight = static_cast<float>(dsx * dsx + dsy * dsy + dex * dex + dey * dey);
    }
    for (const CheckPosData& p : candidates)
      if (p.weight < best->weight) best = &p;
  }
  completeTile[best->PosX][best->PosY] = ++CompletePos_Count;
  // A cell touching more than two chain cells would make the chain branch.
  if (AroundCheckConnectCount(best->PosX, best->PosY) > 2) completeTile[best->PosX][best->PosY] = CheckType_Disable;
}

// Asks only that each chain cell has a chain neighbour. Two separate pairs pass as well, so
// FindShortestDistance still compares the walk's last cell with the end.
bool PathFindManager::CheckAllConnect() const {
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y)
      if (completeTile[x][y] > 0 && AroundCheckConnectCount(x, y) == 0) return false;
  return true;
}

void PathFindManager::InsertFindPosSpec(int x, int y, std::vector<Data_JubbetPos>& path) {
  path.push_back({x, y});
  // The minus sign marks the cell as visited, which keeps the recursion from returning to it.
  completeTile[x][y] = -completeTile[x][y];
  for (int i = 0; i < 8; ++i) {
    const int nx = x + kDX[i];
    const int ny = y + kDY[i];
    if (OnBoard(nx, ny) && completeTile[nx][ny] > 0) InsertFindPosSpec(nx, ny, path);
  }
}

std::optional<std::vector<Data_JubbetPos>> PathFindManager::FindShortestDistance(int sx, int sy, int ex, int ey) {
  CompletePos_Count = 0;
  ResetCheckTiles(completeTile);
  startColor = WX_GamePlayDatas::JubbetTile[sx][sy].JubbetColor;
  endColor = WX_GamePlayDatas::JubbetTile[ex][ey].JubbetColor;
  // A rainbow start takes the end's colour. With NONE no cell is usable, so only ends that touch
  // each other can be joined.
  if (WX_GamePlayDatas::IsNormalColor(startColor))
    checkColor = startColor;
  else if (startColor == JC::RAINBOW && WX_GamePlayDatas::IsNormalColor(endColor))
    checkColor = endColor;
  else
    checkColor = JC::NONE;
  SetStartEndCompleteTile(sx, sy, ex, ey);

  for (int pass = 0; pass < kPasses; ++pass) {
    if (pass == kPasses - 1) spdlog::debug("Over Flow!!");
    FindSameJubbet();
    SendToCompleteToCheckTile();
    DeleteFindPoint();
    FindScaleMatch();
    SortMatchPoint(sx, sy, ex, ey);
    if (!CheckAllConnect()) continue;

    std::vector<Data_JubbetPos> path;
    InsertFindPosSpec(sx, sy, path);
    if (path.front() == Data_JubbetPos{sx, sy} && path.back() == Data_JubbetPos{ex, ey}) return path;
    // Undoes the walk's minus signs, since only positive cells seed the next pass. The two markers
    // are negative by themselves and must stay so.
    for (auto& column : completeTile)
      for (int& v : column)
        if (v != CheckType_None && v != CheckType_Disable) v = std::abs(v);
  }
  return std::nullopt;
}

void PathFindManager::CheckDebug_A() const { DumpTile(checkTile); }
void PathFindManager::CheckDebug_B() const { DumpTile(completeTile); }
