/*
 * Runs the swap booster as a choice of two cells followed by one item use. processType holds the
 * step: 1 waits for the first cell, 2 for the second, and 0 means no choice is open, which
 * includes the time after the request has gone out. TouchJubbet fills startSelectPos and
 * endSelectPos, and the routines started by OnUsed read them later, so isTouchJubbet locks out
 * taps until the pieces have moved.
 */
#include "stage/boosters/WX_BT_Itm_swap.h"

#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "platform/base/Log.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Animator.h"
#include "protocol/ProtocolGame.h"

namespace {
using D = WX_GamePlayDatas;

void On(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
}  // namespace

void WX_BT_Itm_swap::BeforeGuards() {
  // Steps 1 and 2 are a choice that can still be dropped; at 0 a request may be under way and must
  // not be disturbed.
  if (processType != 1 && processType != 2) return;
  processType = 0;
  On(Item_Select_A, false);
  // The first pick lowered this flag. It has to be up again before Click_Item reads the press
  // state, or the guards would see the board as taken.
  if (mWX_Jubbet_Mover) mWX_Jubbet_Mover->AllowUseItem = true;
}

void WX_BT_Itm_swap::UseItem() {
  WX_BT_Itm_Booster::UseItem();
  processType = 1;
}

void WX_BT_Itm_swap::Over(const engine::ObjectRef& mark, int x, int y) {
  if (auto* m = mark.get()) {
    m->SetLocalPosition(CellPos(x, y) + engine::Vec3{0, 0, -4});
    m->SetLocalScale({1, 1, 1});
    m->SetActive(true);
  }
}

void WX_BT_Itm_swap::SetTargetImg(int posX, int posY) {
  processType = 2;
  Over(Item_Select_A, posX, posY);
}

void WX_BT_Itm_swap::SetTargetImg_B(int posX, int posY) { Over(Item_Select_B, posX, posY); }

void WX_BT_Itm_swap::TouchJubbet(int posX, int posY) {
  if (isTouchJubbet) return;
  targetPosX = posX;
  targetPosY = posY;
  if (mWX_Jubbet_Mover) mWX_Jubbet_Mover->AllowUseItem = false;
  if (!WX_BoosterRules::SwapTakes(D::JubbetTile[posX][posY])) {
    PlayAnim_X();
    return;
  }
  const engine::Vec2 cell{static_cast<float>(posX), static_cast<float>(posY)};
  // A second tap on the chosen cell undoes the choice. Tapping (3,4) twice returns to step 1 with
  // nothing selected, while (3,4) and then (5,4) sends the request.
  if (processType == 2 && cell.x == startSelectPos.x && cell.y == startSelectPos.y) {
    WX_SoundManager::PlaySound_Swap_Select();
    processType = 1;
    startSelectPos = {-1, -1};
    On(Item_Select_A, false);
  } else if (processType == 2) {
    WX_SoundManager::PlaySound_Swap_Select();
    // Set before the request leaves, so a third tap cannot change endSelectPos while the answer is
    // awaited.
    isTouchJubbet = true;
    endSelectPos = cell;
    SetTargetImg_B(posX, posY);
    CallProtocol();
  } else if (processType == 1) {
    WX_SoundManager::PlaySound_Swap_Select();
    startSelectPos = cell;
    SetTargetImg(posX, posY);
  }
}

void WX_BT_Itm_swap::CallProtocol() {
  // Cleared before sending, so that a button press during the request is not taken by BeforeGuards
  // for an open choice.
  processType = 0;
  SendUse();
}

void WX_BT_Itm_swap::DropTap() {
  isTouchJubbet = false;
  processType = 0;
  On(Item_Select_A, false);
  On(Item_Select_B, false);
}

// The bomb slide mark is ignored: SwapMove raises IsItemUseForActiveItem either way.
void WX_BT_Itm_swap::OnUsed(bool) { RunSwap(); }

void WX_BT_Itm_swap::ResetUse() {
  isTouchJubbet = false;
  processType = 0;
  // No cell has the position (-1, -1), so a first tap cannot match a leftover choice.
  startSelectPos = endSelectPos = {-1, -1};
  for (const auto* o : {&Item_Select_A, &Item_Select_B, &Ani_Swap_A, &Ani_Swap_B}) On(*o, false);
}

void WX_BT_Itm_swap::CountUse(GameEndLogData& log) { ++log.ingameitem3; }

void WX_BT_Itm_swap::RunSwap() { StartRoutine(RunSwap_Coroutine()); }

engine::Routine WX_BT_Itm_swap::RunSwap_Coroutine() {
  spdlog::debug("RunSwap_Coroutine()");
  co_await engine::WaitSeconds{0.1f};
  // Not awaited, so the bursts play while the pieces glide. The bursts last 0.3 seconds and the
  // glide 0.2.
  StartRoutine(RunSwapEffect());
  On(Item_Select_A, false);
  On(Item_Select_B, false);
  co_await SwapMove();
  isTouchJubbet = false;
}

engine::Routine WX_BT_Itm_swap::RunSwapEffect() {
  WX_SoundManager::PlaySound_Swap_Boom();
  const int pos[2][2] = {{static_cast<int>(startSelectPos.x), static_cast<int>(startSelectPos.y)},
                         {static_cast<int>(endSelectPos.x), static_cast<int>(endSelectPos.y)}};
  const engine::ObjectRef* bursts[2] = {&Ani_Swap_A, &Ani_Swap_B};
  for (int i = 0; i < 2; ++i) {
    Over(*bursts[i], pos[i][0], pos[i][1]);
    if (auto* g = bursts[i]->get())
      if (auto* a = g->GetComponent<engine::Animator>()) {
        a->SetEnabled(true);
        a->Play("ani_swap");
      }
  }
  co_await engine::WaitSeconds{0.3f};
  On(Ani_Swap_A, false);
  On(Ani_Swap_B, false);
}

engine::Routine WX_BT_Itm_swap::SwapMove() {
  WX_SoundManager::PlaySound_Swap_Change();
  const int sx = static_cast<int>(startSelectPos.x), sy = static_cast<int>(startSelectPos.y);
  const int ex = static_cast<int>(endSelectPos.x), ey = static_cast<int>(endSelectPos.y);
  // The board data is swapped first and the pictures follow. With cells (2,3) and (2,4), cell
  // (2,3) now holds the piece that stood at (2,4), so its object is put back there and glides to
  // (2,3). This is why the start positions below are crossed.
  WX_BoosterRules::SwapCells(sx, sy, ex, ey);
  // Each piece starts where it stood and glides to its new cell.
  auto glide = [](const WX_Data_Jubbet& cell, int fromX, int fromY) {
    // A cell without an object has nothing to move.
    if (!cell.JubbetGameObject) return;
    WX_GameJubbetSetter::SetJubbetPos(cell.JubbetGameObject, fromX, fromY);
    engine::Tween::MoveLocalTo(cell.JubbetGameObject, WX_Utils::GetPos(cell.PosX, cell.PosY), 0.2f,
                               engine::Ease::QuadOut);
  };
  glide(D::JubbetTile[sx][sy], ex, ey);
  glide(D::JubbetTile[ex][ey], sx, sy);
  // As long as the tween above, so MoveJubbet starts once the pieces have arrived; change both
  // times together.
  co_await engine::WaitSeconds{0.2f};
  if (mWX_Jubbet_Mover) {
    mWX_Jubbet_Mover->AllowUseItem = true;
    // Both flags are set before MoveJubbet, so the turn it starts already finds them raised.
    mWX_Jubbet_Mover->IsItemUseForActiveItem = true;
    mWX_Jubbet_Mover->MoveJubbet();
  }
  if (mWX_JubbetDragManager) mWX_JubbetDragManager->StartHintIfNoAction();
}
