#pragma once
// Fills the cells a fast drag skipped: a chain of touchable pieces of the
// line's colour (or rainbows), not yet in the line, from the line's last
// piece to the touched one. The chain grows from both ends by flooding
// numbered regions outward and taking the best cell where two meet.
#include <optional>
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "board/WX_DefType.h"

class PathFindManager {
 public:
  static constexpr int CheckType_None = -999;
  static constexpr int CheckType_Disable = -998;
  static constexpr int CheckType_Idle = 0;
  static constexpr int CheckType_Match = -2;

  struct CheckPosData {
    int PosX = 0;
    int PosY = 0;
    float weight = 0.0f;
  };

  // The drag's current line; its cells are never part of a chain. Not owned.
  const std::vector<WX_Data_Jubbet*>* dragJubbetList = nullptr;

  WX_DefType::JUBBET_COLOR startColor = WX_DefType::JUBBET_COLOR::NONE;
  WX_DefType::JUBBET_COLOR endColor = WX_DefType::JUBBET_COLOR::NONE;
  WX_DefType::JUBBET_COLOR checkColor = WX_DefType::JUBBET_COLOR::NONE;
  int CompletePos_Count = 0;
  int checkTile[7][9] = {};
  int completeTile[7][9] = {};
  int checkCount = 0;

  // From the start (first entry) to the end (last entry), each entry a
  // neighbour of one before it; nullopt when no chain is found in 40 passes.
  std::optional<std::vector<Data_JubbetPos>> FindShortestDistance(int _startPosX, int _startPosY, int _endPosX,
                                                                  int _endPosY);

  // Diagnostics: the maps from the top row down.
  void CheckDebug_A() const;
  void CheckDebug_B() const;

 private:
  void ResetCheckTiles(int (&tile)[7][9]);
  void SetStartEndCompleteTile(int sx, int sy, int ex, int ey);
  void FindSameJubbet();
  void SendToCompleteToCheckTile();
  void DeleteFindPoint();
  void FindScaleMatch();
  bool ScaleUpAround();
  void SortMatchPoint(int sx, int sy, int ex, int ey);
  bool CheckAllConnect() const;
  void InsertFindPosSpec(int x, int y, std::vector<Data_JubbetPos>& path);

  int AroundCheckConnectCount(int x, int y) const;
  int AroundSeedCount(int x, int y) const;
};
