/*
 * Keeps a stack of board snapshots and puts the newest one back. Saving copies both grids, the
 * goal counts and the board counters into UndoDatas. Restoring runs in two stages:
 * SetJubbetTileForUndo pops a snapshot and writes its data into the live records, then
 * SetAllChangeForUndo rebuilds the pieces, goals and obstacle displays from it. The second stage
 * reads the live grids, so it must come after the first.
 */
#include "board/WX_UndoManager.h"

using D = WX_GamePlayDatas;

namespace {

// Clearing both pointers on the copy leaves the live cell's view untouched and keeps the snapshot
// from pointing at objects that may be destroyed later.
void CopyWithoutViews(const D::Grid& from, D::Grid& to) {
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      WX_Data_Jubbet copy = from[x][y].DeepCopy();
      copy.JubbetClass = nullptr;
      copy.JubbetGameObject = nullptr;
      to[x][y] = copy;
    }
}

// Writes into the existing records instead of replacing them, so pointers to cells stay valid.
void RestoreInPlace(const D::Grid& from, D::Grid& to) {
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) to[x][y].RestoreDataFrom(from[x][y]);
}

// Every board counter a snapshot carries, paired with its live field.
template <class F>
void ForEachCounter(Data_Undo& s, F&& f) {
  // The snapshot field is passed first and the live field second, and the callback decides the
  // direction of the copy. Saving and restoring share this list, so a counter added here is
  // handled by both.
  f(s.TimeJubbet_Limit_ScoreCount, D::TimeJubbet_Limit_ScoreCount);
  f(s.TimeJubbet_Current_ScoreCount, D::TimeJubbet_Current_ScoreCount);
  f(s.TimeJubbet_Current_JubbetCount, D::TimeJubbet_Current_JubbetCount);
  f(s.ChameleonJubbetCount, D::ChameleonJubbetCount);
  f(s.RotatorJubbetCount, D::RotatorJubbetCount);
  f(s.BacteriaJubbetCount, D::BacteriaJubbetCount);
  f(s.BacteriaFactoryJubbetCount, D::BacteriaFactoryJubbetCount);
  f(s.TimeBombJubbetCount, D::TimeBombJubbetCount);
  f(s.NinjaJubbetCount, D::NinjaJubbetCount);
  f(s.BringDownCount, D::BringDownCount);
  f(s.GhostCount, D::GhostCount);
  f(s.ButterFlyCount, D::ButterFlyCount);
}

}  // namespace

void WX_UndoManager::SaveJubbetTileForUndo(const WX_UndoGoalCounts& goals) {
  // The snapshot is filled in place on the stack, which spares a copy of two whole grids.
  Data_Undo& s = UndoDatas.emplace_back();
  CopyWithoutViews(D::JubbetTile, s.JubbetTile_Undo);
  CopyWithoutViews(D::ExternalTile, s.ExternalTile_Undo);
  s.CurrentBreakTargetCount = goals.CurrentBreakTargetCount;
  s.CurrentBringTargetCount = goals.CurrentBringTargetCount;
  s.CurrentQuotaCount = goals.CurrentQuotaCount;
  ForEachCounter(s, [](int& saved, const int& live) { saved = live; });
}

std::optional<Data_Undo> WX_UndoManager::SetJubbetTileForUndo() {
  if (UndoDatas.empty()) return std::nullopt;
  // Moved out before pop_back, which destroys the element.
  Data_Undo s = std::move(UndoDatas.back());
  UndoDatas.pop_back();

  // The board keeps its own records, so every list and manager that holds a
  // cell still holds a live one.
  RestoreInPlace(s.JubbetTile_Undo, D::JubbetTile);
  RestoreInPlace(s.ExternalTile_Undo, D::ExternalTile);
  ForEachCounter(s, [](const int& saved, int& live) { live = saved; });
  return s;
}

// ---- The stage's restore ----------------------------------------------------

#include "board/WX_BoardObstacles.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_Jubbet.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/input/Input.h"

void WX_UndoManager::SaveJubbetTileForUndo() { SaveJubbetTileForUndo(mJoin.Stage().GoalCounts()); }

// An empty stack returns before the hint is stopped, so a refused undo has no effect at all.
// Otherwise the hint is stopped before the cells change.
bool WX_UndoManager::RestoreLastUndo() {
  if (UndoDatas.empty()) return false;
  if (mWX_JubbetDragManager) mWX_JubbetDragManager->StopHintIfNoAction();
  std::optional<Data_Undo> s = SetJubbetTileForUndo();
  if (!s) return false;
  SetAllChangeForUndo(*s);
  return true;
}

// Expects the grids and board counters to hold the snapshot already; s supplies the goal counts
// and the ghosts' stun values.
void WX_UndoManager::SetAllChangeForUndo(const Data_Undo& s) {
  using JT = WX_DefType::JUBBET_TYPE;
  if (mWX_GameJubbetSetter) mWX_GameJubbetSetter->ResetBlocks();
  mJoin.Stage().SetGoalCounts(s.Goals());
  mJoin.Stage().GiveBackMove();
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      WX_Data_Jubbet& c = D::JubbetTile[x][y];
      // Without a setter no cell yields a view, so the piece work is skipped, while goals, move,
      // chocolate and time texts are still restored.
      WX_Jubbet* v = mWX_GameJubbetSetter ? mWX_GameJubbetSetter->RebuildPiece(x, y) : nullptr;
      if (!v) continue;
      v->CheckMagicJubbet_ForView();
      // Written again after the rebuild, so the test below works with the saved stun value
      // whatever the rebuild left there.
      c.GhostIsStun = s.JubbetTile_Undo[x][y].GhostIsStun;
      if (c.JubbetType() == JT::NORMAL) v->PlayAnim_JubbetPop();
      if (c.JubbetType() == JT::GHOST) {
        spdlog::debug("WX_GamePlayDatas.JubbetTile[{}, {}].GhostIsStun = {}", x, y, c.GhostIsStun);
        if (c.GhostIsStun > 0) {
          // A stunned ghost shows its stun object alone, so the normal and moving ones go off
          // first.
          for (engine::GameObject* o : {v->Ghost_Normal, v->Ghost_Move})
            if (o) o->SetActive(false);
          if (v->Ghost_Stun) v->Ghost_Stun->SetActive(true);
        }
      }
    }
  RestoreChocolatePos();
  mJoin.Obstacles().SetTimeJubbetTextCounts();
}

// Reads the level from the restored ExternalTile, so it has to run after the grids are back.
void WX_UndoManager::RestoreChocolatePos() {
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      int level = static_cast<int>(D::ExternalTile[x][y].TargetChocolate);
      // Only levels 1 to 3 are set; a cell at level 0 is passed over.
      if (level >= 1 && level <= 3) mJoin.Obstacles().SetChocolateTiles(x, y, level);
    }
}

void WX_UndoManager::Update() {
  // Cheat keys: developer builds only, and never under a running turn, whose
  // routines hold cells and views that a restore would replace, under a line
  // still held (it would commit across restored pieces) or under any lock.
  if (!engine::Engine::IsDeveloper()) return;
  // Any one of the three flags being false counts as a running turn. With no mover set, this part
  // never blocks.
  bool busy = mWX_Jubbet_Mover && (!mWX_Jubbet_Mover->AllowUseItem || !mWX_Jubbet_Mover->IsMove() ||
                                   !mWX_Jubbet_Mover->IsDestroyMagicJubbets);
  if (busy || WX_JubbetTouchManager::IsTouch() || (mWX_JubbetDragManager && mWX_JubbetDragManager->Count() > 0)) return;
  // If both keys go down in one frame, the snapshot just taken is the one restored.
  if (engine::Input::GetKeyDown("A")) SaveJubbetTileForUndo();
  if (engine::Input::GetKeyDown("S")) RestoreLastUndo();
}
