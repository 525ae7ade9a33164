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
class PopupLoginFacebook;
class WX_Popup_Setting_Loader;
class WX_Popup_Setting_Lobby;
class LoginRewardManager;
class WX_UI_Coin;
class WX_UI_Ruby;

struct EconomySet {
  HeartManager* hearts = nullptr;
  PopUp_Heart* livesShop = nullptr;
  Popup_NeedMoreLives* needLives = nullptr;
  PopUp_Coin* coinShop = nullptr;
  PopUp_Ruby* jewelShop = nullptr;
  WX_Popup_NeedMoreCoins* needCoins = nullptr;
  Popup_NeedMoreJewels* needJewels = nullptr;
  PopupLoginFacebook* loginPrompt = nullptr;
  WX_Popup_Setting_Lobby* mapSettings = nullptr;  // on the map only
  LoginRewardManager* loginReward = nullptr;        // on the map only
};

struct EconomyScene {
  // Depth of the shops: above the map, its HUD and its other popups.
  static constexpr float ShopsZ = -60;
  struct Options {
    // The "HeartManager" object is built too (switched off: the map HUD
    // wires its labels, then switches it on).
    bool hearts = false;
    // The map's settings popup and the login reward of its entry queue.
    bool mapSettings = false;
  };
  // The asks for friends go to the login prompt built here (a guest has no
  // friends to ask).
  static EconomySet Build(engine::GameObject* parent, PopupMapLock& lock, IapManager& iap, Options options);
  // A coin balance box that follows the balance, for a popup's panel.
  static WX_UI_Coin* CoinLabel(engine::GameObject* main, engine::Vec3 pos);
  static WX_UI_Ruby* JewelLabel(engine::GameObject* main, engine::Vec3 pos);
  // The title's settings popup, opened by its settings button.
  static WX_Popup_Setting_Loader* BuildTitleSettings(engine::GameObject* parent);
};
