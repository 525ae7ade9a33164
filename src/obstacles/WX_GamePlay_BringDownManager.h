#pragma once
// Ice-cream exits: which cells deliver, and the delivery of one ice cream.
#include "board/WX_BoardStage.h"
#include "board/WX_GamePlayDatas.h"
#include "obstacles/WX_ObstacleStage.h"

class WX_GamePlay_BringDownManager {
 public:
  // The stage flow, which counts the delivered ice creams.
  WX_ObstacleStage* mStage = nullptr;

  virtual ~WX_GamePlay_BringDownManager() = default;

  // The lowest row with a cell that can hold a piece marks its cells.
  void SetBrinDownPoint() {
    using JT = WX_DefType::JUBBET_TYPE;
    for (int y = 0; y < WX_GamePlayDatas::kRows; ++y) {
      bool any = false;
      for (int x = 0; x < WX_GamePlayDatas::kColumns; ++x) {
        JT t = WX_GamePlayDatas::JubbetTile[x][y].JubbetType();
        auto bg = WX_GamePlayDatas::ExternalTile[x][y].Jubbet_BG_Type;
        if (t == JT::EMPTY_1 || t == JT::CANNON_2 || t == JT::CANNON_3) continue;
        if (bg == WX_DefType::JUBBET_BG_TYPE::WARP_IN) continue;
        WX_GamePlayDatas::ExternalTile[x][y].IsBringDownPoint = true;
        any = true;
      }
      if (any) return;
    }
  }

  virtual void CheckBringDownPoint(int posX, int posY) {
    if (!WX_GamePlayDatas::IsValidJubbetTilePos(posX, posY)) return;
    if (!WX_GamePlayDatas::ExternalTile[posX][posY].IsBringDownPoint) return;
    --WX_GamePlayDatas::BringDownCount;
    if (mStage) mStage->Add1_CurrentBringTargetCount();
    WX_BoardStage::ClearCell(posX, posY);
  }
};
