/*
 * Keeps three purchasable boosts as reactive values in one instance built on first use, and
 * mirrors each change into the static stage flags. Buy and Clear only set the values; the
 * subscriptions made in the constructor carry the change to the flags, and other listeners on the
 * same values follow in the same way.
 */
#include "clearing/boosts/BoostManager.h"

#include <memory>
#include <stdexcept>

#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "board/WX_GamePlayDatas.h"

namespace {
std::unique_ptr<BoostManager>& Slot() {
  static std::unique_ptr<BoostManager> instance;
  return instance;
}
}  // namespace

BoostManager& BoostManager::Instance() {
  if (!Slot()) Slot() = std::make_unique<BoostManager>();
  return *Slot();
}

// Destroys the values together with the instance, so a reference from GetProp must not be kept
// across this call.
void BoostManager::Reset() { Slot().reset(); }

BoostManager::BoostManager() {
  using D = WX_GamePlayDatas;
  bool* flags[3] = {&D::Is_Item_MaggicJubbet, &D::Is_Item_ExtraMoves, &D::Is_Item_DoublePoints};
  engine::ReactiveProperty<bool>* props[3] = {&_magicJubbet, &_moves5, &_multiplier};
  // Copies the flag pointer into the callback because the local arrays are gone by the time it
  // runs.
  for (int i = 0; i < 3; ++i) flags_[i] = props[i]->Subscribe([flag = flags[i]](const bool& on) { *flag = on; });
}

engine::ReactiveProperty<bool>& BoostManager::GetProp(eBoost boost) {
  switch (boost) {
    case eBoost::MagicJubbet: return _magicJubbet;
    case eBoost::Moves5: return _moves5;
    case eBoost::Multiplier: return _multiplier;
  }
  throw std::out_of_range("boost");
}

bool BoostManager::GetState(eBoost boost) const { return const_cast<BoostManager*>(this)->GetProp(boost).Value(); }

int BoostManager::GetPrice(eBoost boost) const {
  switch (boost) {
    case eBoost::MagicJubbet: return priceMagicJubbet;
    case eBoost::Moves5: return priceMoves5;
    case eBoost::Multiplier: return priceMultiplier;
  }
  throw std::out_of_range("boost");
}

void BoostManager::Buy(eBoost boost, eBoostBuy buy) {
  auto& prop = GetProp(boost);
  if (buy == eBoostBuy::Ads) {
    prop.SetValue(true);
    return;
  }
  // A refused payment leaves the boost as it was. Whether the boost is already held is not looked
  // at here, so a caller selling for coins checks GetState first.
  if (!CommonUtil::UseCoin(GetPrice(boost), true)) return;
  prop.SetValue(true);
  WX_SoundManager::PlaySound_GetCoin();
}

void BoostManager::Clear() {
  _magicJubbet.SetValue(false);
  _moves5.SetValue(false);
  _multiplier.SetValue(false);
}
