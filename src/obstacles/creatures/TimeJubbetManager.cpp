/*
 * Runs the shared turn countdown of the time pieces. NextTimeJubbet lowers it and rewrites the
 * badges; CheckGameOver reads the result and turns a zero into the explosion, followed by the
 * delayed slide.
 */
#include "obstacles/creatures/TimeJubbetManager.h"

#include <algorithm>
#include <string>

#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "board/WX_JubbetTouchManager.h"
#include "obstacles/WX_CreatureClearing.h"
#include "obstacles/WX_ObstacleStage.h"
#include "obstacles/blockers/WX_ObstacleTemplates.h"
#include "platform/toolkit/TextMesh.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;

void TimeJubbetManager::NextTimeJubbet() {
  if (D::TimeJubbet_Current_JubbetCount <= 0) return;
  D::TimeJubbet_Current_ScoreCount = std::max(0, D::TimeJubbet_Current_ScoreCount - 1);
  SetTextCounts();
}

bool TimeJubbetManager::CheckGameOver() {
  if (D::TimeJubbet_Current_ScoreCount != 0) return false;
  // Goals met on the very turn the countdown reaches 0 take precedence over the explosion.
  if (mStage->CheckGameClear()) return false;
  GameOver();
  return true;
}

void TimeJubbetManager::SetTextCounts() {
  for (const Data_JubbetPos& at : D::PositionsOf(JT::TIME_NORMAL))
    if (WX_Jubbet* v = D::JubbetTile[at.PosX][at.PosY].JubbetClass)
      if (engine::TextMesh* label = v->TimeJubbet_Count) {
        label->SetText(std::to_string(D::TimeJubbet_Current_ScoreCount));
        label->Rebuild();
      }
}

void TimeJubbetManager::GameOver() {
  // The lock taken here is released under the same name in the delayed callback, after the slide
  // is shown.
  WX_JubbetTouchManager::AddTouch(kLockName);
  GameOverExplosion();
  // The callback captures a weak pointer instead of `this`; it expires with alive_, and the stage
  // is used only after that test.
  std::weak_ptr<bool> alive = alive_;
  WX_ObstacleStage* stage = mStage;
  WX_ObstacleTemplates::After(kSlideDelay, [alive, stage] {
    if (alive.expired()) return;
    stage->ShowBombSlide();
    WX_JubbetTouchManager::RemoveTouch(kLockName);
  });
}

void TimeJubbetManager::GameOverExplosion() {
  for (const Data_JubbetPos& at : D::PositionsOf(JT::TIME_NORMAL))
    mClearing->PlayEffect(WX_CreatureClearing::Effect::TimeJubbetBomb, at.PosX, at.PosY);
}
