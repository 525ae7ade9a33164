#pragma once
// What the pre-stage boost panel needs of the popup that hosts it: the coin
// counter beside it, the coin shop, the friend picker for bonus moves and the
// login suggestion. The stage popup of the world map answers these; until it
// hosts the panel, the least host below logs each ask and opens nothing.
class WX_BoostPanelHost {
 public:
  virtual ~WX_BoostPanelHost() = default;
  // WX_UI_Coin.ResetCount.
  virtual void RefreshCoinCounter() = 0;
  // PopUp_Coin.ShowPopUp.
  virtual void ShowCoinShop() = 0;
  // WX_Popup_AskBonusMoves.ShowPopup, without a closed callback.
  virtual void ShowAskBonusMoves() = 0;
  // PopupLoginFacebook, whose yes calls FacebookManager.CallFBLogin.
  virtual void ShowLoginSuggestion() = 0;
};

class WX_LeastBoostPanelHost : public WX_BoostPanelHost {
 public:
  void RefreshCoinCounter() override;
  void ShowCoinShop() override;
  void ShowAskBonusMoves() override;
  void ShowLoginSuggestion() override;
};
