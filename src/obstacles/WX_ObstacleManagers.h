#pragma once
// The obstacle and creature managers of one stage scene, and the board's
// view of them (WX_BoardObstacles). The stage scene owns one, made with the
// board it serves, the stage flow and the clearing engine's side for the
// creatures, and hands it to the board and to the clearing engine.
#include "board/WX_BoardObstacles.h"
#include "obstacles/creatures/ButterFlyManager.h"
#include "obstacles/creatures/CannonManager.h"
#include "obstacles/creatures/GhostManager.h"
#include "obstacles/creatures/SnowBombManager.h"
#include "obstacles/creatures/SpiderManager.h"
#include "obstacles/creatures/TimeJubbetManager.h"
#include "obstacles/creatures/WX_GamePlay_BacteriaFactory.h"
#include "obstacles/creatures/WX_GamePlay_BacteriaManager.h"
#include "obstacles/blockers/WX_GamePlay_BringDownManager.h"
#include "obstacles/creatures/WX_GamePlay_ChameleonManager.h"
#include "obstacles/blockers/WX_GamePlay_CheeseManager.h"
#include "obstacles/blockers/WX_GamePlay_ChocolateManager.h"
#include "obstacles/blockers/WX_GamePlay_InkManager.h"
#include "obstacles/creatures/WX_GamePlay_NinjaManager.h"
#include "obstacles/blockers/WX_GamePlay_PumpkinManager.h"
#include "obstacles/blockers/WX_GamePlay_SnowManager.h"
#include "obstacles/creatures/WX_GamePlay_SpiderManager.h"
#include "obstacles/creatures/WX_GamePlay_TimeBombManager.h"
#include "obstacles/WX_CreatureClearing.h"
#include "obstacles/WX_ObstacleStage.h"

class WX_BoardStage;

class WX_ObstacleManagers : public WX_BoardObstacles {
 public:
  WX_ObstacleManagers(WX_BoardStage& board, WX_ObstacleStage& stage, WX_CreatureClearing& clearing);

  SpiderManager mSpider;
  GhostManager mGhost;
  ButterFlyManager mButterFly;
  SnowBombManager mSnowBomb;
  CannonManager mCannon;
  TimeJubbetManager mTimeJubbet;
  WX_GamePlay_NinjaManager mNinja;
  WX_GamePlay_TimeBombManager mTimeBomb;
  WX_GamePlay_PumpkinManager mPumpkin;
  WX_GamePlay_InkManager mInk;
  WX_GamePlay_BacteriaManager mBacteria;
  WX_GamePlay_BacteriaFactory mBacteriaFactory;
  WX_GamePlay_ChameleonManager mChameleon;
  WX_GamePlay_BringDownManager mBringDown;
  WX_GamePlay_ChocolateManager mChocolate;
  WX_GamePlay_CheeseManager mCheese;
  WX_GamePlay_SnowManager mSnow;
  WX_GamePlay_SpiderManager mBoardSpider;

  void ResetStage() override;
  void StartStage(bool bringMission) override;
  void SetChocolateTiles(int x, int y, int level) override;
  void AddSnowBomb(WX_Jubbet* view, int x, int y) override;
  bool TakeHandBack() override;
  void StartTurn() override;
  bool Wants(Phase phase) const override;
  engine::Routine Run(Phase phase) override;
  void CheckBringDownPoint(int x, int y) override;
  void NextTimeJubbet() override;
  bool CheckTimeGameOver() override;
  void SetTimeJubbetTextCounts() override;
  void ResetBacteriaChange() override;
  void ResetSnowBombChange() override;

 private:
  // The creatures' links to the board, the clearing engine and each other.
  void JoinBlockers(WX_BoardStage& board, WX_ObstacleStage& stage, WX_CreatureClearing& clearing);
  void JoinCreatures(WX_BoardStage& board, WX_CreatureClearing& clearing);
};
