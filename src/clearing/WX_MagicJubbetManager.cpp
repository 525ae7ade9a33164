/*
 * Works out from a drawn line which cells fire beams, marks the rows and columns they sweep, and
 * turns earned balls into magic pieces. CheckLines rebuilds the start points and the guide line
 * together, and CheckMagicJubbetStartPoint answers from that start point list. CheckMagicJubbet
 * puts an earned ball in the waiting list; LandWaitingBalls later picks a piece for it and changes
 * that piece at once, leaving only the picture to fly. Ball and beam pictures come from the pool,
 * and the rules carry on when one cannot be had.
 */
#include "clearing/WX_MagicJubbetManager.h"

#include <algorithm>

#include "board/WX_BoardNeighbours.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "clearing/WX_ClearingNeighbours.h"
#include "clearing/WX_ClearingRules.h"
#include "clearing/effects/WX_GamePlay_EffectManager.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Sprite.h"

using JT = WX_DefType::JUBBET_TYPE;
using JM = WX_DefType::JUBBET_MAGIC;
using D = WX_GamePlayDatas;

namespace {
bool SamePos(const WX_Data_Jubbet& a, int x, int y) { return a.PosX == x && a.PosY == y; }

WX_Data_Jubbet Entry(int x, int y) {
  WX_Data_Jubbet e;
  e.PosX = x;
  e.PosY = y;
  return e;
}

// The pinned cell of the tutorial's ball lesson.
constexpr int kTutorialBallX = 1;
constexpr int kTutorialBallY = 4;
}  // namespace

// The waiting list and the level are cleared even without a canvas. The children are copied first,
// so the loop does not depend on how despawning changes the canvas's own list.
void WX_MagicJubbetManager::ForceDelete() {
  magicJubbetPosList.clear();
  currentMagicJubbetLevel = 0;
  if (!MagicJubbetCanvas) return;
  const std::vector<engine::GameObject*> children = MagicJubbetCanvas->children();
  for (engine::GameObject* child : children)
    if (engine::Pool::IsSpawned(child)) engine::Pool::Despawn(child);
}

// The old start points and markers go first, so calling this with an empty list simply removes the
// guide.
void WX_MagicJubbetManager::CheckLines(const CellList& dragJubbetList) {
  ClearMagicStartPointList();
  ResetGuideLine();
  firstMagicJubbetList.clear();
  if (dragJubbetList.empty()) return;

  bool horizontal = false;
  bool vertical = false;
  for (WX_Data_Jubbet* cell : dragJubbetList) {
    const JT t = cell->JubbetType();
    // A piece held under a web or snow ice gives the line no stripe, and is not listed among the
    // line's own magic pieces.
    if (t == JT::SPIDER_WEB || t == JT::SNOWICE) continue;
    switch (cell->JubbetMagicType) {
      case JM::HORIZONTAL:
        // This must read horizontal before the next line sets it. The first horizontal piece
        // leaves vertical false, the second finds horizontal already true and sets vertical too,
        // so two pieces of one kind sweep a cross, as one of each kind does.
        vertical = vertical || horizontal;
        horizontal = true;
        firstMagicJubbetList.push_back(cell);
        break;
      case JM::VERTICAL:
        horizontal = horizontal || vertical;
        vertical = true;
        firstMagicJubbetList.push_back(cell);
        break;
      case JM::CROSS:
        horizontal = vertical = true;
        firstMagicJubbetList.push_back(cell);
        break;
      default:
        break;
    }
  }

  // The line's own magic fires from its last cell.
  WX_Data_Jubbet& last = *dragJubbetList.back();
  if (horizontal || vertical) {
    // Both flags are set on the cell before it is added, because the start point list keeps a
    // copy.
    last.HorizontalStartPoint = horizontal;
    last.VerticalStartPoint = vertical;
    AddMagicStartPoint(last);
  }
  // With neither flag set this marks nothing, so a line without usable magic pieces shows no
  // guide.
  CheckLine_Rotation(last, horizontal, vertical);
}

// Marks the row, the column or both through the given cell, and follows each magic piece met on
// the way. Such a piece fires across the sweep that hit it, whatever its own stripes: a sweep of
// row 3 that meets a magic piece at (4,3) makes it a vertical start point, and column 4 is swept
// next.
void WX_MagicJubbetManager::CheckLine_Rotation(const WX_Data_Jubbet& data, bool isHORIZONTAL, bool isVERTICAL) {
  // Copied first: the recursion grows the lists `data` may live in.
  const int x0 = data.PosX;
  const int y0 = data.PosY;
  auto mark = [&](int x, int y, bool acrossIsVertical) {
    // The first sweep to reach a cell settles its direction. Skipping marked cells also keeps
    // crossing sweeps from calling each other without end.
    for (const WX_Data_Jubbet& g : guideLineList)
      if (SamePos(g, x, y)) return;
    WX_Data_Jubbet entry = Entry(x, y);
    entry.JubbetGameObject = engine::Pool::Spawn("BlackGuideLine", JubbetGuideLineCanvas);
    if (entry.JubbetGameObject) {
      entry.JubbetGameObject->SetLocalPosition(WX_GamePlay_EffectManager::GetPos(x, y));
      entry.JubbetGameObject->SetLocalScale(engine::Vec3::One());
    }
    const WX_Data_Jubbet& cell = D::JubbetTile[x][y];
    const bool magic = cell.JubbetMagicType != JM::NORMAL;
    if (magic) (acrossIsVertical ? entry.VerticalStartPoint : entry.HorizontalStartPoint) = true;
    guideLineList.push_back(entry);
    if (!magic) return;
    // The line's own magic pieces are marked but do not fire from where they stand, since their
    // stripes were already joined into the beam of the last cell.
    const bool ownPiece = std::any_of(firstMagicJubbetList.begin(), firstMagicJubbetList.end(),
                                      [&](const WX_Data_Jubbet* m) { return SamePos(*m, x, y); });
    // The new sweep runs only when the start point was really added; a true result means the cell
    // already has one.
    if (!ownPiece && !AddMagicStartPoint(entry)) CheckLine_Rotation(entry, !acrossIsVertical, acrossIsVertical);
  };
  // Tests the row before indexing the board; a start cell outside it marks nothing.
  if (isHORIZONTAL && y0 >= 0 && y0 < D::kRows)
    for (int x = 0; x < D::kColumns; ++x) mark(x, y0, true);
  if (isVERTICAL && x0 >= 0 && x0 < D::kColumns)
    for (int y = 0; y < D::kRows; ++y) mark(x0, y, false);
}

// The first entry for a position stands: if (2,5) is listed as vertical, a later horizontal entry
// for it is dropped, not merged.
bool WX_MagicJubbetManager::AddMagicStartPoint(const WX_Data_Jubbet& startPointData) {
  for (const WX_Data_Jubbet& s : magicStartPointList)
    if (SamePos(s, startPointData.PosX, startPointData.PosY)) return true;
  magicStartPointList.push_back(startPointData);
  return false;
}

// NORMAL means the cell fires no beam, either because it is not listed or because its entry has no
// direction.
JM WX_MagicJubbetManager::CheckMagicJubbetStartPoint(const WX_Data_Jubbet& jubbetData) const {
  for (const WX_Data_Jubbet& s : magicStartPointList) {
    if (!SamePos(s, jubbetData.PosX, jubbetData.PosY)) continue;
    if (s.HorizontalStartPoint && s.VerticalStartPoint) return JM::CROSS;
    if (s.HorizontalStartPoint) return JM::HORIZONTAL;
    if (s.VerticalStartPoint) return JM::VERTICAL;
    return JM::NORMAL;
  }
  return JM::NORMAL;
}

// Replaces the list instead of adding to it, so start points from a drawn line are lost. No sweep
// is followed here, and unlike in CheckLines a webbed piece counts.
void WX_MagicJubbetManager::SetStartPoint() {
  magicStartPointList.clear();
  for (int x = 0; x < D::kColumns; ++x) {
    for (int y = 0; y < D::kRows; ++y) {
      const WX_Data_Jubbet& cell = D::JubbetTile[x][y];
      const JT t = cell.JubbetType();
      if (t != JT::NORMAL && t != JT::BUTTERFLY && t != JT::ICE && t != JT::SPIDER_WEB && t != JT::SPIDER) continue;
      if (cell.JubbetMagicType == JM::NORMAL) continue;
      WX_Data_Jubbet entry = Entry(x, y);
      entry.HorizontalStartPoint = cell.JubbetMagicType == JM::HORIZONTAL || cell.JubbetMagicType == JM::CROSS;
      entry.VerticalStartPoint = cell.JubbetMagicType == JM::VERTICAL || cell.JubbetMagicType == JM::CROSS;
      AddMagicStartPoint(entry);
    }
  }
}

// The markers must go back to the pool before the list is cleared, because the list holds the
// pointers used to return them.
void WX_MagicJubbetManager::ResetGuideLine() {
  for (WX_Data_Jubbet& g : guideLineList)
    if (g.JubbetGameObject && engine::Pool::IsSpawned(g.JubbetGameObject)) engine::Pool::Despawn(g.JubbetGameObject);
  guideLineList.clear();
}

// dx and dy are offsets from the cell's centre, not a target position. The callback asks the pool
// before despawning, as the picture may have been returned during the flight.
void WX_MagicJubbetManager::ShootBeam(int posX, int posY, float rotationZ, bool flipX, float dx, float dy) {
  engine::GameObject* beam = engine::Pool::Spawn("Effect_Horizontal", JubbetEffectTextCanvas);
  if (!beam) return;
  const engine::Vec3 p = WX_GamePlay_EffectManager::GetPos(posX, posY);
  beam->SetLocalPosition({p.x, p.y, -10});
  beam->SetLocalRotationZ(rotationZ);
  if (auto* sprite = beam->GetComponent<engine::Sprite>()) sprite->SetFlip(flipX, false);
  engine::TweenOptions opts;
  opts.onComplete = [beam](const std::any&) {
    if (engine::Pool::IsSpawned(beam)) engine::Pool::Despawn(beam);
  };
  engine::Tween::MoveLocalTo(beam, {p.x + dx, p.y + dy, -10}, 0.3f, engine::Ease::QuadIn, std::move(opts));
}

// A whole beam is two pictures leaving the cell in opposite directions, each travelling 1000 units
// in 0.3 seconds. The vertical ones are the same picture turned by 90 degrees.
void WX_MagicJubbetManager::ShootMagicJubbetEffect(int posX, int posY, JM magicType) {
  WX_ClearingSounds::Play(WX_ClearingSounds::DestroyMagicJubbet);
  if (magicType == JM::VERTICAL) {
    ShootBeam(posX, posY, -90, false, 0, 1000);
    ShootBeam(posX, posY, 90, false, 0, -1000);
  } else if (magicType == JM::HORIZONTAL) {
    ShootBeam(posX, posY, 0, true, 1000, 0);
    ShootBeam(posX, posY, 0, false, -1000, 0);
  }
}

void WX_MagicJubbetManager::ShootMagicJubbetEffect_Half(int posX, int posY, WX_DefType::CANNON_SHOOT_TYPE cannonType) {
  using CS = WX_DefType::CANNON_SHOOT_TYPE;
  WX_ClearingSounds::Play(WX_ClearingSounds::DestroyMagicJubbet);
  switch (cannonType) {
    case CS::UP: ShootBeam(posX, posY, -90, false, 0, 1000); break;
    case CS::DOWN: ShootBeam(posX, posY, 90, false, 0, -1000); break;
    case CS::LEFT: ShootBeam(posX, posY, 0, false, -1000, 0); break;
    case CS::RIGHT: ShootBeam(posX, posY, 0, true, 1000, 0); break;
  }
}

// Gives at most one ball per call, and none below the stage level where magic pieces begin. The
// level passed to EarnsBall rises with each ball, so the next line is judged against the raised
// level. The ball waits at the line's last cell.
void WX_MagicJubbetManager::CheckMagicJubbet(const CellList& dragJubbetList) {
  if (D::GameStageNum < D::MAGIC_JUBBET_LEVEL || dragJubbetList.empty()) return;
  const int n = static_cast<int>(dragJubbetList.size());
  if (!WX_ClearingRules::EarnsBall(currentMagicJubbetLevel, n, needJubbetCountForMagicJubbet_1,
                                   needJubbetCountForMagicJubbet_2, needJubbetCountForMagicJubbet_3))
    return;
  ++currentMagicJubbetLevel;
  const WX_Data_Jubbet& last = *dragJubbetList.back();
  WX_Data_Jubbet ball = Entry(last.PosX, last.PosY);
  ball.JubbetGameObject = engine::Pool::Spawn("Effect_LevelBall_Border", MagicJubbetCanvas);
  if (ball.JubbetGameObject) {
    const engine::Vec3 p = WX_GamePlay_EffectManager::GetPos(last.PosX, last.PosY);
    ball.JubbetGameObject->SetLocalPosition({p.x, p.y, 0});
    ball.JubbetGameObject->SetLocalScale(engine::Vec3::One());
  }
  magicJubbetPosList.push_back(ball);
}

// Takes back every ball earned at this cell and lowers the level by one for each, undoing what
// CheckMagicJubbet did.
void WX_MagicJubbetManager::DeleteMagicJubet(const WX_Data_Jubbet& currentJubbet) {
  for (auto it = magicJubbetPosList.begin(); it != magicJubbetPosList.end();) {
    if (!SamePos(*it, currentJubbet.PosX, currentJubbet.PosY)) {
      ++it;
      continue;
    }
    if (it->JubbetGameObject && engine::Pool::IsSpawned(it->JubbetGameObject)) engine::Pool::Despawn(it->JubbetGameObject);
    it = magicJubbetPosList.erase(it);
    --currentMagicJubbetLevel;
  }
}

// PickBallTarget relies on this scan: its random draw ends only if the board holds at least one
// eligible piece.
bool WX_MagicJubbetManager::CheckInsertMagicJubbet() {
  for (const auto& column : D::JubbetTile)
    for (const WX_Data_Jubbet& cell : column)
      if (WX_ClearingRules::IsBallTarget(cell)) return true;
  return false;
}

WX_Data_Jubbet* WX_MagicJubbetManager::PickBallTarget(bool tutorialPin) {
  if (!CheckInsertMagicJubbet()) return nullptr;
  if (tutorialPin) {
    // The lesson's cell while it can take the ball; any eligible piece once
    // it cannot (redrawing it would never end).
    WX_Data_Jubbet& pinned = D::JubbetTile[kTutorialBallX][kTutorialBallY];
    if (WX_ClearingRules::IsBallTarget(pinned)) return &pinned;
  }
  // Draws cells until one is eligible, which gives each eligible piece the same chance.
  for (;;) {
    const int x = engine::Random::Range(0, D::kColumns);
    const int y = engine::Random::Range(0, D::kRows);
    if (WX_ClearingRules::IsBallTarget(D::JubbetTile[x][y])) return &D::JubbetTile[x][y];
  }
}

void WX_MagicJubbetManager::MakeMagic(WX_Data_Jubbet& target) {
  // The new kind is stored before the view is refreshed, because the view reads it from the cell.
  target.JubbetMagicType = WX_ClearingRules::NextMagicKind(target.JubbetMagicType, engine::Random::Range(0, 2));
  // The view draws the kind the cell now holds (a ball makes H or V, a
  // second one on a striped piece makes CROSS).
  if (target.JubbetClass) target.JubbetClass->CheckMagicJubbet_ForView();
}

// Each piece is changed before the next ball picks, so later picks see the board as it then
// stands. The fly callback must not add to or remove from magicJubbetPosList, which is being
// walked while it runs.
void WX_MagicJubbetManager::LandWaitingBalls(
    bool tutorialPin, const std::function<void(WX_Data_Jubbet& ball, const WX_Data_Jubbet& target)>& fly) {
  std::vector<WX_Data_Jubbet> waiting;
  for (WX_Data_Jubbet& ball : magicJubbetPosList) {
    WX_Data_Jubbet* target = PickBallTarget(tutorialPin);
    if (!target) {
      waiting.push_back(ball);  // tried again at the next landing
      continue;
    }
    MakeMagic(*target);
    WX_ClearingSounds::Play(WX_ClearingSounds::CreateMagicJubbet);
    fly(ball, *target);
  }
  // Only balls without a target stay. Landed ones leave the list while their pictures may still be
  // flying, so the callbacks must keep the picture pointer, not the entry. The level returns to
  // zero even if some balls still wait.
  magicJubbetPosList = std::move(waiting);
  Reset();
}

void WX_MagicJubbetManager::LandBalls(bool tutorialPin) {
  LandWaitingBalls(tutorialPin, [this](WX_Data_Jubbet& ball, const WX_Data_Jubbet& target) {
    engine::GameObject* obj = ball.JubbetGameObject;
    if (!obj) return;
    const engine::Vec3 at = obj->localPosition();
    obj->SetLocalPosition({at.x, at.y, -12});
    const engine::Vec3 p = WX_GamePlay_EffectManager::GetPos(target.PosX, target.PosY);
    engine::TweenOptions opts;
    opts.onComplete = [this, obj](const std::any&) { StartRoutine(TweenComplete_Coroutine(obj)); };
    engine::Tween::MoveLocalTo(obj, {p.x, p.y, -12}, 0.5f, engine::Ease::QuadIn, std::move(opts));
  });
}

// Leaves the ball on its piece for a moment, then checks it again, since ForceDelete may have
// returned it to the pool during the wait.
engine::Routine WX_MagicJubbetManager::TweenComplete_Coroutine(engine::GameObject* ball) {
  engine::ObjectRef ref(ball);
  co_await engine::WaitSeconds{0.1f};
  if (ref && engine::Pool::IsSpawned(ref.get())) engine::Pool::Despawn(ref.get());
}

// The wait covers the 0.5 second flight plus the 0.1 second rest in TweenComplete_Coroutine, so a
// caller that awaits this goes on at about the time the pictures vanish. With no balls waiting it
// ends without a pause.
engine::Routine WX_MagicJubbetManager::ExcuteMagicJubbet_Coroutine() {
  if (magicJubbetPosList.empty()) {
    Reset();
    co_return;
  }
  LandBalls(WX_Joined(mLessons, "magic pieces: lessons").CurrentTutorialState() == WX_ClearingTutorial::Tutorial002_11);
  co_await engine::WaitSeconds{0.6f};
}

// Lands the balls without waiting for their flight and without the lesson's pinned cell; the
// pieces are already magic when it returns.
void WX_MagicJubbetManager::ExcuteMagicJubbet() {
  if (magicJubbetPosList.empty()) {
    Reset();
    return;
  }
  LandBalls(false);
}
