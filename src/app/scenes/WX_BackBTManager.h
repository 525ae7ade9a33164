#pragma once
// The back key (Escape) as one action of the map's interface: close the open
// shop or stage popup, else open or close the quit popup. Nothing while the
// prize wheel spins or a tutorial step shows.
#include <functional>

#include "platform/core/GameObject.h"

class WX_BackBTManager : public engine::Component {
 public:
  // A popup as the key sees it: its panel (on exactly while it shows) and its close.
  struct PopupSlot {
    engine::ObjectRef Switch;
    std::function<void()> close;
    bool IsOpen() const { return Switch && Switch->activeSelf(); }
  };

  PopupSlot Popup_BuyCoins;
  PopupSlot Popup_BuyLives;
  PopupSlot Popup_BuyJewels;
  PopupSlot mWX_Popup_RankAndStage;  // its close is ReturnWorldMap
  engine::ObjectRef mWX_Popup_Setting_Lobby;
  engine::ObjectRef PopupQuitGameScript;
  bool mIsOpen = false;

  void Update() override;
  // The quit popup is the active object "Popup_QuitGame"; it answers
  // "ReverseState". The prize wheel and the lessons hold the key.
  void ExcuteEscape();
};
