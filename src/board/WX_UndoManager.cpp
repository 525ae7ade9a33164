#include "board/WX_UndoManager.h"

using D = WX_GamePlayDatas;

namespace {

void CopyWithoutViews(const D::Grid& from, D::Grid& to) {
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      WX_Data_Jubbet copy = from[x][y].DeepCopy();
      copy.JubbetClass = nullptr;
      copy.JubbetGameObject = nullptr;
      to[x][y] = copy;
    }
}

void RestoreInPlace(const D::Grid& from, D::Grid& to) {
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) to[x][y].RestoreDataFrom(from[x][y]);
}

}  // namespace

void WX_UndoManager::SaveJubbetTileForUndo(const WX_UndoGoalCounts& goals) {
  Data_Undo& s = UndoDatas.emplace_back();
  CopyWithoutViews(D::JubbetTile, s.JubbetTile_Undo);
  CopyWithoutViews(D::ExternalTile, s.ExternalTile_Undo);
  s.CurrentBreakTargetCount = goals.CurrentBreakTargetCount;
  s.CurrentBringTargetCount = goals.CurrentBringTargetCount;
  s.CurrentQuotaCount = goals.CurrentQuotaCount;
  s.TimeJubbet_Limit_ScoreCount = D::TimeJubbet_Limit_ScoreCount;
  s.TimeJubbet_Current_ScoreCount = D::TimeJubbet_Current_ScoreCount;
  s.TimeJubbet_Current_JubbetCount = D::TimeJubbet_Current_JubbetCount;
  s.ChameleonJubbetCount = D::ChameleonJubbetCount;
  s.RotatorJubbetCount = D::RotatorJubbetCount;
  s.BacteriaJubbetCount = D::BacteriaJubbetCount;
  s.BacteriaFactoryJubbetCount = D::BacteriaFactoryJubbetCount;
  s.TimeBombJubbetCount = D::TimeBombJubbetCount;
  s.NinjaJubbetCount = D::NinjaJubbetCount;
  s.BringDownCount = D::BringDownCount;
  s.GhostCount = D::GhostCount;
  s.ButterFlyCount = D::ButterFlyCount;
}

std::optional<Data_Undo> WX_UndoManager::SetJubbetTileForUndo() {
  if (UndoDatas.empty()) return std::nullopt;
  Data_Undo s = std::move(UndoDatas.back());
  UndoDatas.pop_back();

  // The board keeps its own records, so every list and manager that holds a
  // cell still holds a live one.
  RestoreInPlace(s.JubbetTile_Undo, D::JubbetTile);
  RestoreInPlace(s.ExternalTile_Undo, D::ExternalTile);
  D::TimeJubbet_Limit_ScoreCount = s.TimeJubbet_Limit_ScoreCount;
  D::TimeJubbet_Current_ScoreCount = s.TimeJubbet_Current_ScoreCount;
  D::TimeJubbet_Current_JubbetCount = s.TimeJubbet_Current_JubbetCount;
  D::ChameleonJubbetCount = s.ChameleonJubbetCount;
  D::RotatorJubbetCount = s.RotatorJubbetCount;
  D::BacteriaJubbetCount = s.BacteriaJubbetCount;
  D::BacteriaFactoryJubbetCount = s.BacteriaFactoryJubbetCount;
  D::TimeBombJubbetCount = s.TimeBombJubbetCount;
  D::NinjaJubbetCount = s.NinjaJubbetCount;
  D::BringDownCount = s.BringDownCount;
  D::GhostCount = s.GhostCount;
  D::ButterFlyCount = s.ButterFlyCount;
  return s;
}
