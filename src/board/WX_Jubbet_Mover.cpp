/*
 * Plays out a turn as a coroutine built around a small state machine. MoveJubbet resets the
 * per-turn state and starts TurnRoutine, which repeats GravityStep until currentMoveType becomes
 * None. Each step asks the checker for a plan, starts the tweens and moves the board records at
 * once, so the data runs ahead of the picture; a cell's isTween flag marks that gap until
 * TweenComplete clears it. Once settled, SettledActions may set currentMoveType back to MoveDown,
 * which keeps the loop going. Otherwise BlockerPhases and then EndOfTurn run once.
 */
#include "board/WX_Jubbet_Mover.h"

#include <algorithm>
#include <iterator>

#include "app/WX_Utils.h"
#include "board/WX_BoardObstacles.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Checker.h"
#include "board/WX_RotatorManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/time/Tween.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using BG = WX_DefType::JUBBET_BG_TYPE;
using T = WX_BoardTutorial;
using MT = WX_Jubbet_Mover::MoveType;

void WX_Jubbet_Mover::AddMoveID(std::string name) { moveIds_.push_back(std::move(name)); }

void WX_Jubbet_Mover::RemoveMoveID(std::string_view name) {
  auto it = std::find(moveIds_.begin(), moveIds_.end(), name);
  if (it != moveIds_.end()) moveIds_.erase(it);
}

void WX_Jubbet_Mover::ResetMoveState() {
  currentMoveType = MT::MoveDown;
  isMoveDown = isMoveDiagonal = isAddJubbet = false;
  NoMoveCount = 0;
}

// Leaves currentMoveType alone, unlike ResetMoveState, so a caller that wants another round of
// falls must also set it to MoveDown.
void WX_Jubbet_Mover::ResetMoved() {
  isMoveDown = isMoveDiagonal = isAddJubbet = false;
  NoMoveCount = 0;
}

bool WX_Jubbet_Mover::IsTurnRunning() const { return engine::Routines::IsRunning(turn_); }

bool WX_Jubbet_Mover::IsParade() const { return mJoin.Stage().IsParadeJubbet(); }

void WX_Jubbet_Mover::MoveJubbet() {
  // A remaining move id means some clearing work has not reported its end, so this call does
  // nothing; the call made after the last id is removed gets through.
  if (!moveIds_.empty()) return;
  // True means the board went back to an obstacle phase waiting inside the running turn. Nothing
  // may be reset in that case, or the turn in progress would lose its once-per-turn flags.
  if (mJoin.Obstacles().TakeHandBack()) return;
  AllowUseItem = false;
  if (OnStartTurn) {
    OnStartTurn();
    return;
  }
  NoMoveCount = 0;
  isMoveDown = isMoveDiagonal = isAddJubbet = false;
  currentMoveType = MT::MoveDown;
  mJoin.Obstacles().StartTurn();
  // These flags let a phase run once per turn although SettledActions can be entered many times;
  // this is where they are rearmed.
  IsCannon = IsSpiderAct = IsCheckRotatorJubbet = IsCheckGhost = IsCheckMagicJubbetMove = IsButterFly = false;
  if (!gameObject()) return;
  turn_ = StartRoutine(TurnRoutine());
}

void WX_Jubbet_Mover::TweenComplete(const std::vector<int>& params) {
  // The list holds x, y and a third value that is not read. For example {2, 5, 1} clears the flag
  // of column 2, row 5.
  if (params.size() < 3) return;
  if (D::IsValidJubbetTilePos(params[0], params[1])) D::JubbetTile[params[0]][params[1]].isTween = false;
}

// The coordinates are those of the destination, so completion clears the flag of the cell the
// piece arrives at, not the one it left.
void WX_Jubbet_Mover::TweenTo(engine::GameObject* go, int x, int y, float seconds) {
  if (!go) return;
  engine::TweenOptions opts;
  opts.params = std::vector<int>{x, y, 1};
  opts.onComplete = [life = lifeToken(), this](const std::any& p) {
    // The tween can outlive this component. The token is captured by value, so it can be tested
    // before anything is reached through this.
    if (!life->alive) return;
    if (auto* v = std::any_cast<std::vector<int>>(&p)) TweenComplete(*v);
  };
  engine::Tween::MoveLocalTo(go, WX_Utils::GetPos(x, y), seconds, engine::Ease::Linear, std::move(opts));
}

// The view is fetched and its tween started while the source record still holds it; only then does
// the record move to the destination.
void WX_Jubbet_Mover::CarryOut(const WX_Data_Move& m, float seconds, bool markTween) {
  WX_Data_Jubbet& src = D::JubbetTile[m.srcPosX][m.srcPosY];
  if (engine::GameObject* go = src.JubbetGameObject) {
    // A piece still on its way to the source takes the new path at once; the
    // source's flag would otherwise wait for a tween that never ends.
    if (engine::Tween::IsTweening(go)) {
      engine::Tween::StopAll(go);
      src.isTween = false;
    }
    TweenTo(go, m.dstPosX, m.dstPosY, seconds);
  }
  WX_RotatorManager::ChangeJubbetData(m.srcPosX, m.srcPosY, m.dstPosX, m.dstPosY);
  // Set after the data move, so nothing that move writes to the destination can override the flag.
  if (markTween) D::JubbetTile[m.dstPosX][m.dstPosY].isTween = true;
}

void WX_Jubbet_Mover::StepMoveDown() {
  auto ice = mChecker->CheckMoveIceCreamDown();
  if (ice)
    for (const WX_Data_Move& m : *ice) {
      if (!D::JubbetTile[m.srcPosX][m.srcPosY].JubbetGameObject) continue;
      CarryOut(m, moveTime_Down, true);
      isMoveDown = true;
      // One ice cream move at most is carried out per pass; the others are planned afresh on the
      // next one.
      break;
    }
  // Planned after the ice cream move has been carried out, so the falls are worked out on the
  // board as it now stands.
  auto falls = mChecker->CheckMoveDown();
  if (falls) {
    isMoveDown = true;
    for (const WX_Data_Move& m : *falls) {
      CarryOut(m, moveTime_Down, true);
      // Keeps TweenWarpOut below from starting a second tween on a piece that this fall has just
      // sent on its way.
      D::JubbetTile[m.dstPosX][m.dstPosY].isWarpHole = false;
    }
  } else if (!ice) {
    isMoveDown = false;
  }
  if (D::IsWarpHole) TweenWarpOut();
  // Falls repeat until none is left, then a warp stage tries its warps. Otherwise slides come
  // next, unless the last slide step moved something, in which case refills get their turn first.
  if (isMoveDown) currentMoveType = MT::MoveDown;
  else if (D::IsWarpHole) currentMoveType = MT::WarpDown;
  else currentMoveType = isMoveDiagonal ? MT::AddJubbet : MT::MoveDiagonal;
}

void WX_Jubbet_Mover::StepDiagonal() {
  auto plan = mChecker->CheckMoveDiagonal();
  if (plan) {
    isMoveDiagonal = true;
    // Slides do not mark the destination as tweening, unlike falls and refills.
    for (const WX_Data_Move& m : *plan) CarryOut(m, moveTime_LeftRight, false);
    NoMoveCount = 0;
  } else {
    isMoveDiagonal = false;
    // Idle steps count towards settling only if the last refill step was idle too. From zero,
    // slide and refill steps alternate as 1, 2, 3, 4, 5, and the fifth reaches kSettledCount and
    // ends the passes.
    NoMoveCount = isAddJubbet ? 0 : NoMoveCount + 1;
  }
  // While a scanned cell is still receiving a tween the count is held at zero, so the board cannot
  // be declared settled in the middle of an animation.
  if (mChecker->IsTween) {
    NoMoveCount = 0;
    currentMoveType = isMoveDiagonal ? MT::MoveDown : MT::AddJubbet;
  } else if (NoMoveCount >= kSettledCount) {
    currentMoveType = MT::None;
  } else {
    currentMoveType = isMoveDiagonal ? MT::MoveDown : MT::AddJubbet;
  }
}

// Decides whether a refill may be a BRING piece. No more than one may be on the board already, and
// the goal must still need more than the board holds. With a target of 3, 1 delivered and 1 on the
// board, 3 - 1 = 2 is above 1 and it holds; with 2 delivered, 1 is not above 1 and it fails.
bool WX_Jubbet_Mover::BringRuleHolds(int x, int y) {
  double target = mJoin.Stage().ClearTargetBringCount();
  int delivered = mJoin.Stage().GoalCounts().CurrentBringTargetCount;
  if (D::BringDownCount > 1) return false;
  if (!(target > delivered)) return false;
  if (!(target - delivered > D::BringDownCount)) return false;
  // A warp exit anywhere from the refill row to the last row of the column rules the piece out.
  // IsBringDown then stays false until the next refill step sets it again.
  for (int row = y; row < D::kRows; ++row)
    if (D::ExternalTile[x][row].Jubbet_BG_Type == BG::WARP_OUT) {
      IsBringDown = false;
      return false;
    }
  return IsBringDown;
}

void WX_Jubbet_Mover::StepAddJubbet() {
  IsBringDown = true;
  auto plan = mChecker->CheckAddJubbet();
  if (plan && !plan->empty()) {
    isAddJubbet = true;
    for (std::size_t i = 0; i < plan->size(); ++i) {
      const WX_Data_Move& m = (*plan)[i];
      JT type = JT::NORMAL;
      // The position test comes first, so the rule is evaluated once per step and a pass adds at
      // most one BRING piece, in the plan's last cell.
      if (i + 1 == plan->size() && BringRuleHolds(m.dstPosX, m.dstPosY)) {
        type = JT::BRING;
        // Counted at once, so the limit in BringRuleHolds already includes this piece on the next
        // pass.
        ++D::BringDownCount;
      }
      if (mSetter) mSetter->MakeJubbet(m.dstPosX, m.dstPosY, type);
      WX_Data_Jubbet& dst = D::JubbetTile[m.dstPosX][m.dstPosY];
      if (engine::GameObject* go = dst.JubbetGameObject) {
        // The new view is put at the plan's source position first, so that it is seen moving in
        // instead of appearing in place.
        go->SetLocalPosition(WX_Utils::GetPos(m.srcPosX, m.srcPosY));
        TweenTo(go, m.dstPosX, m.dstPosY, moveTime_Down);
      }
      dst.isTween = true;
    }
  } else {
    isAddJubbet = false;
  }
  NoMoveCount = (isMoveDiagonal || isAddJubbet) ? 0 : NoMoveCount + 1;
  // This is the value left by the last slide step; CheckAddJubbet is const and does not refresh
  // it.
  if (mChecker->IsTween) {
    NoMoveCount = 0;
    currentMoveType = MT::MoveDiagonal;
  } else {
    currentMoveType = NoMoveCount < kSettledCount ? MT::MoveDiagonal : MT::None;
  }
}

void WX_Jubbet_Mover::GravityStep() {
  bringDownList.clear();
  if (!mChecker) {
    // Without a checker nothing can be planned, so None is set to let the turn loop finish instead
    // of running on without end.
    currentMoveType = MT::None;
    return;
  }
  switch (currentMoveType) {
    case MT::MoveDown: StepMoveDown(); break;
    case MT::WarpDown:
      if (CheckWarpMove()) currentMoveType = MT::MoveDown;
      else currentMoveType = isMoveDiagonal ? MT::AddJubbet : MT::MoveDiagonal;
      break;
    case MT::MoveDiagonal: StepDiagonal(); break;
    case MT::AddJubbet: StepAddJubbet(); break;
    case MT::None: break;
  }
  // Scanned after the step, when records have already moved, so a piece is listed in the same pass
  // that sends it to a delivery point, while its tween may still be running.
  if (mJoin.Stage().ClearTargetBring())
    for (int x = 0; x < D::kColumns; ++x)
      for (int y = 0; y < D::kRows; ++y)
        if (D::ExternalTile[x][y].IsBringDownPoint && D::JubbetTile[x][y].JubbetType() == JT::BRING) {
          WX_Data_Jubbet at;
          at.PosX = x;
          at.PosY = y;
          bringDownList.push_back(at);
        }
}

engine::Routine WX_Jubbet_Mover::TurnRoutine() {
  int state = mJoin.Lessons().CurrentTutorialState();
  if (std::ranges::find(T::kAdvancedByTurn, state) != std::end(T::kAdvancedByTurn))
    mJoin.Lessons().FirstOrNextShowTutorial();
  Phase("turn");
  for (;;) {
    GravityStep();
    if (!bringDownList.empty()) {
      // Leaves time for the arriving piece's tween, 0.1 s by default, to finish before it is
      // delivered.
      co_await engine::WaitSeconds{0.4f};
      // A copy keeps the loop valid across the waits, whatever happens to the member meanwhile.
      std::vector<WX_Data_Jubbet> deliver = bringDownList;
      for (const WX_Data_Jubbet& at : deliver) {
        Phase("delivery");
        mJoin.Obstacles().CheckBringDownPoint(at.PosX, at.PosY);
        co_await engine::WaitSeconds{0.1f};
      }
      // Delivery changes the board, so falls are looked for again even if the step above had just
      // settled it.
      ResetMoved();
      currentMoveType = MT::MoveDown;
    }
    if (currentMoveType == MT::None) co_await SettledActions();
    co_await engine::WaitSeconds{kPassGap};
    // Tested a second time because SettledActions may have asked for more falls; only a board that
    // is still None leaves the loop.
    if (currentMoveType == MT::None) break;
  }
  co_await BlockerPhases();
  EndOfTurn();
}

bool WX_Jubbet_Mover::NeedsSettling() const {
  if (!mChecker) return false;
  // A copy: the slide planner records tween state on its checker.
  WX_Jubbet_Checker probe = *mChecker;
  auto has = [](const WX_Jubbet_Checker::Plan& plan) { return plan && !plan->empty(); };
  return has(probe.CheckMoveDown()) || has(probe.CheckMoveDiagonal()) || has(probe.CheckAddJubbet());
}

// Runs each time the passes settle. A phase asks for another round by setting currentMoveType to
// MoveDown; leaving it at None ends the loop. Only the warp, the magic conversion and the parade
// or booster check return early, so several creature phases can follow one another in a single
// call.
engine::Routine WX_Jubbet_Mover::SettledActions() {
  Phase("settled");
  if (D::IsWarpHole && CheckWarpMove()) {
    Phase("warp");
    // Counted idle steps from before the warp would end the next loop
    // before the emptied entrance column is refilled.
    currentMoveType = MT::MoveDown;
    ResetMoved();
    co_return;
  }
  if (!IsCheckMagicJubbetMove) {
    // Set before the wait, so the conversion is not repeated when a later settled pass comes
    // through here.
    IsCheckMagicJubbetMove = true;
    Phase("magic");
    co_await mJoin.Clearing().ExcuteMagicJubbet_Coroutine();
    // The conversion may clear pieces; the creatures must find a full board,
    // so they wait for the next settled pass.
    if (NeedsSettling()) {
      currentMoveType = MT::MoveDown;
      ResetMoved();
      co_return;
    }
  }
  if (IsParade() || IsItemUseForActiveItem) co_return;
  WX_BoardObstacles& o = mJoin.Obstacles();
  using P = WX_BoardObstacles::Phase;
  if (o.Wants(P::Spider) && !IsSpiderAct) {
    currentMoveType = MT::MoveDown;
    IsSpiderAct = true;
    ResetMoved();
    Phase("spider");
    co_await o.Run(P::Spider);
  }
  // No per-turn flag guards this phase or the time bombs. Each settled pass asks again, so the
  // count or Wants must stop agreeing for the turn to end.
  if (D::NinjaJubbetCount >= 1 && o.Wants(P::Ninja)) {
    Phase("ninja");
    co_await o.Run(P::Ninja);
    currentMoveType = MT::MoveDown;
    ResetMoved();
  }
  if (o.Wants(P::Cannon) && !IsCannon) {
    currentMoveType = MT::MoveDown;
    IsCannon = true;
    ResetMoved();
    Phase("cannon");
    co_await o.Run(P::Cannon);
  }
  if (D::TimeBombJubbetCount >= 1 && o.Wants(P::TimeBomb)) {
    currentMoveType = MT::MoveDown;
    ResetMoved();
    Phase("timebomb");
    co_await o.Run(P::TimeBomb);
  }
  if (mRotatorManager && D::RotatorJubbetCount >= 1 && !IsCheckRotatorJubbet) {
    currentMoveType = MT::MoveDown;
    IsCheckRotatorJubbet = true;
    Phase("rotator");
    co_await mRotatorManager->MoveEffect_Rotator();
  }
  if (D::GhostCount >= 1 && o.Wants(P::Ghost) && !IsCheckGhost) {
    currentMoveType = MT::MoveDown;
    IsCheckGhost = true;
    ResetMoved();
    Phase("ghost");
    co_await o.Run(P::Ghost);
  }
  if (D::ButterFlyCount >= 1 && o.Wants(P::ButterFly) && !IsButterFly) {
    currentMoveType = MT::MoveDown;
    IsButterFly = true;
    ResetMoved();
    Phase("butterfly");
    co_await o.Run(P::ButterFly);
  }
}

engine::Routine WX_Jubbet_Mover::BlockerPhases() {
  // Read once, so all the phases below go by the same answer even though the routine waits between
  // them. Pumpkin, ink and snow bomb phases also run on a booster's turn; bacteria, factory and
  // chameleon phases do not.
  bool parade = IsParade(), booster = IsItemUseForActiveItem;
  WX_BoardObstacles& o = mJoin.Obstacles();
  using P = WX_BoardObstacles::Phase;
  if (!parade && o.Wants(P::Pumpkin)) {
    Phase("pumpkin");
    co_await o.Run(P::Pumpkin);
  }
  co_await engine::WaitSeconds{kPassGap};
  if (!parade && !booster && D::BacteriaJubbetCount >= 1 && o.Wants(P::Bacteria)) {
    Phase("bacteria");
    co_await o.Run(P::Bacteria);
  }
  if (!parade && !booster) {
    if (D::BacteriaFactoryJubbetCount >= 1 && o.Wants(P::BacteriaFactory)) {
      Phase("bacteriafactory");
      co_await o.Run(P::BacteriaFactory);
    }
    o.ResetBacteriaChange();
  }
  if (!parade && o.Wants(P::Ink)) {
    Phase("ink");
    co_await o.Run(P::Ink);
  }
  if (!parade && !booster && D::ChameleonJubbetCount >= 1 && o.Wants(P::Chameleon)) {
    Phase("chameleon");
    co_await o.Run(P::Chameleon);
  }
  if (!parade && o.Wants(P::SnowBomb)) {
    Phase("snowman");
    co_await o.Run(P::SnowBomb);
  }
}

void WX_Jubbet_Mover::EndOfTurn() {
  Phase("end");
  bool parade = IsParade(), booster = IsItemUseForActiveItem;
  WX_BoardStageFlow& stage = mJoin.Stage();
  WX_BoardClearing& clearing = mJoin.Clearing();
  WX_BoardObstacles& o = mJoin.Obstacles();
  isGameFail = false;
  if (!parade && !booster && D::TimeJubbet_Current_JubbetCount >= 1) {
    Phase("timepieces");
    if (clearing.DestroyExType() == WX_BoardClearing::DestroyEx::Normal) o.NextTimeJubbet();
    // The time pieces can end the game here only while moves remain; with none left, the checks
    // below decide the outcome.
    if (stage.GetCurrentMoves() >= 1) isGameFail = o.CheckTimeGameOver();
  }
  if (!isGameFail) {
    // A clear wins over a dead board, and only one failure path starts.
    if (stage.CheckGameClear()) {
      WX_JubbetTouchManager::AddTouch("GameClear");
      Phase("clear");
      stage.ExcuteClearProcess();
    } else if (mChecker && mChecker->CheckNoMatchJubbet()) {
      Phase("nomatch");
      stage.ExcuteFailProcess_NoMatch();
    } else {
      // Reached on each turn that neither clears the stage nor ends on a dead board, even when
      // moves remain.
      stage.ExcuteFailProcess();
    }
  }
  // From here on the steps run for every outcome, so items, touch and drag state are handed back
  // after a clear or a failure as well.
  mJoin.Boosters().ShowItemPer();
  ++D::MoveCount;
  o.ResetBacteriaChange();
  AllowUseItem = true;
  IsDestroyMagicJubbets = true;
  clearing.ClearMagicStartPointList();
  o.ResetSnowBombChange();
  WX_JubbetTouchManager::RemoveTouch(WX_JubbetDragManager::kLockName);
  clearing.SetDestroyExTypeNormal();
  IsItemUseForActiveItem = false;
  if (DragManagerScript) DragManagerScript->Reset();
}

// ---- Warp holes -------------------------------------------------------------

bool WX_Jubbet_Mover::CheckIsJubbetWarpOut(int id) const {
  // Only an exit whose piece layer is EMPTY_2 counts as free; an occupied one holds the entrance
  // back until its piece has moved on.
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y)
      if (D::ExternalTile[x][y].Jubbet_BG_Type == BG::WARP_OUT && D::ExternalTile[x][y].Warp_ID == id &&
          D::JubbetTile[x][y].JubbetType() == JT::EMPTY_2)
        return true;
  return false;
}

bool WX_Jubbet_Mover::IsWarpHole(int x, int y) const {
  if (!D::IsValidJubbetTilePos(x, y)) return false;
  // True only when the entrance can send right now: the cell is marked WARP_IN, its piece may
  // move, and an exit with the same id is free.
  return D::ExternalTile[x][y].Jubbet_BG_Type == BG::WARP_IN && D::JubbetTile[x][y].AllowMove &&
         CheckIsJubbetWarpOut(D::ExternalTile[x][y].Warp_ID);
}

bool WX_Jubbet_Mover::CheckWarpMove() {
  bool result = false;
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      if (!IsWarpHole(x, y)) continue;
      result = true;
      // A piece still arriving at the entrance is not moved yet, but the result stays true, so the
      // caller goes back to falls and tries again later.
      if (!D::JubbetTile[x][y].isTween) result = ChangeWarpJubbet(x, y);
    }
  return result;
}

bool WX_Jubbet_Mover::ChangeWarpJubbet(int x, int y) {
  int id = D::ExternalTile[x][y].Warp_ID;
  for (int ex = 0; ex < D::kColumns; ++ex)
    for (int ey = 0; ey < D::kRows; ++ey) {
      const WX_Data_Jubbet& under = D::ExternalTile[ex][ey];
      if (under.Jubbet_BG_Type != BG::WARP_OUT || under.Warp_ID != id) continue;
      if (WX_Jubbet* v = D::JubbetTile[x][y].JubbetClass) v->StopAnim_JubbetDown();
      WX_RotatorManager::ChangeJubbetData(x, y, ex, ey);
      if (engine::GameObject* go = D::JubbetTile[ex][ey].JubbetGameObject) {
        // The view starts one row index above the exit's own, and TweenWarpOut later brings it to
        // the exit cell itself.
        engine::Vec3 p = WX_Utils::GetPos(ex, ey + 1);
        p.z -= 5;
        go->SetLocalPosition(p);
      }
      // Hands the piece to TweenWarpOut, which the next fall step calls.
      D::JubbetTile[ex][ey].isWarpHole = true;
      // One exit per id: the entrance is empty now.
      return true;
    }
  return false;
}

void WX_Jubbet_Mover::TweenWarpOut() {
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      WX_Data_Jubbet& cell = D::JubbetTile[x][y];
      if (!cell.isWarpHole || !cell.JubbetGameObject) continue;
      TweenTo(cell.JubbetGameObject, x, y, moveTime_Down);
      cell.isTween = true;
      // Cleared so that one warp gives one tween; a flagged cell without a view is skipped and
      // keeps its flag.
      cell.isWarpHole = false;
    }
}
