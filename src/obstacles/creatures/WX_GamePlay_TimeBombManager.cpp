/*
 * Runs the storm cloud phase: each cloud below the top level grows by one, and each one at the top
 * level strikes its neighbours and drops back to level 1. DeleteJubbet handles plain pieces and
 * ice on the spot but only collects magic pieces, which go to the clearing engine in one call
 * after the whole board is scanned. The phase then waits until TakeHandBack lowers the flag.
 */
#include "obstacles/creatures/WX_GamePlay_TimeBombManager.h"

#include "board/WX_GameJubbetSetter.h"
#include "obstacles/creatures/WX_CreatureLooks.h"
#include "obstacles/WX_CreatureClearing.h"
#include "platform/core/Pool.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Sprite.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JM = WX_DefType::JUBBET_MAGIC;
using creature_looks::Cell;

std::vector<Data_JubbetPos> WX_GamePlay_TimeBombManager::StrikeOrder(int x, int y) {
  // The positions are not checked against the board: a cloud at (0, 0) also yields (-1, 0).
  // DeleteJubbet drops such cells.
  return {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}, {x + 1, y + 1}, {x + 1, y - 1}, {x - 1, y + 1}, {x - 1, y - 1}};
}

engine::Routine WX_GamePlay_TimeBombManager::CheckTimeBomb() {
  isLoopForAllDestroyJubbet = false;
  // A second call in the same turn skips the growth and the strikes, so a cloud cannot gain two
  // levels in one turn.
  if (!IsCheck) {
    IsCheck = true;
    std::vector<WX_Data_Jubbet*> magic;
    for (int x = 0; x < D::kColumns; ++x)
      for (int y = 0; y < D::kRows; ++y) {
        WX_Data_Jubbet& cell = Cell(x, y);
        if (cell.JubbetType() != JT::TIME_BOMB) continue;
        // A cloud at level 4 becomes 5 here and leaves the loop body, so its strike comes only in
        // the next turn's phase.
        if (cell.JubbetLevel < kTopLevel) {
          ++cell.JubbetLevel;
          if (mSetter) mSetter->SetJubbetTypeAndColor(x, y);
          continue;
        }
        if (cell.JubbetClass) cell.JubbetClass->PlayAnim_TimeBomb_3();
        for (const Data_JubbetPos& n : StrikeOrder(x, y)) DeleteJubbet(n.PosX, n.PosY, magic);
        creature_looks::Run(mOwner, ChangeTimeBomb(x, y));
      }
    if (!magic.empty() && mStage) {
      // Raised only when a run really starts, and before the call, so the wait below neither hangs
      // without a run nor misses an early hand-back.
      isLoopForAllDestroyJubbet = true;
      mStage->Destroy_Jubbets(std::move(magic));
    }
  }
  while (isLoopForAllDestroyJubbet) co_await engine::WaitFrame{};
}

void WX_GamePlay_TimeBombManager::DeleteJubbet(int posX, int posY, std::vector<WX_Data_Jubbet*>& destroyJubbetList) {
  if (!D::IsValidJubbetTilePos(posX, posY)) return;
  WX_Data_Jubbet& cell = Cell(posX, posY);
  switch (cell.JubbetType()) {
    case JT::NORMAL:
    case JT::TIME_NORMAL:
      if (mStage) mStage->CheckTimeJubbet(posX, posY);
      creature_looks::Run(mOwner, PlayExplosionEffect(posX, posY));
      if (cell.JubbetMagicType != JM::NORMAL) {
        if (mStage) mStage->SetStartPoint();
        // The cell is left filled, because the clearing engine still needs the piece to fire its
        // line.
        destroyJubbetList.push_back(&cell);
        return;
      }
      if (mStage) mStage->ResetJubbetData(posX, posY);
      return;
    case JT::ICE:
      creature_looks::Run(mOwner, PlayExplosionEffect(posX, posY));
      // Ice costs one strike and the piece under it stays. With two striking clouds beside it, the
      // first melts the ice and the second removes the piece if it is plain.
      cell.SetJubbetType(JT::NORMAL);
      if (cell.JubbetClass) cell.JubbetClass->HideIce();
      if (mSetter) mSetter->SetJubbetTypeAndColor(posX, posY);
      return;
    default: return;
  }
}

engine::Routine WX_GamePlay_TimeBombManager::PlayExplosionEffect(int x, int y) {
  co_await engine::WaitFrame{};
  engine::GameObject* effect = engine::Pool::Spawn("Effect_Electric", JubbetEffectCanvas);
  if (!effect) co_return;
  const engine::Vec3 at = WX_Utils::GetPos(x, y);
  effect->SetLocalPosition({at.x, at.y, -10});
  if (auto* a = effect->GetComponent<engine::Animator>()) a->Play("Effect_Electric");
  co_await engine::WaitSeconds{kLightning};
  // Something else may have returned the effect during the wait, so it is despawned only if it is
  // still out.
  if (engine::Pool::IsSpawned(effect)) engine::Pool::Despawn(effect);
}

engine::Routine WX_GamePlay_TimeBombManager::ChangeTimeBomb(int x, int y) {
  // The level drops at once, so a rotator that carries the cloud off in the
  // meantime cannot carry a level-5 cloud into a second strike; the look
  // follows with the delay.
  Cell(x, y).JubbetLevel = 1;
  WX_Jubbet* view = Cell(x, y).JubbetClass;
  co_await engine::WaitSeconds{kBackToOne};
  if (!view) co_return;
  // The cloud may have moved during the wait, so its position is read from the view. If it went
  // from (2, 3) to (3, 3), the cell at (3, 3) is redrawn, and only if that cell still holds this
  // view.
  const int vx = view->PosX, vy = view->PosY;
  if (D::IsValidJubbetTilePos(vx, vy) && Cell(vx, vy).JubbetClass == view && mSetter) mSetter->SetJubbetTypeAndColor(vx, vy);
}

bool WX_GamePlay_TimeBombManager::TakeHandBack() {
  if (!isLoopForAllDestroyJubbet) return false;
  isLoopForAllDestroyJubbet = false;
  return true;
}
