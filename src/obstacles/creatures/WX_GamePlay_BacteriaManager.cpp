/*
 * Spreads bacteria by at most one piece per phase. CheckEffectBacteria asks PickSpread for a plain
 * neighbour, passes it to InfectJubbet and records in IsInfect whether one was found, which the
 * dish factory reads. InfectJubbet also serves the factory; it does not test the cell's type, so
 * its callers have to choose a suitable piece.
 */
#include "obstacles/creatures/WX_GamePlay_BacteriaManager.h"

#include <algorithm>
#include <array>
#include <vector>

#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "platform/base/Random.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;

std::optional<Data_JubbetPos> WX_GamePlay_BacteriaManager::PickSpread() {
  std::vector<Data_JubbetPos> bacteria = D::PositionsOf(JT::BACTERIA);
  // `bacteria` is a local copy from which each hemmed-in bacterium is struck, so the loop ends,
  // and nothing is returned only when no bacterium has a plain side neighbour.
  while (!bacteria.empty()) {
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bacteria.size())));
    const Data_JubbetPos from = bacteria[pick];
    // Up, down, right, left, in a random order without repeats.
    constexpr std::array<Data_JubbetPos, 4> kSteps{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    std::array<bool, 4> tried{};
    for (int left = 4; left > 0; --left) {
      // A direction already tried is drawn again without lowering `left`, so four passes cover all
      // four directions.
      int dir = engine::Random::Range(0, 4);
      while (tried[static_cast<std::size_t>(dir)]) dir = engine::Random::Range(0, 4);
      tried[static_cast<std::size_t>(dir)] = true;
      const Data_JubbetPos to{from.PosX + kSteps[static_cast<std::size_t>(dir)].PosX,
                              from.PosY + kSteps[static_cast<std::size_t>(dir)].PosY};
      if (D::IsValidJubbetTilePos(to.PosX, to.PosY) && D::JubbetTile[to.PosX][to.PosY].JubbetType() == JT::NORMAL)
        return to;
    }
    bacteria.erase(bacteria.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return std::nullopt;
}

void WX_GamePlay_BacteriaManager::InfectJubbet(int posX, int posY) {
  if (!D::IsValidJubbetTilePos(posX, posY)) return;
  // Counted only once the position is known to be on the board.
  ++D::BacteriaJubbetCount;
  WX_Data_Jubbet& cell = D::JubbetTile[posX][posY];
  cell.JubbetMagicType = WX_DefType::JUBBET_MAGIC::NORMAL;
  cell.SetJubbetType(JT::BACTERIA);
  cell.JubbetColor = JC::NONE;
  if (WX_Jubbet* v = cell.JubbetClass) {
    v->SetNoMagicJubbet();
    v->JubbetColor = JC::NONE;
  }
  WX_GameJubbetSetter::ApplyRules(cell);
  if (mWX_GameJubbetSetter) mWX_GameJubbetSetter->SetJubbetTypeAndColor(posX, posY);
  if (WX_Jubbet* v = cell.JubbetClass) v->ChangeBacteria();
}

engine::Routine WX_GamePlay_BacteriaManager::CheckEffectBacteria() {
  co_await engine::WaitFrame{};
  // Both early exits keep the previous IsInfect; ShouldBreed decides without it when IsChange is
  // off or no bacterium is left.
  if (!IsChange) co_return;
  if (D::PositionsOf(JT::BACTERIA).empty()) co_return;
  IsInfect = false;
  if (const auto to = PickSpread()) {
    InfectJubbet(to->PosX, to->PosY);
    IsInfect = true;
  }
}
