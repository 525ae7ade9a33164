/*
 * Moves butterflies between pieces by changing cell types at once and letting tweens catch up with
 * the looks. MoveButterFly hops each butterfly, then counts down the replacements that
 * DefeatButterFly queued; hops and new arrivals share LandOn, while defeats and the parade share
 * FlyOff. Since pieces can move during a flight, the tween callbacks ask the view for its present
 * cell instead of keeping the starting one.
 */
#include "obstacles/creatures/ButterFlyManager.h"

#include "board/WX_GameJubbetSetter.h"
#include "obstacles/creatures/WX_CreatureLooks.h"
#include "platform/base/Random.h"
#include "platform/core/time/Tween.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using creature_looks::Cell;
using creature_looks::Show;

namespace {
// Recomputes whether the piece may be moved and touched; it has to follow each type change, as the
// butterfly pins its piece.
void Rights(int x, int y) {
  WX_GameJubbetSetter::SetJubbetAllowMove(x, y);
  WX_GameJubbetSetter::SetJubbetAllowTouch(x, y);
}
void Rest(engine::GameObject* o) {
  if (o) o->SetLocalPosition({0, 0, 0});
}
engine::TweenOptions Then(std::function<void()> done) {
  engine::TweenOptions opts;
  opts.onComplete = [done = std::move(done)](const std::any&) { done(); };
  return opts;
}
}  // namespace

std::vector<Data_JubbetPos> ButterFlyManager::GetNormalJubbetPosList() {
  std::vector<Data_JubbetPos> list;
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y)
      if (Cell(x, y).JubbetType() == JT::NORMAL) list.push_back({x, y});
  return list;
}

engine::Routine ButterFlyManager::MoveButterFly() {
  // Clears the marks of the last phase, or butterflies that hopped then would be skipped now.
  for (auto& column : D::JubbetTile)
    for (WX_Data_Jubbet& cell : column) cell.IsButterFlyMove = false;
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      const WX_Data_Jubbet& cell = Cell(x, y);
      // The mark keeps a butterfly from hopping twice in one scan: one going from column 1 to
      // column 5 is met again at column 5 and passed over.
      if (cell.JubbetType() != JT::BUTTERFLY || cell.IsButterFlyMove) continue;
      // Listed afresh for each hop, since the previous one freed a cell and took another. The
      // butterfly's own cell still has type BUTTERFLY here, so it cannot be its own target.
      const std::vector<Data_JubbetPos> free = GetNormalJubbetPosList();
      if (free.empty()) continue;
      const Data_JubbetPos to = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
      MoveToBF(x, y, to.PosX, to.PosY);
      co_await engine::WaitFrame{};
    }
  for (std::size_t i = 0; i < butterflyBufferList.size();) {
    // A count of 4 runs 3, 2, 1, 0, so the replacement comes in the fourth phase. If no plain
    // piece is free, the entry stays at or below zero and is tried again next phase. After an
    // erase the index stays, because the next entry has moved into its place.
    if (--butterflyBufferList[i] <= 0 && AddButterFly()) butterflyBufferList.erase(butterflyBufferList.begin() + static_cast<std::ptrdiff_t>(i));
    else ++i;
  }
  // Longer than the 0.5 s flight, so the last butterfly has landed before the turn goes on.
  co_await engine::WaitSeconds{kPhaseWait};
}

void ButterFlyManager::LandOn(int x, int y, engine::Vec3 from) {
  WX_Data_Jubbet& cell = Cell(x, y);
  // The cell counts as a butterfly from take-off, so a later pick in the same phase cannot choose
  // it.
  cell.SetJubbetType(JT::BUTTERFLY);
  Rights(x, y);
  WX_Jubbet* v = cell.JubbetClass;
  if (!v) return;
  Show(v->ButterFly, true);
  Show(v->ButterFly_Idle, false);
  Rest(v->ButterFly_Idle);
  Show(v->ButterFly_Move, true);
  if (engine::GameObject* fly = v->ButterFly_Move) {
    // Starts at the world point it came from but keeps its own depth; the tween then brings it to
    // the local origin of its new piece.
    fly->SetPosition({from.x, from.y, fly->position().z});
    engine::Tween::MoveLocalTo(fly, {0, 0, 0}, kFlight, engine::Ease::QuadOut,
                               Then([this, life = creature_looks::Life(mOwner), v] {
                                 // The manager's owner may be gone, or the view may have left the
                                 // board with a negative PosX; in both cases the landing is
                                 // dropped.
                                 if (life->alive && v->PosX >= 0) TweenComplete(v->PosX, v->PosY);
                               }));
  }
}

void ButterFlyManager::MoveToBF(int posX, int posY, int dstPosX, int dstPosY) {
  Cell(dstPosX, dstPosY).IsButterFlyMove = true;
  WX_Data_Jubbet& src = Cell(posX, posY);
  src.SetJubbetType(JT::NORMAL);
  engine::Vec3 from{};
  if (WX_Jubbet* v = src.JubbetClass) {
    // Read before Rest puts the flying object back at its origin, so that the hop starts where the
    // butterfly was seen.
    if (v->ButterFly_Move) from = v->ButterFly_Move->position();
    for (engine::GameObject* o : {v->ButterFly, v->ButterFly_Idle, v->ButterFly_Move}) Show(o, false);
    Rest(v->ButterFly_Idle);
    Rest(v->ButterFly_Move);
  }
  Rights(posX, posY);
  LandOn(dstPosX, dstPosY, from);
}

bool ButterFlyManager::AddButterFly() {
  const std::vector<Data_JubbetPos> free = GetNormalJubbetPosList();
  if (free.empty()) return false;
  const Data_JubbetPos at = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
  LandOn(at.PosX, at.PosY, ButterFlyPos ? ButterFlyPos->position() : engine::Vec3{});
  return true;
}

void ButterFlyManager::TweenComplete(int x, int y) {
  WX_Jubbet* v = creature_looks::ViewAt(x, y);
  // The flight is over; only a butterfly still sitting there comes to rest.
  if (!v || Cell(x, y).JubbetType() != JT::BUTTERFLY) return;
  Show(v->ButterFly, true);
  Show(v->ButterFly_Idle, true);
  Show(v->ButterFly_Move, false);
}

void ButterFlyManager::FlyOff(int x, int y) {
  WX_Jubbet* v = Cell(x, y).JubbetClass;
  if (!v) return;
  Show(v->ButterFly_Idle, false);
  Show(v->ButterFly_Move, true);
  Rest(v->ButterFly_Idle);
  Rest(v->ButterFly_Move);
  if (engine::GameObject* fly = v->ButterFly_Move) {
    const engine::Vec3 to = ButterFlyPos ? ButterFlyPos->position() : fly->position();
    engine::Tween::MoveTo(fly, to, kFlight, engine::Ease::QuadOut,
                          Then([this, life = creature_looks::Life(mOwner), v] {
                            // The piece left behind may have fallen meanwhile:
                            // tidy the cell its view is on now.
                            if (life->alive && v->PosX >= 0) DefeatButterFly_TweenComplete(v->PosX, v->PosY);
                          }));
  }
}

void ButterFlyManager::DefeatButterFly(int posX, int posY) {
  if (!D::IsValidJubbetTilePos(posX, posY) || Cell(posX, posY).JubbetType() != JT::BUTTERFLY) return;
  // The new type makes a second hit on this cell fail the check above, so one butterfly queues one
  // replacement.
  Cell(posX, posY).SetJubbetType(JT::BUTTERFLY_DESTROY);
  butterflyBufferList.push_back(kReturnPhases);
  FlyOff(posX, posY);
}

void ButterFlyManager::DefeatButterFly_TweenComplete(int x, int y) {
  // The view may have moved since take-off, so the position is checked again.
  if (!D::IsValidJubbetTilePos(x, y)) return;
  Rights(x, y);
  // A butterfly that landed here meanwhile keeps its look.
  if (Cell(x, y).JubbetType() == JT::BUTTERFLY) return;
  if (WX_Jubbet* v = Cell(x, y).JubbetClass) {
    for (engine::GameObject* o : {v->ButterFly, v->ButterFly_Idle, v->ButterFly_Move}) Show(o, false);
    Rest(v->ButterFly_Idle);
    Rest(v->ButterFly_Move);
  }
}

void ButterFlyManager::ByeButterFlyForLastParade() {
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      if (Cell(x, y).JubbetType() != JT::BUTTERFLY) continue;
      // Becomes plain directly and adds nothing to butterflyBufferList, so no replacement follows.
      Cell(x, y).SetJubbetType(JT::NORMAL);
      FlyOff(x, y);
    }
}
