/*
 * Runs the ninja phase: CheckAroundNinja scans the board and starts one ShootSuri routine for each
 * ninja, then waits until busy_ is zero and no clearing run is pending. Each routine picks a
 * target, flies the shuriken and lets Hit act on the cell. The IsNinJaTarget marks keep ninjas
 * that aim at about the same time off one another's pieces. TakeHandBack has to be called when a
 * clearing run ends, or the phase keeps waiting.
 */
#include "obstacles/creatures/WX_GamePlay_NinjaManager.h"

#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "obstacles/creatures/WX_CreatureLooks.h"
#include "obstacles/WX_CreatureClearing.h"
#include "platform/base/Random.h"
#include "platform/core/Pool.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Animator.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JM = WX_DefType::JUBBET_MAGIC;
using JC = WX_DefType::JUBBET_COLOR;
using creature_looks::Cell;

void WX_GamePlay_NinjaManager::ResetLoopForAllDestroyJubbet() {
  isLoopForAllDestroyJubbet = false;
  // This count holds the phase open just as the flag does, so a value left by a routine that was
  // stopped midway must not survive into the next stage.
  busy_ = 0;
}

void WX_GamePlay_NinjaManager::SearchAround(int posX, int posY, std::vector<Data_JubbetPos>& list, JT type,
                                            bool isMagic) {
  static constexpr int kAround[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  list.clear();
  for (const auto& d : kAround) {
    const int x = posX + d[0], y = posY + d[1];
    if (!D::IsValidJubbetTilePos(x, y)) continue;
    WX_Data_Jubbet& cell = Cell(x, y);
    if (cell.JubbetType() != type || cell.IsNinJaTarget) continue;
    if (isMagic && cell.JubbetMagicType == JM::NORMAL) continue;
    cell.IsNinJaTarget = true;
    list.push_back({x, y});
  }
}

std::vector<Data_JubbetPos> WX_GamePlay_NinjaManager::Candidates(int posX, int posY) {
  std::vector<Data_JubbetPos> list;
  SearchAround(posX, posY, list, JT::TARGET, false);
  if (list.empty()) SearchAround(posX, posY, list, JT::BRING, false);
  if (list.empty()) SearchAround(posX, posY, list, JT::NORMAL, true);
  // The search before this one found no unmarked magic piece, so whatever turns up here is plain.
  // A search that finds nothing marks nothing, so only the returned cells carry new marks.
  if (list.empty()) SearchAround(posX, posY, list, JT::NORMAL, false);
  return list;
}

engine::Routine WX_GamePlay_NinjaManager::CheckAroundNinja() {
  isLoopForAllDestroyJubbet = false;
  busy_ = 0;
  IsCheck = true;
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      if (Cell(x, y).JubbetType() != JT::NINJA) continue;
      // Counted before the routine starts, because ShootSuri takes one off again on both of its
      // ways out.
      ++busy_;
      creature_looks::Run(mOwner, ShootSuri(x, y));
      co_await engine::WaitFrame{};
    }
  // Every shuriken lands before the phase ends, whichever clears hand back
  // first: with several ninjas one hit's run may end while others still fly.
  while (busy_ > 0 || isLoopForAllDestroyJubbet) co_await engine::WaitFrame{};
}

engine::Routine WX_GamePlay_NinjaManager::ShootSuri(int posX, int posY) {
  std::vector<Data_JubbetPos> list = Candidates(posX, posY);
  if (list.empty()) {
    co_await engine::WaitSeconds{kNothingFound};
    --busy_;
    co_return;
  }
  if (WX_Jubbet* v = Cell(posX, posY).JubbetClass) v->Anim_NinjaShoot();
  // Range leaves out its upper bound, so three candidates give index 0, 1 or 2. The list cannot be
  // empty here.
  const Data_JubbetPos target = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  // The pieces not chosen are released before the first wait, so a ninja that starts a frame later
  // may still aim at them.
  for (const Data_JubbetPos& p : list)
    if (!(p == target)) Cell(p.PosX, p.PosY).IsNinJaTarget = false;
  co_await ShowEffectShuriken(posX, posY, target.PosX, target.PosY);
  --busy_;
}

engine::Routine WX_GamePlay_NinjaManager::ShowEffectShuriken(int posX, int posY, int targetPosX, int targetPosY) {
  co_await engine::WaitSeconds{kAim};
  for (auto& column : D::JubbetTile)
    for (WX_Data_Jubbet& cell : column) cell.IsNinJaTarget = false;
  WX_SoundManager::PlaySound_NinJa();
  engine::GameObject* shuriken = engine::Pool::Spawn("Effect_Shuriken", JubbetEffectCanvas);
  if (shuriken) {
    shuriken->SetLocalPosition(WX_Utils::GetPos(posX, posY));
    if (auto* a = shuriken->GetComponent<engine::Animator>()) a->Play("Anim_Shuriken");
    engine::Tween::MoveLocalTo(shuriken, WX_Utils::GetPos(targetPosX, targetPosY), kFlight, engine::Ease::QuadIn);
  }
  co_await engine::WaitSeconds{kFlight};
  // Read before Hit, which may empty the cell. A magic hit skips the final rest: it takes 0.3 +
  // 0.4 + 0.1 = 0.8 seconds, any other hit 1.0.
  const bool magic = Cell(targetPosX, targetPosY).JubbetType() == JT::NORMAL &&
                     Cell(targetPosX, targetPosY).JubbetMagicType != JM::NORMAL;
  Hit(targetPosX, targetPosY);
  co_await engine::WaitSeconds{kAfterHit};
  if (shuriken) {
    if (auto* a = shuriken->GetComponent<engine::Animator>()) a->Play("Idle");
    engine::Tween::StopAll(shuriken);
    if (engine::Pool::IsSpawned(shuriken)) engine::Pool::Despawn(shuriken);
  }
  if (!magic) co_await engine::WaitSeconds{kRest};
}

void WX_GamePlay_NinjaManager::Hit(int x, int y) {
  WX_Data_Jubbet& cell = Cell(x, y);
  const JT type = cell.JubbetType();
  if (type == JT::NORMAL && cell.JubbetMagicType != JM::NORMAL) {
    // Without a stage no clearing run starts, so the flag stays down; raised, it would make the
    // phase wait for a hand-back that never comes.
    if (!mStage) return;
    // Raised before the call, so that a hand-back arriving while Destroy_Jubbets is still running
    // is not lost.
    isLoopForAllDestroyJubbet = true;
    mStage->SetStartPoint();
    mStage->Destroy_Jubbets({&cell});
    return;
  }
  // Only what the ninja aimed at is taken: a beam of another hit may have
  // emptied the cell meanwhile, and an empty cell or an obstacle stays.
  if (type != JT::NORMAL && type != JT::TARGET && type != JT::BRING) return;
  if (type == JT::BRING) --D::BringDownCount;
  if (mStage) {
    mStage->PlayExplosion(x, y, type == JT::NORMAL ? cell.JubbetColor : JC::RAINBOW);
    mStage->ResetJubbetData(x, y);
  }
}

bool WX_GamePlay_NinjaManager::TakeHandBack() {
  if (!isLoopForAllDestroyJubbet) return false;
  isLoopForAllDestroyJubbet = false;
  return true;
}
