/*
 * Runs the ink pots in two stages. During the turn a hit only flags the pot and raises IsCheck;
 * later StartInkAction gathers the flagged pots, lets them shoot and throws one ball for each. A
 * target is changed in the board data at once, but its picture follows only when the ball lands.
 * DrawCell, ThrowControlPoint and Throw keep no state of the manager, which lets the candy dish
 * use them too.
 */
#include "obstacles/blockers/WX_GamePlay_InkManager.h"

#include "app/WX_Utils.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "obstacles/blockers/WX_ObstacleTemplates.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"
#include "platform/core/time/Tween.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;

namespace {

// JubbetMagicType is not looked at here, unlike in the candy dish's test.
bool NonBlackPlain(int x, int y) {
  const WX_Data_Jubbet& cell = D::JubbetTile[x][y];
  return cell.JubbetType() == JT::NORMAL && cell.JubbetColor != JC::BLACK;
}

// IsCheck gets the phase to run and the cell's flag tells which pot shoots. A second hit on the
// same pot sets the same flags again, so it still throws once.
void Activate(WX_GamePlay_InkManager& ink, int posX, int posY) {
  ink.IsCheck = true;
  WX_Data_Jubbet& pot = D::JubbetTile[posX][posY];
  pot.IsInkAciton = true;
  if (WX_Jubbet* v = pot.JubbetClass) v->PlayAnim_InkRotation();
}

}  // namespace

void WX_GamePlay_InkManager::CheckInkAround(int posX, int posY) {
  for (const Data_JubbetPos& n : D::HitNeighbours(posX, posY, JT::INK)) Activate(*this, n.PosX, n.PosY);
}

// Checks only the bounds; the caller must know that the cell holds a pot.
void WX_GamePlay_InkManager::ForceActive(int posX, int posY) {
  if (D::IsValidJubbetTilePos(posX, posY)) Activate(*this, posX, posY);
}

namespace {
bool AnyCell(const std::function<bool(int, int)>& eligible) {
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y)
      if (eligible(x, y)) return true;
  return false;
}
}  // namespace

bool WX_GamePlay_InkManager::IsExistNoneBlackNormalJubbet() { return AnyCell(NonBlackPlain); }

// The draw loop ends only on a hit, so a full scan first makes sure there is one. Drawing over the
// whole board gives each eligible cell the same chance. The answer of `eligible` must not change
// between calls.
std::optional<Data_JubbetPos> WX_GamePlay_InkManager::DrawCell(const std::function<bool(int, int)>& eligible) {
  if (!AnyCell(eligible)) return std::nullopt;
  for (;;) {
    const int x = engine::Random::Range(0, D::kColumns);
    const int y = engine::Random::Range(0, D::kRows);
    if (eligible(x, y)) return Data_JubbetPos{x, y};
  }
}

engine::Routine WX_GamePlay_InkManager::StartInkAction() {
  // Lowered before the first wait, so a pot hit while this routine runs can ask for the phase
  // again.
  IsCheck = false;
  const std::vector<Data_JubbetPos> pots = [] {
    std::vector<Data_JubbetPos> out;
    for (int x = 0; x < D::kColumns; ++x)
      for (int y = 0; y < D::kRows; ++y)
        if (D::JubbetTile[x][y].IsInkAciton) out.push_back({x, y});
    return out;
  }();
  for (const Data_JubbetPos& p : pots)
    if (WX_Jubbet* v = D::JubbetTile[p.PosX][p.PosY].JubbetClass) v->Ink_Shoot();
  co_await engine::WaitSeconds{kShotWait};
  for (const Data_JubbetPos& p : pots) {
    // Cleared even if no target is found, so the pot does not shoot again by itself next time.
    D::JubbetTile[p.PosX][p.PosY].IsInkAciton = false;
    ChangeNormalToTarget(p.PosX, p.PosY);
  }
  // Covers the 0.3 second flight with 0.2 to spare; the splash of 0.5 seconds runs on for 0.3
  // after the phase ends.
  co_await engine::WaitSeconds{kShotWait};
}

std::optional<Data_JubbetPos> WX_GamePlay_InkManager::ChangeNormalToTarget(int posX, int posY) {
  const auto target = DrawCell(NonBlackPlain);
  if (!target) return std::nullopt;
  WX_Data_Jubbet& cell = D::JubbetTile[target->PosX][target->PosY];
  cell.SetJubbetType(JT::NORMAL);
  // All pots throw in the same frame. Turning the piece black now keeps the next pot's draw from
  // choosing it again.
  cell.JubbetColor = JC::BLACK;
  if (WX_Jubbet* v = cell.JubbetClass) v->JubbetColor = JC::BLACK;

  engine::GameObject* ball = engine::Pool::Spawn(WX_ObstacleTemplates::kInkBall, JubbetEffectCanvas);
  WX_GameJubbetSetter* setter = mWX_GameJubbetSetter;
  engine::GameObject* canvas = JubbetEffectCanvas;
  const Data_JubbetPos to = *target;
  // Everything needed on landing is captured by value, and the cell's view is looked up again
  // because it may be gone by then.
  auto landed = [setter, canvas, to, ball = engine::ObjectRef(ball)] {
    if (setter && D::JubbetTile[to.PosX][to.PosY].JubbetClass) setter->SetJubbetTypeAndColor(to.PosX, to.PosY);
    if (ball && engine::Pool::IsSpawned(ball.get())) engine::Pool::Despawn(ball.get());
    WX_ObstacleTemplates::PlayEffect(WX_ObstacleTemplates::kInkExplosion, canvas, WX_Utils::GetPos(to.PosX, to.PosY),
                                     "Anim_Ink_Explosion", kSplashSeconds);
  };
  if (ball) {
    engine::Vec3 start = WX_Utils::GetPos(posX, posY);
    ball->SetLocalPosition({start.x, start.y + kThrowLift, -4});
    Throw(canvas, ball, {posX, posY}, to, std::move(landed));
  } else {
    // With no ball to fly, the landing happens at once, so the picture still turns black.
    landed();
  }
  return target;
}

// Starts from the midpoint and pushes it sideways, by a third of the distance for straight throws.
// The cells choose the case, not the coordinates, because the start is lifted above its own cell.
// Down a column from (0, 300) to (0, 0), a draw of 1 gives (-100, 150) and 0 gives (100, 150).
// Along a row from (0, 0) to (300, 0) the point is (150, 100).
engine::Vec3 WX_GamePlay_InkManager::ThrowControlPoint(engine::Vec3 s, engine::Vec3 t, Data_JubbetPos p,
                                                       Data_JubbetPos to, int draw01) {
  engine::Vec3 c{s.x - (s.x - t.x) / 2, s.y - (s.y - t.y) / 2, 0};
  if (to.PosX == p.PosX) c.x += (s.y - t.y) / (draw01 == 1 ? -3.0f : 3.0f);
  if (to.PosY == p.PosY) c.y += (s.x - t.x) / (to.PosX < p.PosX ? 3.0f : -3.0f);
  // Diagonal throws bow a fifth of the way, always to the upper side.
  const float lean = to.PosX > p.PosX ? 1.0f : -1.0f;
  // From (0, 0) to (100, 100) the midpoint (50, 50) moves to (30, 70); towards (-100, 100) it
  // mirrors to (-30, 70).
  if (to.PosX != p.PosX && to.PosY != p.PosY) {
    c.y -= lean * (s.x - t.x) / 5;
    c.x += lean * (s.y - t.y) / 5;
  }
  return c;
}

void WX_GamePlay_InkManager::Throw(engine::GameObject* canvas, engine::GameObject* flyer, Data_JubbetPos from,
                                   Data_JubbetPos to, std::function<void()> landed) {
  // The flyer's present position is the start, so it must be placed before this call.
  const engine::Vec3 s = flyer->localPosition();
  const engine::Vec3 t = WX_Utils::GetPos(to.PosX, to.PosY);
  // Drawn only for a throw along the column, as the arc asks.
  const int side = to.PosX == from.PosX ? engine::Random::Range(0, 2) : 0;
  const engine::Vec3 c = ThrowControlPoint(s, t, from, to, side);
  std::vector<engine::Vec3> path{c, t};
  if (canvas)
    for (engine::Vec3& point : path) point = canvas->TransformPoint(point);
  engine::TweenOptions opts;
  opts.onComplete = [landed = std::move(landed)](const std::any&) { landed(); };
  engine::Tween::PathTo(flyer, std::move(path), kFlight, engine::Ease::Linear, std::move(opts));
}
