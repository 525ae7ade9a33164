/*
 * Runs the cannon phase: AddTurn advances a shared counter per kind, and a counter that reaches
 * Shoot fires the beams and then hits the rays. Attack deals with ordinary cells itself through
 * CheckDestroyRule and gives magic pieces to the clearing engine. In that case the counter stays
 * at Shoot, and AddTurn waits, until TakeHandBack completes the shot. A completed shot puts its
 * counter back to Turn_1.
 */
#include "obstacles/creatures/CannonManager.h"

#include "app/ui/WX_SoundManager.h"
#include "board/WX_GameJubbetSetter.h"
#include "obstacles/creatures/ButterFlyManager.h"
#include "obstacles/creatures/GhostManager.h"
#include "obstacles/creatures/SpiderManager.h"
#include "obstacles/creatures/WX_CreatureLooks.h"
#include "obstacles/WX_CreatureClearing.h"
#include "obstacles/blockers/WX_GamePlay_InkManager.h"
#include "obstacles/blockers/WX_GamePlay_PumpkinManager.h"
#include "obstacles/blockers/WX_GamePlay_SnowManager.h"
#include "obstacles/creatures/WX_GamePlay_SpiderManager.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using JM = WX_DefType::JUBBET_MAGIC;
using CS = WX_DefType::CANNON_SHOOT_TYPE;
using creature_looks::Cell;
using creature_looks::Show;

// Kind 3 goes Turn_1, Turn_2, Turn_3, Shoot, thus firing in its third phase; kind 2 skips Turn_3
// and fires in its second. Shoot does not advance here: only completing the shot moves it on.
CannonManager::TurnType CannonManager::NextTurn(TurnType turn, int kind) {
  switch (turn) {
    case TurnType::Turn_1: return TurnType::Turn_2;
    case TurnType::Turn_2: return kind == 2 ? TurnType::Shoot : TurnType::Turn_3;
    case TurnType::Turn_3: return TurnType::Shoot;
    default: return turn;
  }
}

CS CannonManager::ShootType(JC direction) {
  switch (direction) {
    case JC::CANON_DOWN: return CS::DOWN;
    case JC::CANON_LEFT: return CS::LEFT;
    case JC::CANON_RIGHT: return CS::RIGHT;
    default: return CS::UP;
  }
}

// The ray starts with the cannon's own cell and no piece stops it. A cannon at (1, 2) facing left
// gives (1, 2) and (0, 2), then leaves the board.
std::vector<Data_JubbetPos> CannonManager::Ray(int x, int y, JC direction) {
  int dx = 0, dy = 0;
  switch (direction) {
    case JC::CANON_UP: dy = 1; break;
    case JC::CANON_DOWN: dy = -1; break;
    case JC::CANON_LEFT: dx = -1; break;
    case JC::CANON_RIGHT: dx = 1; break;
    // A cell that lost its cannon has no direction and draws no ray.
    default: return {};
  }
  std::vector<Data_JubbetPos> ray;
  for (; D::IsValidJubbetTilePos(x, y); x += dx, y += dy) ray.push_back({x, y});
  return ray;
}

// Types not named here, the cannons among them, give None. That is why a ray can include its own
// cannon, or cross another, without harming it.
CannonManager::Hit CannonManager::HitOf(JT type) {
  switch (type) {
    case JT::NORMAL:
    case JT::CHAMELEON:
    case JT::RAINBOW: return Hit::BlowAway;
    case JT::BACTERIA: return Hit::Bacteria;
    case JT::MOLD_1: return Hit::Mold;
    case JT::MOLD_2:
    case JT::MOLD_3: return Hit::MoldLevel;
    case JT::ICE: return Hit::MeltIce;
    case JT::BUTTERFLY: return Hit::ButterFly;
    case JT::SPIDER_WEB: return Hit::TearWeb;
    case JT::SPIDER: return Hit::StunSpider;
    case JT::GHOST: return Hit::StunGhost;
    case JT::CANDYDISH: return Hit::SetOffDish;
    case JT::INK: return Hit::SetOffInk;
    case JT::SNOW: return Hit::MeltSnow;
    case JT::SNOWICE: return Hit::FreeSnowIce;
    default: return Hit::None;
  }
}

void CannonManager::Relist() {
  Cannon_3List.clear();
  Cannon_2List.clear();
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      const JT t = Cell(x, y).JubbetType();
      if (t == JT::CANNON_3) Cannon_3List.push_back({x, y});
      if (t == JT::CANNON_2) Cannon_2List.push_back({x, y});
    }
}

// Both kinds start from the same step, whatever charge was left over from an earlier game.
void CannonManager::FindCannons() {
  CurrentTurn3 = CurrentTurn2 = TurnType::Turn_1;
  Relist();
}

// Looks at the grid and not at the lists, so the answer holds even when the lists are out of date.
bool CannonManager::ExsistCannon(int type) const {
  if (type != 2 && type != 3) return false;
  const JT kind = type == 2 ? JT::CANNON_2 : JT::CANNON_3;
  for (const auto& column : D::JubbetTile)
    for (const WX_Data_Jubbet& cell : column)
      if (cell.JubbetType() == kind) return true;
  return false;
}

// Shows the charge reached: cannon_1turn_idle at Turn_2, cannon_2turn_idle at Turn_3, the shot at
// Shoot. A kind 2 cannon never gets to Turn_3, so its second charge look stays hidden. The
// uncharged look belongs to ShowIdle.
void CannonManager::Restyle(int kind, TurnType turn) {
  for (const Data_JubbetPos& p : ListOf(kind)) {
    WX_Jubbet* v = Cell(p.PosX, p.PosY).JubbetClass;
    if (!v) continue;
    const bool shot = turn == TurnType::Shoot;
    Show(v->cannon_1turn_start, false);
    Show(v->cannon_idle, false);
    Show(v->cannon_shot_ef, false);
    Show(v->cannon_1turn_idle, turn == TurnType::Turn_2);
    Show(v->cannon_2turn_idle, turn == TurnType::Turn_3);
    if (shot) creature_looks::Start(v->cannon_shot);
    else Show(v->cannon_shot, false);
  }
}

void CannonManager::ShowIdle(int kind) {
  for (const Data_JubbetPos& p : ListOf(kind)) {
    WX_Jubbet* v = Cell(p.PosX, p.PosY).JubbetClass;
    if (!v) continue;
    for (auto* c : {v->cannon_1turn_idle, v->cannon_1turn_start, v->cannon_2turn_idle, v->cannon_shot, v->cannon_shot_ef})
      Show(c, false);
    Show(v->cannon_idle, true);
  }
}

void CannonManager::Beams(int kind) {
  // A cannon has no colour of its own: its cell's JubbetColor holds the direction it faces.
  for (const Data_JubbetPos& p : ListOf(kind))
    if (mStage) mStage->ShootBeam(p.PosX, p.PosY, ShootType(Cell(p.PosX, p.PosY).JubbetColor));
}

engine::Routine CannonManager::AddTurn() {
  // Opens the phase before anything can fire, because TakeHandBack refuses a hand-back while this
  // is true.
  isLogicComplete = false;
  Relist();
  // A kind with no cannon on the board does not charge; its counter stays where it is.
  if (ExsistCannon(2)) {
    CurrentTurn2 = NextTurn(CurrentTurn2, 2);
    Restyle(2, CurrentTurn2);
  }
  if (ExsistCannon(3)) {
    CurrentTurn3 = NextTurn(CurrentTurn3, 3);
    Restyle(3, CurrentTurn3);
  }
  if (CurrentTurn2 == TurnType::Shoot) {
    // The beam leaves 0.3 s into the phase and the hits follow at 0.6 s, so pieces go once the
    // beam has crossed them.
    co_await engine::WaitSeconds{kShotDelay};
    AttackCannon_Turn2();
    // The ray is hit when the beam has run its length, as the 3-turn one.
    co_await engine::WaitSeconds{kShotDelay};
    // A false result leaves the counter at Shoot, and the wait below then lasts until the clearing
    // run is handed back.
    if (Attack(2)) AttackCannon_Turn2_Complete();
    // The 3-turn shot waits for the 2-turn one, so that one hand-back never
    // has to tell two shots' clears apart.
    while (CurrentTurn2 == TurnType::Shoot) co_await engine::WaitFrame{};
  }
  if (CurrentTurn3 == TurnType::Shoot) {
    co_await engine::WaitSeconds{kShotDelay};
    Beams(3);
    co_await engine::WaitSeconds{kShotDelay};
    AttackCannon_Turn3();
  }
  while (CurrentTurn2 == TurnType::Shoot || CurrentTurn3 == TurnType::Shoot) co_await engine::WaitFrame{};
  // Only the phase's end closes it: a shot that completed at once must not
  // let a later shot's hand-back start a new turn.
  isLogicComplete = true;
}

// Each ray is worked through on its own, so a cell where two rays cross is hit twice: a MOLD_3
// there drops to MOLD_2 and then to MOLD_1 in a single shot.
bool CannonManager::Attack(int kind) {
  WX_CreatureClearing::Cells magic;
  for (const Data_JubbetPos& p : ListOf(kind))
    for (const Data_JubbetPos& at : Ray(p.PosX, p.PosY, Cell(p.PosX, p.PosY).JubbetColor)) {
      WX_Data_Jubbet& cell = Cell(at.PosX, at.PosY);
      // Magic pieces are only collected here, so that the clearing engine gets them in one run
      // after the ordinary cells have been hit.
      if (cell.JubbetMagicType != JM::NORMAL) magic.push_back(&cell);
      else CheckDestroyRule(at.PosX, at.PosY);
    }
  // Without a stage nobody could hand the turn back, so the shot counts as complete rather than
  // holding the phase open for good.
  if (magic.empty() || !mStage) return true;
  mStage->Destroy_ForCannon(std::move(magic));
  return false;
}

void CannonManager::AttackCannon_Turn3() {
  if (Attack(3)) AttackCannon_Turn3_Complete();
}

// The 2-turn shot's beams; its phase hits the rays by the 3-turn rules once
// they have run, and completes at once or at the hand-back.
void CannonManager::AttackCannon_Turn2() { Beams(2); }

// Shoot_Complete lasts only until the reset on the next line. Leaving Shoot is what lets the waits
// in AddTurn end.
void CannonManager::AttackCannon_Turn3_Complete() {
  CurrentTurn3 = TurnType::Shoot_Complete;
  AttackCannon_Turn3_Reset();
}

void CannonManager::AttackCannon_Turn3_Reset() {
  CurrentTurn3 = TurnType::Turn_1;
  ShowIdle(3);
}

void CannonManager::AttackCannon_Turn2_Complete() {
  CurrentTurn2 = TurnType::Shoot_Complete;
  AttackCannon_Turn2_Reset();
}

void CannonManager::AttackCannon_Turn2_Reset() {
  CurrentTurn2 = TurnType::Turn_1;
  ShowIdle(2);
}

// Completes at most one shot per call, the 2-turn one first. The answer follows isLogicComplete
// alone, so during the phase it is true whether or not a counter stands at Shoot.
bool CannonManager::TakeHandBack() {
  if (isLogicComplete) return false;
  if (CurrentTurn2 == TurnType::Shoot) AttackCannon_Turn2_Complete();
  else if (CurrentTurn3 == TurnType::Shoot) AttackCannon_Turn3_Complete();
  return true;
}

void CannonManager::CheckDestroyRule(int x, int y) {
  if (!D::IsValidJubbetTilePos(x, y)) return;
  WX_Data_Jubbet& cell = Cell(x, y);
  // For a cell that keeps an obstacle: the look is redrawn from the new type, then the move and
  // touch rights are worked out again.
  auto relook = [&] {
    if (mSetter) mSetter->SetJubbetTypeAndColor(x, y);
    WX_GameJubbetSetter::SetJubbetAllowMove(x, y);
    WX_GameJubbetSetter::SetJubbetAllowTouch(x, y);
  };
  // Leaves the look alone, so each case using it has to hide its own overlay or have its manager
  // do so.
  auto plain = [&] {
    cell.SetJubbetType(JT::NORMAL);
    WX_GameJubbetSetter::SetJubbetAllowMove(x, y);
    WX_GameJubbetSetter::SetJubbetAllowTouch(x, y);
  };
  switch (HitOf(cell.JubbetType())) {
    case Hit::None: break;
    case Hit::BlowAway:
      WX_SoundManager::PlaySound_JubbetDestroy();
      if (mStage) {
        // The explosion needs the piece's colour, so it is played before the cell's data is reset.
        mStage->PlayExplosion(x, y, cell.JubbetColor);
        mStage->ResetJubbetData(x, y);
      }
      break;
    case Hit::Bacteria:
      if (mStage) {
        mStage->PlayEffect(WX_CreatureClearing::Effect::Bacteria, x, y);
        mStage->ResetJubbetData(x, y);
      }
      // Keeps the board-wide count in step with the bacteria removed.
      --D::BacteriaJubbetCount;
      break;
    case Hit::Mold:
      if (mStage) {
        mStage->PlayEffect(WX_CreatureClearing::Effect::Mold, x, y);
        mStage->ResetJubbetData(x, y);
      }
      break;
    case Hit::MoldLevel:
      if (mStage) mStage->PlayEffect(WX_CreatureClearing::Effect::Mold, x, y);
      // One level per hit: MOLD_3 becomes MOLD_2, then MOLD_1, and a MOLD_1 is cleared by the case
      // above, three hits in all.
      cell.SetJubbetType(cell.JubbetType() == JT::MOLD_3 ? JT::MOLD_2 : JT::MOLD_1);
      relook();
      break;
    case Hit::MeltIce:
      cell.SetJubbetType(JT::NORMAL);
      // Only the ice goes; the piece under it stays on the board with its colour.
      if (cell.JubbetClass) cell.JubbetClass->HideIce();
      if (mStage) mStage->PlayEffect(WX_CreatureClearing::Effect::Ice, x, y);
      break;
    case Hit::ButterFly:
      // Has to come before plain(): DefeatButterFly ignores a cell that is no longer a BUTTERFLY.
      // It leaves the type at BUTTERFLY_DESTROY, which plain() then turns to NORMAL so that the
      // piece stays.
      if (mButterFly) mButterFly->DefeatButterFly(x, y);
      plain();
      break;
    case Hit::TearWeb:
      if (mWeb) mWeb->ShowEffect(x, y);
      if (cell.JubbetClass) cell.JubbetClass->SetEnableWeb(false);
      plain();
      break;
    case Hit::StunSpider:
      // From here down the creature's or blocker's own manager decides what the hit does; without
      // that manager the cell stays as it was.
      if (mSpider) mSpider->SetSpiderStun(x, y);
      break;
    case Hit::StunGhost:
      if (mGhost) mGhost->Stun(x, y);
      break;
    case Hit::SetOffDish:
      if (mPumpkin) mPumpkin->ForceActive(x, y);
      break;
    case Hit::SetOffInk:
      if (mInk) mInk->ForceActive(x, y);
      break;
    case Hit::MeltSnow:
      if (mSnow) mSnow->ForceChage(x, y);
      break;
    case Hit::FreeSnowIce:
      if (mSnow) mSnow->ForceChage_SnowIce(x, y);
      break;
  }
}
