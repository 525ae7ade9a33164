/*
 * Builds the links between the obstacle managers, the board, the stage flow and the clearing
 * engine, then passes the board's stage and turn calls on to the manager concerned. The
 * constructor sets the links the managers use later, so it has to finish before a stage starts.
 * After that the board works by phase: Wants tells whether a phase has anything to do, and Run
 * hands back the routine that does it. The "has run" and "was hit" flags behind Wants live in the
 * managers themselves, and StartTurn lowers only the first kind.
 */
#include "obstacles/WX_ObstacleManagers.h"

#include "board/WX_BoardStage.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "obstacles/creatures/WX_CreatureTemplates.h"
#include "obstacles/blockers/WX_ObstacleTemplates.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

// The managers are members that point at each other, and they keep the addresses of all three
// arguments. The board, stage and clearing engine must therefore outlive this object, and a copy
// of it would still point into the first one.
WX_ObstacleManagers::WX_ObstacleManagers(WX_BoardStage& board, WX_ObstacleStage& stage,
                                         WX_CreatureClearing& clearing) {
  JoinBlockers(board, stage, clearing);
  JoinCreatures(board, clearing);
}

void WX_ObstacleManagers::JoinBlockers(WX_BoardStage& board, WX_ObstacleStage& stage, WX_CreatureClearing& clearing) {
  WX_ObstacleTemplates::Register();
  // Exit marks under the pieces; the blockers' effects and throws over them.
  engine::GameObject* effects = engine::GameObject::Create("BlockerEffectCanvas", board.Board);
  // A lower z is nearer the viewer: -14.5 lies over the pieces, -2.8 under them, and the
  // creatures' -11 between the two.
  effects->SetLocalPosition({0, 0, -14.5f});
  mBringDown.BringDownPointCanvas = engine::GameObject::Create("BringDownPointCanvas", board.Board);
  mBringDown.BringDownPointCanvas->SetLocalPosition({0, 0, -2.8f});

  WX_GameJubbetSetter* setter = board.mSetter;
  // For these three managers mStage is the stage flow; for the creatures below, the same name
  // holds the clearing engine's side.
  mTimeJubbet.mStage = mBringDown.mStage = mChocolate.mStage = &stage;
  mTimeJubbet.mClearing = mBringDown.mClearing = mChameleon.mClearing = mCheese.mClearing = mSnow.mClearing =
      mPumpkin.mClearing = &clearing;
  mBacteria.mWX_GameJubbetSetter = mChameleon.mWX_GameJubbetSetter = mCheese.mWX_GameJubbetSetter =
      mSnow.mWX_GameJubbetSetter = mInk.mWX_GameJubbetSetter = mPumpkin.mWX_GameJubbetSetter = setter;
  mCheese.JubbetEffectCanvas = mSnow.JubbetEffectCanvas = mInk.JubbetEffectCanvas = mPumpkin.JubbetEffectCanvas =
      effects;
  // The canvas pointer is copied now, as the setter was above, so the board must have both in
  // place before this object is made.
  mChocolate.ChocolateCanvas = board.ChocolateCanvas;
  mBacteriaFactory.mWX_GamePlay_BacteriaManager = &mBacteria;
}

void WX_ObstacleManagers::JoinCreatures(WX_BoardStage& board, WX_CreatureClearing& clearing) {
  WX_CreatureTemplates::Register();
  // Shurikens, lightning and torn webs fly over the pieces.
  engine::GameObject* effects = engine::GameObject::Create("CreatureEffectCanvas", board.Board);
  effects->SetLocalPosition({0, 0, -11});
  // Off the board's top left, where butterflies come from and go to.
  engine::GameObject* butterflyPos = engine::GameObject::Create("ButterFlyPos", board.Board);
  butterflyPos->SetLocalPosition({-220, 1000, -11});

  mCannon.mOwner = mNinja.mOwner = mButterFly.mOwner = mGhost.mOwner = mSpider.mOwner = mBoardSpider.mOwner =
      mTimeBomb.mOwner = mSnowBomb.mOwner = &board;
  // One clearing object serves as mStage for all five, while mOwner is the board.
  mCannon.mStage = mNinja.mStage = mGhost.mStage = mTimeBomb.mStage = mSnowBomb.mStage = &clearing;
  mCannon.mSetter = mTimeBomb.mSetter = board.mSetter;
  // The cannon is linked to managers of both groups. The pumpkin, ink and snow managers get their
  // own links in JoinBlockers.
  mCannon.mButterFly = &mButterFly;
  mCannon.mGhost = &mGhost;
  mCannon.mSpider = &mSpider;
  mCannon.mWeb = &mBoardSpider;
  mCannon.mPumpkin = &mPumpkin;
  mCannon.mInk = &mInk;
  mCannon.mSnow = &mSnow;
  mNinja.JubbetEffectCanvas = mTimeBomb.JubbetEffectCanvas = mBoardSpider.JubbetEffectCanvas = effects;
  mButterFly.ButterFlyPos = butterflyPos;
}

void WX_ObstacleManagers::ResetStage() {
  mSnowBomb.Managed_Start();
  // A replay starts without the replacements the last attempt had queued.
  mButterFly.Managed_Start();
  mNinja.ResetLoopForAllDestroyJubbet();
  mTimeBomb.Managed_Start();
}

// Reads the board's cells for the exits, so the pieces must be laid out before this runs. Old exit
// marks go even when the stage has no bring mission, and they go before new ones are set, or the
// new ones would be destroyed with them.
void WX_ObstacleManagers::StartStage(bool bringMission) {
  mCannon.FindCannons();
  mBringDown.Managed_Start();
  if (bringMission) mBringDown.SetBrinDownPoint();
}

void WX_ObstacleManagers::SetChocolateTiles(int x, int y, int level) { mChocolate.SetChocolateTiles(x, y, level); }

void WX_ObstacleManagers::AddSnowBomb(WX_Jubbet* view, int x, int y) {
  mSnowBomb.AddSnowBombList(view);
  mSnowBomb.SetSnowBomb(x, y, 1);
}

// Stops at the first manager that answers true; those after it are not asked until another call.
bool WX_ObstacleManagers::TakeHandBack() {
  return mNinja.TakeHandBack() || mCannon.TakeHandBack() || mTimeBomb.TakeHandBack();
}

// For these two, IsCheck means the phase has had its run this turn. The pumpkin's and the ink's
// IsCheck mean the opposite, that a hit is waiting, so lowering them here would lose their action.
void WX_ObstacleManagers::StartTurn() {
  mTimeBomb.IsCheck = false;
  mNinja.IsCheck = false;
}

// Only asks and changes nothing. The five phases grouped at the end are wanted without a look at
// the board, so their routines also run when no such piece is there.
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
  // Reached only by a value outside the listed phases. With no default case, a compiler can warn
  // when a new phase is not handled here.
  return false;
}

// Does not ask Wants first; whether a phase should run is the caller's decision.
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
  // An unknown value is logged and answered with the ghosts' move, because the caller needs a
  // routine in any case.
  spdlog::error("obstacles: no phase {}", static_cast<int>(phase));
  return mGhost.MoveGhost();
}

void WX_ObstacleManagers::CheckBringDownPoint(int x, int y) { mBringDown.CheckBringDownPoint(x, y); }
void WX_ObstacleManagers::NextTimeJubbet() { mTimeJubbet.NextTimeJubbet(); }
bool WX_ObstacleManagers::CheckTimeGameOver() { return mTimeJubbet.CheckGameOver(); }
void WX_ObstacleManagers::SetTimeJubbetTextCounts() { mTimeJubbet.SetTextCounts(); }
// The flag is a static of the class, not of mBacteria, and resetting it means raising it.
void WX_ObstacleManagers::ResetBacteriaChange() { WX_GamePlay_BacteriaManager::IsChange = true; }
void WX_ObstacleManagers::ResetSnowBombChange() { mSnowBomb.ResetIsChange(); }
