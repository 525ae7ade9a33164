/*
 * Moves each awake ghost one cell per phase, eating what it lands on. MoveGhost picks the steps in
 * one scan without pausing; MoveTween claims the target cell at once and starts the movement, and
 * Arrive moves the ghost's data only after the travel time. Until then the ghost's record stays in
 * its old cell, so the scan cannot meet the same ghost twice. Stun sets the count that MoveGhost
 * runs down.
 */
#include "obstacles/creatures/GhostManager.h"

#include <array>

#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "board/WX_RotatorManager.h"
#include "obstacles/creatures/WX_CreatureLooks.h"
#include "obstacles/WX_CreatureClearing.h"
#include "platform/base/Random.h"
#include "platform/core/time/Tween.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using creature_looks::Cell;
using creature_looks::Show;

namespace {
void AwakeLook(WX_Jubbet* v) {
  if (!v) return;
  Show(v->Ghost_Normal, true);
  Show(v->Ghost_Move, false);
  Show(v->Ghost_Stun, false);
}
}  // namespace

// Tries the four directions in random order, each once, and takes the first that fits. Nothing is
// returned when all four are off the board, of another type or already claimed.
std::optional<Data_JubbetPos> GhostManager::ChooseStep(int posX, int posY, JT pType_A, JT pType_B) {
  // 0 left, 1 right, 2 up, 3 down.
  static constexpr std::array<std::array<int, 2>, 4> kSteps{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
  std::array<bool, 4> tried{};
  for (int left = 4; left > 0; --left) {
    int k = engine::Random::Range(0, 4);
    while (tried[static_cast<std::size_t>(k)]) k = engine::Random::Range(0, 4);
    tried[static_cast<std::size_t>(k)] = true;
    const int x = posX + kSteps[static_cast<std::size_t>(k)][0], y = posY + kSteps[static_cast<std::size_t>(k)][1];
    if (!D::IsValidJubbetTilePos(x, y)) continue;
    const WX_Data_Jubbet& cell = Cell(x, y);
    // A claimed cell already reads as EMPTY_2, which is a type ghosts may enter; the flag is what
    // keeps a second ghost from choosing it.
    if ((cell.JubbetType() == pType_A || cell.JubbetType() == pType_B) && !cell.WillMoveGhost) return Data_JubbetPos{x, y};
  }
  return std::nullopt;
}

engine::Routine GhostManager::MoveGhost() {
  bool moved = false;
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      WX_Data_Jubbet& cell = Cell(x, y);
      if (cell.JubbetType() != JT::GHOST) continue;
      if (cell.GhostIsStun > 0) {
        // The phase that ends the stun is still spent resting. A count of 2 falls to 1, then to 0
        // with the awake look, and the ghost moves in the phase after that.
        if (--cell.GhostIsStun == 0) AwakeLook(cell.JubbetClass);
        continue;
      }
      // Targets and BRING pieces come first: a plain or empty neighbour is tried only when neither
      // is in reach.
      if (CheckAround(x, y, JT::TARGET, JT::BRING) || CheckAround(x, y, JT::NORMAL, JT::EMPTY_2)) moved = true;
    }
  if (moved) co_await engine::WaitSeconds{kPhaseWait};
}

bool GhostManager::CheckAround(int posX, int posY, JT pType_A, JT pType_B) {
  const auto step = ChooseStep(posX, posY, pType_A, pType_B);
  if (!step) return false;
  MoveTween(posX, posY, step->PosX, step->PosY);
  return true;
}

void GhostManager::MoveTween(int srcX, int srcY, int dstX, int dstY) {
  WX_SoundManager::PlaySound_JubbetGhost();
  WX_Data_Jubbet& dst = Cell(dstX, dstY);
  // Must be read before the type is overwritten below, or the eaten BRING piece would remain in
  // the count.
  if (dst.JubbetType() == JT::BRING) --D::BringDownCount;
  // The eaten piece stays in sight until the ghost is there.
  dst.SetJubbetType(JT::EMPTY_2);
  dst.WillMoveGhost = true;
  WX_Data_Jubbet& src = Cell(srcX, srcY);
  if (engine::GameObject* go = src.JubbetGameObject)
    engine::Tween::MoveLocalTo(go, WX_Utils::GetPos(dstX, dstY), kMoveTime, engine::Ease::QuadOut);
  if (WX_Jubbet* v = src.JubbetClass) {
    Show(v->Ghost_Normal, false);
    if (v->Ghost_Move) {
      engine::Vec3 s = v->Ghost_Move->localScale();
      // Mirrors the moving look for a step to the right, such as column 2 to 3; left, up and down
      // use the unmirrored one.
      s.x = srcX < dstX ? -1.0f : 1.0f;
      v->Ghost_Move->SetLocalScale(s);
    }
    Show(v->Ghost_Move, true);
    Show(v->Ghost_Stun, false);
  }
  // The arrival is timed here rather than left to the tween, so the phase's
  // closing wait always covers it.
  creature_looks::Run(mOwner, Arrive(srcX, srcY, dstX, dstY));
}

engine::Routine GhostManager::Arrive(int srcX, int srcY, int dstX, int dstY) {
  co_await engine::WaitSeconds{kMoveTime};
  TweenComplete(srcX, srcY, dstX, dstY);
}

void GhostManager::TweenComplete(int srcX, int srcY, int dstX, int dstY) {
  // The eaten piece is cleared first, while it still belongs to the target cell; after the
  // exchange that cell holds the ghost.
  if (mStage) mStage->ResetJubbetData(dstX, dstY);
  WX_RotatorManager::ChangeJubbetData(srcX, srcY, dstX, dstY);
  // Releases the claim, so that ghosts can choose this cell again in later phases.
  Cell(dstX, dstY).WillMoveGhost = false;
  AwakeLook(Cell(dstX, dstY).JubbetClass);
}

void GhostManager::Stun(int posX, int posY) {
  if (!D::IsValidJubbetTilePos(posX, posY)) return;
  // Sets the count instead of adding to it, so a second hit restarts the stun and does not
  // lengthen it beyond kStunPhases.
  Cell(posX, posY).GhostIsStun = kStunPhases;
  if (WX_Jubbet* v = Cell(posX, posY).JubbetClass) {
    Show(v->Ghost_Normal, false);
    Show(v->Ghost_Move, false);
    Show(v->Ghost_Stun, true);
  }
}
