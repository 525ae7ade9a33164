#pragma once
// The board's spiders.
// The clearing engine calls these hooks; the blocker's own rules fill them in.
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "platform/core/Routine.h"

class SpiderManager {
 public:
  using SpiderState = WX_Jubbet::SpiderState;

  virtual ~SpiderManager() = default;
  // Stuns the spiders left, right, above and below a cleared cell.
  virtual void ProcessUpDownLeftRightJubbets(int /*x*/, int /*y*/) {}

  // Some cell of the board holds a spider.
  virtual bool ExistSpider() const {
    for (auto& column : WX_GamePlayDatas::JubbetTile)
      for (auto& cell : column)
        if (cell.JubbetType() == WX_DefType::JUBBET_TYPE::SPIDER) return true;
    return false;
  }
  // The spiders' turn; the turn waits for it.
  virtual engine::Routine ChangeState() { co_return; }
};
