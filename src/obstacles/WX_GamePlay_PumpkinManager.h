#pragma once
// The candy dish.
// The clearing engine calls these hooks; the blocker's own rules fill them in.
#include "board/WX_GamePlayDatas.h"
#include "platform/core/Routine.h"

class WX_GamePlay_PumpkinManager {
 public:
  // A dish was set off this turn: the dish phase runs.
  bool IsCheck = false;

  virtual ~WX_GamePlay_PumpkinManager() = default;
  // A cleared cell next to a dish sets it off.
  virtual void CheckPumpkinAround(int /*x*/, int /*y*/) {}
  // A line beam passing over the dish sets it off.
  virtual void ForceActive(int /*x*/, int /*y*/) {}
  // The dishes' turn; the turn waits for it.
  virtual engine::Routine StartPumpkinAction() {
    IsCheck = false;
    for (auto& column : WX_GamePlayDatas::JubbetTile)
      for (auto& cell : column) cell.IsPumpkinAciton = false;
    co_return;
  }
};
