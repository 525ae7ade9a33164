/*
 * Lets a dish breed a bacterium when spreading did not produce one. ShouldBreed rescans the dishes
 * and PickBreed draws from that list, so they have to run in that order. IsInfect is read as the
 * manager's CheckEffectBacteria left it, so that phase has to come earlier in the turn.
 */
#include "obstacles/creatures/WX_GamePlay_BacteriaFactory.h"

#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "obstacles/creatures/WX_GamePlay_BacteriaManager.h"
#include "platform/base/Random.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;

bool WX_GamePlay_BacteriaFactory::ShouldBreed() {
  if (!WX_GamePlay_BacteriaManager::IsChange) return false;
  bacteriaFactoryPos = D::PositionsOf(JT::BACTERIADISH);
  const bool anyBacteria = !D::PositionsOf(JT::BACTERIA).empty();
  const bool spread = mWX_GamePlay_BacteriaManager && mWX_GamePlay_BacteriaManager->IsInfect;
  return !anyBacteria || (D::BacteriaJubbetCount > 0 && !spread);
}

std::optional<Data_JubbetPos> WX_GamePlay_BacteriaFactory::PickBreed(Data_JubbetPos* dish) {
  // Dishes are drawn with repeats, and a blocked one uses up a try each time; the limit ends the
  // search when every dish is blocked.
  for (int attempt = 0; attempt < kTries; ++attempt) {
    targetPos.clear();
    if (bacteriaFactoryPos.empty()) return std::nullopt;
    const Data_JubbetPos from =
        bacteriaFactoryPos[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bacteriaFactoryPos.size())))];
    for (const Data_JubbetPos& n : D::Neighbours4(from.PosX, from.PosY))
      if (D::JubbetTile[n.PosX][n.PosY].JubbetType() == JT::NORMAL) targetPos.push_back(n);
    if (targetPos.empty()) continue;
    if (dish) *dish = from;
    return targetPos[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(targetPos.size())))];
  }
  return std::nullopt;
}

engine::Routine WX_GamePlay_BacteriaFactory::CheckBacteriaFactory() {
  if (ShouldBreed()) {
    Data_JubbetPos dish;
    if (const auto to = PickBreed(&dish)) {
      if (mWX_GamePlay_BacteriaManager) mWX_GamePlay_BacteriaManager->InfectJubbet(to->PosX, to->PosY);
      // Clearing IsChange makes ShouldBreed refuse and CheckEffectBacteria spread nothing until it
      // is set again.
      WX_GamePlay_BacteriaManager::IsChange = false;
      if (WX_Jubbet* v = D::JubbetTile[dish.PosX][dish.PosY].JubbetClass) v->PlayAnim_BacteriaFactory_Shake();
    }
  }
  co_await engine::WaitFrame{};
}
