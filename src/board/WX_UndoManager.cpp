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

// Every board counter a snapshot carries, paired with its live field.
template <class F>
void ForEachCounter(Data_Undo& s, F&& f) {
  f(s.TimeJubbet_Limit_ScoreCount, D::TimeJubbet_Limit_ScoreCount);
  f(s.TimeJubbet_Current_ScoreCount, D::TimeJubbet_Current_ScoreCount);
  f(s.TimeJubbet_Current_JubbetCount, D::TimeJubbet_Current_JubbetCount);
  f(s.ChameleonJubbetCount, D::ChameleonJubbetCount);
  f(s.RotatorJubbetCount, D::RotatorJubbetCount);
  f(s.BacteriaJubbetCount, D::BacteriaJubbetCount);
  f(s.BacteriaFactoryJubbetCount, D::BacteriaFactoryJubbetCount);
  f(s.TimeBombJubbetCount, D::TimeBombJubbetCount);
  f(s.NinjaJubbetCount, D::NinjaJubbetCount);
  f(s.BringDownCount, D::BringDownCount);
  f(s.GhostCount, D::GhostCount);
  f(s.ButterFlyCount, D::ButterFlyCount);
}

}  // namespace

void WX_UndoManager::SaveJubbetTileForUndo(const WX_UndoGoalCounts& goals) {
  Data_Undo& s = UndoDatas.emplace_back();
  CopyWithoutViews(D::JubbetTile, s.JubbetTile_Undo);
  CopyWithoutViews(D::ExternalTile, s.ExternalTile_Undo);
  s.CurrentBreakTargetCount = goals.CurrentBreakTargetCount;
  s.CurrentBringTargetCount = goals.CurrentBringTargetCount;
  s.CurrentQuotaCount = goals.CurrentQuotaCount;
  ForEachCounter(s, [](int& saved, const int& live) { saved = live; });
}

std::optional<Data_Undo> WX_UndoManager::SetJubbetTileForUndo() {
  if (UndoDatas.empty()) return std::nullopt;
  Data_Undo s = std::move(UndoDatas.back());
  UndoDatas.pop_back();

  // The board keeps its own records, so every list and manager that holds a
  // cell still holds a live one.
  RestoreInPlace(s.JubbetTile_Undo, D::JubbetTile);
  RestoreInPlace(s.ExternalTile_Undo, D::ExternalTile);
  ForEachCounter(s, [](const int& saved, int& live) { live = saved; });
  return s;
}
