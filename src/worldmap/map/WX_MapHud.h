#pragma once
// The map's head-up bar: the lives tab (count and time to the next life),
// the coin and jewel tabs, each opening its shop, and the settings button;
// with the shops, the lives manager and the map's settings popup of the
// economy, held still by the map's drag lock while open.
#include "economy/EconomyScene.h"
#include "economy/popups/PopupMapLock.h"
#include "platform/core/GameObject.h"

class PopUp_Coin;
class PopUp_Ruby;
class PopUp_Heart;

// The map's drag lock for the economy's popups.
class WX_ChapterTouchLock final : public PopupMapLock {
 public:
  void AddTouch(const std::string& holder) override;
  void RemoveTouch(const std::string& holder) override;
  static WX_ChapterTouchLock& Instance();
};

class WorldMap_BT_CoinTab : public engine::Component {
 public:
  PopUp_Coin* mPopUp_Coin = nullptr;
  void ClickButton();
};

class WorldMap_BT_GemTab : public engine::Component {
 public:
  PopUp_Ruby* mPopUp_Ruby = nullptr;
  void ClickButton();
};

class WorldMap_BT_HeartTab : public engine::Component {
 public:
  PopUp_Heart* mPopUp_Heart = nullptr;
  void ClickButton();
};

struct WX_MapHud {
  // Builds the bar under root and the economy's popups; the lives manager is
  // switched on once its labels are wired.
  static EconomySet Build(engine::GameObject* root);
};
