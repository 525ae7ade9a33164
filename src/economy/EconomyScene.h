#pragma once
// The economy's objects of a sprite scene: the lives manager and the shops
// with their need-more popups, built under a parent and wired together. The
// scene hands over what they need of the map and of the social side.
#include "platform/core/GameObject.h"

class HeartManager;
class PopUp_Heart;
class Popup_NeedMoreLives;
class PopUp_Coin;
class PopUp_Ruby;
class WX_Popup_NeedMoreCoins;
class Popup_NeedMoreJewels;
class PopupMapLock;
class ShopSocial;
class IapManager;

struct EconomySet {
  HeartManager* hearts = nullptr;
  PopUp_Heart* livesShop = nullptr;
  Popup_NeedMoreLives* needLives = nullptr;
  PopUp_Coin* coinShop = nullptr;
  PopUp_Ruby* jewelShop = nullptr;
  WX_Popup_NeedMoreCoins* needCoins = nullptr;
  Popup_NeedMoreJewels* needJewels = nullptr;
};

struct EconomyScene {
  // Depth of the shops: above the map, its HUD and its other popups.
  static constexpr float ShopsZ = -60;
  // hearts: the "HeartManager" object is built here too when true (the map
  // HUD wires its labels afterwards).
  static EconomySet Build(engine::GameObject* parent, PopupMapLock& lock, ShopSocial& social, IapManager& iap,
                          bool hearts);
};
