#pragma once
// The stage state as the application frame reads it: WX_GamePlayDatas.
#include "app/WX_AppNeighbours.h"
#include "board/WX_GamePlayDatas.h"

class WX_BoardForApp : public WX_AppStage {
 public:
  int GameStageNum() const override { return WX_GamePlayDatas::GameStageNum; }
  void SetGameStageNum(int stage) override { WX_GamePlayDatas::GameStageNum = stage; }
  int Is_Success_GamePlay() const override { return WX_GamePlayDatas::Is_Success_GamePlay; }
};
