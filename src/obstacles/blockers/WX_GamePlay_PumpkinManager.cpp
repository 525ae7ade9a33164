/*
 * Lets candy dishes turn plain pieces into TARGET pieces. As with the ink pots, hits only set
 * flags and StartPumpkinAction does the work later, borrowing the ink manager's draw and throw.
 * The target's type changes in the board data straight away, while its picture and the fire effect
 * wait for the candy to land.
 */
#include "obstacles/blockers/WX_GamePlay_PumpkinManager.h"

#include "app/WX_Utils.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "obstacles/blockers/WX_GamePlay_InkManager.h"
#include "obstacles/WX_CreatureClearing.h"
#include "obstacles/blockers/WX_ObstacleTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;

namespace {

// Both flags are needed: without IsCheck the phase is not wanted, and without the cell's own flag
// the dish is passed over.
void Activate(WX_GamePlay_PumpkinManager& dish, int posX, int posY) {
  dish.IsCheck = true;
  WX_Data_Jubbet& cell = D::JubbetTile[posX][posY];
  cell.IsPumpkinAciton = true;
  if (WX_Jubbet* v = cell.JubbetClass) v->PlayAnim_PumkinAction();
}

}  // namespace

void WX_GamePlay_PumpkinManager::CheckPumpkinAround(int posX, int posY) {
  for (const Data_JubbetPos& n : D::HitNeighbours(posX, posY, JT::CANDYDISH)) Activate(*this, n.PosX, n.PosY);
}

// Any cell on the board is accepted, so the caller must know it is a dish.
void WX_GamePlay_PumpkinManager::ForceActive(int posX, int posY) {
  if (D::IsValidJubbetTilePos(posX, posY)) Activate(*this, posX, posY);
}

bool WX_GamePlay_PumpkinManager::IsCheckAvalabelToChangeCandy(int ranX, int ranY) {
  if (!D::IsValidJubbetTilePos(ranX, ranY)) return false;
  const WX_Data_Jubbet& cell = D::JubbetTile[ranX][ranY];
  // Pieces with a magic type are spared, and so are earlier targets, whose type is no longer
  // NORMAL.
  return cell.JubbetType() == JT::NORMAL && cell.JubbetMagicType == WX_DefType::JUBBET_MAGIC::NORMAL;
}

// Walks the live board rather than a list made beforehand. A dish hit during the waits still gets
// its turn if the scan has not reached it yet; one already passed keeps its flag, with IsCheck
// raised, for the next phase.
engine::Routine WX_GamePlay_PumpkinManager::StartPumpkinAction() {
  IsCheck = false;
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      WX_Data_Jubbet& cell = D::JubbetTile[x][y];
      if (!cell.IsPumpkinAciton) continue;
      cell.IsPumpkinAciton = false;
      if (WX_Jubbet* v = cell.JubbetClass) v->PlayAnim_PumkinStart();
      ChangeNormalToTarget(x, y);
      // Dishes go one a frame, so three of them start over three frames, and the landing wait
      // begins after the last.
      co_await engine::WaitFrame{};
    }
  co_await engine::WaitSeconds{kLandingWait};
}

std::optional<Data_JubbetPos> WX_GamePlay_PumpkinManager::ChangeNormalToTarget(int posX, int posY) {
  const auto target = WX_GamePlay_InkManager::DrawCell(IsCheckAvalabelToChangeCandy);
  if (!target) return std::nullopt;
  WX_Data_Jubbet& cell = D::JubbetTile[target->PosX][target->PosY];
  // Changed before the candy flies, so the next dish cannot draw this piece too. ApplyRules comes
  // after it to work on the new type.
  cell.SetJubbetType(JT::TARGET);
  WX_GameJubbetSetter::ApplyRules(cell);

  engine::GameObject* candy = engine::Pool::Spawn(WX_ObstacleTemplates::kCandyBall, JubbetEffectCanvas);
  WX_GameJubbetSetter* setter = mWX_GameJubbetSetter;
  WX_CreatureClearing* clearing = mClearing;
  const Data_JubbetPos to = *target;
  // The setter may be null, but mClearing is used without a test and must be set before the phase
  // runs.
  auto landed = [setter, clearing, to, candy = engine::ObjectRef(candy)] {
    if (setter && D::JubbetTile[to.PosX][to.PosY].JubbetClass) setter->SetJubbetTypeAndColor(to.PosX, to.PosY);
    if (candy && engine::Pool::IsSpawned(candy.get())) engine::Pool::Despawn(candy.get());
    clearing->PlayEffect(WX_CreatureClearing::Effect::PumpkinFire, to.PosX, to.PosY);
  };
  if (candy) {
    engine::Vec3 start = WX_Utils::GetPos(posX, posY);
    start.y += WX_GamePlay_InkManager::kThrowLift;
    candy->SetLocalPosition(start);
    WX_GamePlay_InkManager::Throw(JubbetEffectCanvas, candy, {posX, posY}, to, std::move(landed));
  } else {
    // Without a candy object the piece changes its look and catches fire at once.
    landed();
  }
  return target;
}
