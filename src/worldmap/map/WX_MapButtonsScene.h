#pragma once
// The map's head-up buttons and the popups they stand for, built under the
// map's root: the social row's special-shop button with the special shop,
// the Christmas season's icon, the two social-login result boxes and the
// quit popup that the back key opens and closes.
#include "platform/core/GameObject.h"

class PopUp_BoostShop;
class Popup_QuitGame;
class WX_LoginResults;

struct WX_MapButtonSet {
  PopUp_BoostShop* specialShop = nullptr;
  Popup_QuitGame* quit = nullptr;
  WX_LoginResults* loginResults = nullptr;
  engine::GameObject* christmasIcon = nullptr;
};

struct WX_MapButtonsScene {
  // Over every other popup of the map: the result boxes, then the quit popup.
  static constexpr float SpecialShopZ = -62, LoginResultZ = -85, QuitZ = -90;
  // `socialRow` is the row under the head-up bar the "+" joins.
  static WX_MapButtonSet Build(engine::GameObject* root, engine::GameObject* socialRow);
};
