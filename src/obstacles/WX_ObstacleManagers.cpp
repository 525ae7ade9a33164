#include "obstacles/WX_ObstacleManagers.h"

#include "board/WX_BoardStage.h"
#include "board/WX_GameJubbetSetter.h"
#include "platform/base/Log.h"

WX_ObstacleManagers::WX_ObstacleManagers(WX_BoardStage& board, WX_ObstacleStage& stage) {
  mChocolate.ChocolateCanvas = board.ChocolateCanvas;
  WX_GameJubbetSetter* setter = board.mSetter;
  mTimeBomb.Redraw = [setter](int x, int y) { setter->SetJubbetTypeAndColor(x, y); };
  mTimeJubbet.mStage = &stage;
  mBringDown.mStage = &stage;
}

void WX_ObstacleManagers::ResetStage() { mSnowBomb.SnowBombList.fill(nullptr); }

void WX_ObstacleManagers::StartStage(bool bringMission) {
  mCannon.FindCannons();
  if (bringMission) mBringDown.SetBrinDownPoint();
}

void WX_ObstacleManagers::SetChocolateTiles(int x, int y, int level) { mChocolate.SetChocolateTiles(x, y, level); }

void WX_ObstacleManagers::AddSnowBomb(WX_Jubbet* view, int x, int y) {
  mSnowBomb.AddSnowBombList(view);
  mSnowBomb.SetSnowBomb(x, y, 1);
}

bool WX_ObstacleManagers::TakeHandBack() {
  if (mNinja.isLoopForAllDestroyJubbet) {
    mNinja.isLoopForAllDestroyJubbet = false;
    return true;
  }
  if (!mCannon.isLogicComplete) {
    mCannon.AttackCannon_Turn3_Complete();
    return true;
  }
  if (mTimeBomb.isLoopForAllDestroyJubbet) {
    mTimeBomb.isLoopForAllDestroyJubbet = false;
    return true;
  }
  return false;
}

void WX_ObstacleManagers::StartTurn() {
  mTimeBomb.IsCheck = false;
  mNinja.IsCheck = false;
}

bool WX_ObstacleManagers::Wants(Phase phase) const {
  switch (phase) {
    case Phase::Spider: return mSpider.ExistSpider();
    case Phase::Ninja: return !mNinja.IsCheck;
    case Phase::Cannon: return mCannon.ExsistCannon(2) || mCannon.ExsistCannon(3);
    case Phase::TimeBomb: return !mTimeBomb.IsCheck;
    case Phase::Pumpkin: return mPumpkin.IsCheck;
    case Phase::Ink: return mInk.IsCheck;
    case Phase::SnowBomb: return WX_GamePlayDatas::IsSnowBombStage;
    case Phase::Ghost:
    case Phase::ButterFly:
    case Phase::Bacteria:
    case Phase::BacteriaFactory:
    case Phase::Chameleon: return true;
  }
  return false;
}

engine::Routine WX_ObstacleManagers::Run(Phase phase) {
  switch (phase) {
    case Phase::Spider: return mSpider.ChangeState();
    case Phase::Ninja: return mNinja.CheckAroundNinja();
    case Phase::Cannon: return mCannon.AddTurn();
    case Phase::TimeBomb: return mTimeBomb.CheckTimeBomb();
    case Phase::Ghost: return mGhost.MoveGhost();
    case Phase::ButterFly: return mButterFly.MoveButterFly();
    case Phase::Pumpkin: return mPumpkin.StartPumpkinAction();
    case Phase::Bacteria: return mBacteria.CheckEffectBacteria();
    case Phase::BacteriaFactory: return mBacteriaFactory.CheckBacteriaFactory();
    case Phase::Ink: return mInk.StartInkAction();
    case Phase::Chameleon: return mChameleon.ChangeChameleonJubbet();
    case Phase::SnowBomb: return mSnowBomb.AddCountSnowBomb();
  }
  spdlog::error("obstacles: no phase {}", static_cast<int>(phase));
  return mGhost.MoveGhost();
}

void WX_ObstacleManagers::CheckBringDownPoint(int x, int y) { mBringDown.CheckBringDownPoint(x, y); }
void WX_ObstacleManagers::NextTimeJubbet() { mTimeJubbet.NextTimeJubbet(); }
bool WX_ObstacleManagers::CheckTimeGameOver() { return mTimeJubbet.CheckGameOver(); }
void WX_ObstacleManagers::SetTimeJubbetTextCounts() { mTimeJubbet.SetTextCounts(); }
void WX_ObstacleManagers::ResetBacteriaChange() { WX_GamePlay_BacteriaManager::IsChange = true; }
void WX_ObstacleManagers::ResetSnowBombChange() { mSnowBomb.ResetIsChange(); }
