#pragma once
// The list-style lobby's boosts: magic pieces, five more moves and double
// points, bought for a fixed coin price or for a rewarded video and kept
// until the lobby is shown again. Each is a reactive value whose every
// change is written to its stage flag, which the stage start consumes.
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/messages/Reactive.h"

enum class eBoost { MagicJubbet = 0, Moves5 = 1, Multiplier = 2 };
enum class eBoostBuy { Coin = 0, Ads = 1 };

class BoostManager {
 public:
  static constexpr int priceMagicJubbet = 2000;
  static constexpr int priceMoves5 = 3000;
  static constexpr int priceMultiplier = 3000;

  static BoostManager& Instance();
  static void Reset();

  BoostManager();
  BoostManager(const BoostManager&) = delete;
  BoostManager& operator=(const BoostManager&) = delete;

  // std::out_of_range naming "boost" for a value outside the three.
  engine::ReactiveProperty<bool>& GetProp(eBoost boost);
  bool GetState(eBoost boost) const;
  int GetPrice(eBoost boost) const;
  void Buy(eBoost boost, eBoostBuy buy);
  // The lobby each time it is shown.
  void Clear();

 private:
  engine::ReactiveProperty<bool> _magicJubbet, _moves5, _multiplier;
  engine::Subscription flags_[3];
};
