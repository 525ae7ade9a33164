#pragma once
// Time pieces: the shared countdown, its labels and the explosion check.
#include <string>

#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "board/WX_JubbetTouchManager.h"
#include "obstacles/WX_ObstacleStage.h"
#include "platform/toolkit/TextMesh.h"

class TimeJubbetManager {
 public:
  // The stage flow, asked whether the goals are met before the pieces explode.
  WX_ObstacleStage* mStage = nullptr;

  virtual ~TimeJubbetManager() = default;

  void NextTimeJubbet() {
    if (WX_GamePlayDatas::TimeJubbet_Current_JubbetCount <= 0) return;
    if (WX_GamePlayDatas::TimeJubbet_Current_ScoreCount > 0) --WX_GamePlayDatas::TimeJubbet_Current_ScoreCount;
    SetTextCounts();
  }
  // The countdown ran out before the goals were met: input locked under the
  // manager's name, true.
  virtual bool CheckGameOver() {
    if (WX_GamePlayDatas::TimeJubbet_Current_ScoreCount != 0) return false;
    if (mStage && mStage->CheckGameClear()) return false;
    WX_JubbetTouchManager::AddTouch("TimeJubbetManager");
    return true;
  }
  void SetTextCounts() {
    for (auto& column : WX_GamePlayDatas::JubbetTile)
      for (auto& cell : column) {
        if (cell.JubbetType() != WX_DefType::JUBBET_TYPE::TIME_NORMAL || !cell.JubbetClass) continue;
        if (engine::TextMesh* label = cell.JubbetClass->TimeJubbet_Count) {
          label->SetText(std::to_string(WX_GamePlayDatas::TimeJubbet_Current_ScoreCount));
          label->Rebuild();
        }
      }
  }
};
