#pragma once
// The pre-stage boost panel in the map's stage popup: the popup drives it
// through its boosts interface, and the panel reaches the map's coin shop,
// coin label and login prompt through its host.
#include "clearing/boosts/WX_BoostPanelHost.h"
#include "economy/EconomyScene.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"

class WX_BoostsBuyManager;
class WX_ToolTipManager;

class WX_MapBoostHost : public WX_BoostPanelHost {
 public:
  explicit WX_MapBoostHost(const EconomySet& economy) : economy_(economy) {}
  void RefreshCoinCounter() override;
  void ShowCoinShop() override;
  void ShowAskBonusMoves() override;
  void ShowLoginSuggestion() override;

 private:
  EconomySet economy_;
};

class WX_PanelStagePopupBoosts : public WX_StagePopupBoosts {
 public:
  // Builds the panel into the stage popup's start view; a tap on a boost
  // shows its tooltip (its name, or the level that unlocks it).
  WX_PanelStagePopupBoosts(engine::GameObject* startView, const EconomySet& economy, WX_ToolTipManager* tips);
  void Managed_Start() override;
  void SetItemView() override;
  void BuyRememberedSilently(int boost) override;
  bool IsBought(int boost) const override;
  void RefundItem_ForClosePopup() override;
  void SetLocked(int boost, bool locked) override;
  bool IsLocked(int boost) const;

 private:
  // A coin boost's slot (its buy button) and what covers it while locked.
  struct Row {
    engine::ObjectRef slot, lock, lockButton, coin, price;
    bool locked = false;
  };
  WX_MapBoostHost host_;
  WX_BoostsBuyManager* panel_ = nullptr;
  Row rows_[3];
};
