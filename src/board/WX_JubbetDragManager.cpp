/*
 * Builds the dragged line out of board records and decides what becomes of it on release. SetJubet
 * is called repeatedly while the pointer is down and either starts the line, extends it, fills a
 * gap by a found path, or cuts it back; ForceReset then cancels or commits it. The line holds
 * pointers into WX_GamePlayDatas::JubbetTile, and the line setter's segments must be changed in
 * step with it. The hint routine runs between lines: the first piece stops it and the end of the
 * line starts it again.
 */
#include "board/WX_JubbetDragManager.h"

#include <algorithm>
#include <cstdlib>

#include "app/ui/WX_SoundManager.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "board/WX_JubbetLineSetter.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Checker.h"
#include "board/WX_Jubbet_Mover.h"
#include "board/WX_UndoManager.h"
#include "platform/core/GameObject.h"

using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using D = WX_GamePlayDatas;
using T = WX_BoardTutorial;

// Only the two neighbours in the line are compared, so a rainbow lets the line change colour: red,
// rainbow, blue passes as two valid joins, while red, blue is refused.
bool WX_JubbetDragManager::CanJoin(const WX_Data_Jubbet& last, const WX_Data_Jubbet& next) {
  bool lastRainbow = last.JubbetType() == JT::RAINBOW, nextRainbow = next.JubbetType() == JT::RAINBOW;
  bool lastNormal = D::IsNormalJubbet(last.JubbetType()), nextNormal = D::IsNormalJubbet(next.JubbetType());
  if (nextRainbow && (lastNormal || lastRainbow)) return true;
  if (lastRainbow && nextNormal) return true;
  return nextNormal && next.JubbetColor == last.JubbetColor;
}

// Outside the listed lesson states each cell passes. In states 002_4 to 002_9 a touch on the one
// expected cell also advances the lesson, so this is not a pure test: call it once per touch,
// after the lock and position checks. The last cell, (4, 2) in 002_10, passes without advancing.
bool WX_JubbetDragManager::PassesTutorialGate(int x, int y) const {
  int state = mJoin.Lessons().CurrentTutorialState();
  auto at = [&](int cx, int cy) { return x == cx && y == cy; };
  bool allowed = true, advance = false;
  switch (state) {
    case T::Tutorial001_1: allowed = x >= 2 && x <= 4 && y == 4; break;
    case T::Tutorial001_2:
      allowed = ((x == 1 || x == 5) && (y == 4 || y == 5)) || (x >= 2 && x <= 4 && y == 3);
      break;
    case T::Tutorial002_4: allowed = advance = at(4, 4); break;
    case T::Tutorial002_5: allowed = advance = at(3, 4); break;
    case T::Tutorial002_6: allowed = advance = at(2, 4); break;
    case T::Tutorial002_7: allowed = advance = at(2, 3); break;
    case T::Tutorial002_8: allowed = advance = at(2, 2); break;
    case T::Tutorial002_9: allowed = advance = at(3, 2); break;
    case T::Tutorial002_10: allowed = at(4, 2); break;
    default: break;
  }
  if (advance) mJoin.Lessons().FirstOrNextShowTutorial();
  return allowed;
}

void WX_JubbetDragManager::SetJubet(engine::GameObject* jubbetGO) {
  if (WX_JubbetTouchManager::IsTouch() || !jubbetGO) return;
  auto* view = jubbetGO->GetComponent<WX_Jubbet>();
  if (!view || !D::IsValidJubbetTilePos(view->PosX, view->PosY)) return;
  if (!PassesTutorialGate(view->PosX, view->PosY)) return;
  WX_Data_Jubbet* c = &D::JubbetTile[view->PosX][view->PosY];
  auto& line = *dragJubbetList;

  if (line.empty()) {
    // AllowTouch is asked of the first piece only; later pieces are judged by CanJoin.
    if (!c->AllowTouch) return;
    // The piece goes in before the hint stops, because StopHintIfNoAction reads the front of the
    // line to know which piece to leave pressed.
    InsertListJubbet(c);
    StopHintIfNoAction();
    SetTransparent();
    return;
  }
  WX_Data_Jubbet* last = line.back();
  // A finger resting on the last piece calls this again and again; without this return the IsSame
  // branch would replay the cut-back sound and checks each time.
  if (c == last) return;
  if (IsSame(c)) {
    AfterReset(c);
    return;
  }
  if (!CanJoin(*last, *c)) return;
  // Diagonal neighbours count as adjacent: from (2, 3) to (3, 4) both differences are 1.
  if (std::abs(c->PosX - last->PosX) <= 1 && std::abs(c->PosY - last->PosY) <= 1) {
    if (mWX_JubbetLineSetter) mWX_JubbetLineSetter->ConnectLine(last->PosX, last->PosY, c->PosX, c->PosY, c->JubbetColor);
    InsertListJubbet(c);
  } else {
    mPathFindManager.dragJubbetList = &line;
    auto path = mPathFindManager.FindShortestDistance(last->PosX, last->PosY, c->PosX, c->PosY);
    if (!path || path->size() < 2) return;
    // Element 0 of the path is the piece the line already ends with, so a path of 4 cells adds 3
    // segments and 3 pieces.
    for (std::size_t i = 1; i < path->size(); ++i) {
      const Data_JubbetPos& from = (*path)[i - 1];
      const Data_JubbetPos& to = (*path)[i];
      WX_Data_Jubbet* d = &D::JubbetTile[to.PosX][to.PosY];
      if (mWX_JubbetLineSetter) mWX_JubbetLineSetter->ConnectLine(from.PosX, from.PosY, to.PosX, to.PosY, d->JubbetColor);
      InsertListJubbet(d);
    }
  }
  SetTransparent();
}

// Compares addresses, which works because each record is a fixed slot of the board.
bool WX_JubbetDragManager::IsSame(const WX_Data_Jubbet* piece) const {
  return std::find(dragJubbetList->begin(), dragJubbetList->end(), piece) != dragJubbetList->end();
}

// A piece already in the line is ignored. The clearing engine is given the whole line after each
// addition, so its magic pieces and guide lines follow the current length.
void WX_JubbetDragManager::InsertListJubbet(WX_Data_Jubbet* piece) {
  if (IsSame(piece)) return;
  auto& line = *dragJubbetList;
  line.push_back(piece);
  WX_SoundManager::PlaySound_JubbetLine(static_cast<int>(line.size()));
  for (WX_Data_Jubbet* p : line)
    if (p->JubbetClass) p->JubbetClass->PlayAnim_JubbetPush();
  mJoin.Clearing().CheckMagicJubbet(line);
  mJoin.Clearing().CheckLines(line);
}

void WX_JubbetDragManager::AfterReset(WX_Data_Jubbet* piece) {
  auto& line = *dragJubbetList;
  auto it = std::find(line.begin(), line.end(), piece);
  if (it == line.end()) return;
  int index = static_cast<int>(it - line.begin());
  // Segment i joins pieces i and i + 1, so the cut starts at segment index. With 5 pieces and
  // index 2, segments 2 and 3 go, then pieces 3 and 4, leaving 3 pieces and 2 segments.
  if (mWX_JubbetLineSetter) mWX_JubbetLineSetter->AfterRemoveLine(index);
  while (static_cast<int>(line.size()) > index + 1) {
    // The pointer stays usable after the erase, since the list does not own the board record.
    WX_Data_Jubbet* removed = line[static_cast<std::size_t>(index + 1)];
    line.erase(line.begin() + index + 1);
    mJoin.Clearing().DeleteMagicJubet(*removed);
    if (removed->JubbetClass) removed->JubbetClass->PlayAnim_JubbetPop();
  }
  SetTransparent();
  mJoin.Clearing().CheckMagicJubbet(line);
  mJoin.Clearing().CheckLines(line);
  WX_SoundManager::PlaySound_JubbetLine(static_cast<int>(line.size()));
}

void WX_JubbetDragManager::Reset() {
  // A commit holds the lock, so a release during it cannot end the same line twice.
  if (!WX_JubbetTouchManager::IsTouch()) ForceReset();
}

void WX_JubbetDragManager::ForceReset() {
  auto& line = *dragJubbetList;
  if (line.empty()) return;
  bool cancel = line.size() < 3;
  int state = mJoin.Lessons().CurrentTutorialState();
  // The guided path has 7 cells, from (4, 4) to (4, 2), so a release with 6 or fewer sends the
  // lesson back to its first step and cancels even a line long enough to clear.
  if (state >= T::Tutorial002_4 && state <= T::Tutorial002_10 && line.size() <= 6) {
    mJoin.Lessons().SetTutorialState(T::Tutorial002_4);
    cancel = true;
  }
  mJoin.Clearing().ResetGuideLine();
  // Must come before the line is emptied, because ResetTransparent returns at once on an empty
  // line and the dimming would stay.
  ResetTransparent();
  StartHintIfNoAction();
  if (cancel) {
    for (WX_Data_Jubbet* p : line)
      if (p->JubbetClass) p->JubbetClass->PlayAnim_JubbetPop();
    line.clear();
  } else {
    WX_JubbetTouchManager::AddTouch(kLockName);
    // The snapshot is taken before the move is spent and the pieces are destroyed, so that undo
    // returns to the state before this line.
    if (mWX_UndoManager) mWX_UndoManager->SaveJubbetTileForUndo(mJoin.Stage().GoalCounts());
    mJoin.Stage().UseMoves();
    for (WX_Data_Jubbet* p : line)
      if (p->JubbetClass) p->JubbetClass->PlayAnim_JubbetPop();
    // The shared list itself is handed over, not a copy, so it is not cleared here.
    mJoin.Clearing().Destroy_Jubbets(dragJubbetList);
  }
  if (mWX_JubbetLineSetter) mWX_JubbetLineSetter->RemoveLine();
}

void WX_JubbetDragManager::SetTransparent() {
  auto& line = *dragJubbetList;
  if (line.empty()) return;
  // The last piece sets the colour that may follow. After a rainbow each piece is back to full,
  // and rainbow pieces are not dimmed for other colours.
  JC k = line.back()->JubbetColor;
  for (auto& column : D::JubbetTile)
    for (auto& cell : column) {
      if (!cell.JubbetClass) continue;
      if (k == JC::RAINBOW) cell.JubbetClass->SetDimAlpha(1);
      else if (cell.JubbetColor != JC::RAINBOW && cell.JubbetColor != k) cell.JubbetClass->SetDimAlpha(0.5f);
    }
  // Runs after the dimming loop to undo it for the line: in red, rainbow, blue the red piece was
  // just set to 0.5.
  for (WX_Data_Jubbet* p : line)
    if (p->JubbetClass) p->JubbetClass->SetDimAlpha(1);
}

void WX_JubbetDragManager::ResetTransparent() {
  if (dragJubbetList->empty()) return;
  // Every piece back to full: a line that changed colour through a rainbow
  // and was cut back may have dimmed pieces of its final colour.
  for (auto& column : D::JubbetTile)
    for (auto& cell : column)
      if (cell.JubbetClass) cell.JubbetClass->SetDimAlpha(1);
}

void WX_JubbetDragManager::StartHintIfNoAction() {
  // Stopping the old routine first restarts the wait and keeps two hint loops from running
  // together.
  if (hintRoutine_) StopRoutine(hintRoutine_);
  hintRoutine_ = {};
  if (gameObject() && isActiveAndEnabled()) hintRoutine_ = StartRoutine(StartHintIfNoAction_Coroutine());
}

engine::Routine WX_JubbetDragManager::StartHintIfNoAction_Coroutine() {
  // One routine repeats the wobble every 5 s, as a restart after each would.
  for (;;) {
    co_await engine::WaitSeconds{kHintDelay};
    // This ends the loop for good, not just one round; hints return when StartHintIfNoAction is
    // called again.
    if (mWX_Jubbet_Mover && !mWX_Jubbet_Mover->AllowUseItem) co_return;
    hintJubbetList.clear();
    if (mWX_Jubbet_Checker) hintJubbetList = mWX_Jubbet_Checker->Check3MatchJubbet();
    for (WX_Data_Jubbet* p : hintJubbetList)
      if (p->JubbetClass) p->JubbetClass->ShowHint();
  }
}

void WX_JubbetDragManager::StopHintIfNoAction() {
  if (hintRoutine_) StopRoutine(hintRoutine_);
  hintRoutine_ = {};
  auto& line = *dragJubbetList;
  if (!line.empty()) {
    WX_Data_Jubbet* first = line.front();
    for (WX_Data_Jubbet* p : hintJubbetList) {
      if (!p->JubbetClass) continue;
      p->JubbetClass->StopHint();
      // The first piece of the new line has just played its push, so it is spared the pop.
      if (p->PosX != first->PosX || p->PosY != first->PosY) p->JubbetClass->PlayAnim_JubbetPop();
    }
  }
  hintJubbetList.clear();
}
