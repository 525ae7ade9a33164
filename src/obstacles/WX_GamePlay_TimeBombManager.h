#pragma once
// Time bombs: their turn phase and the busy flag the turn's hand-back clears.
#include <functional>

#include "board/WX_GamePlayDatas.h"
#include "platform/core/Routine.h"

class WX_GamePlay_TimeBombManager {
 public:
  bool IsCheck = false;
  bool isLoopForAllDestroyJubbet = false;
  // Redraws a cell whose bomb level changed.
  std::function<void(int x, int y)> Redraw;

  virtual ~WX_GamePlay_TimeBombManager() = default;
  // Every bomb below level 5 ticks one level up once per turn.
  virtual engine::Routine CheckTimeBomb() {
    isLoopForAllDestroyJubbet = false;
    if (!IsCheck) {
      IsCheck = true;
      for (int x = 0; x < WX_GamePlayDatas::kColumns; ++x)
        for (int y = 0; y < WX_GamePlayDatas::kRows; ++y) {
          WX_Data_Jubbet& cell = WX_GamePlayDatas::JubbetTile[x][y];
          if (cell.JubbetType() != WX_DefType::JUBBET_TYPE::TIME_BOMB || cell.JubbetLevel >= 5) continue;
          ++cell.JubbetLevel;
          if (Redraw) Redraw(x, y);
        }
    }
    co_return;
  }
};
