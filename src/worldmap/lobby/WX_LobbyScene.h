#pragma once
// The list lobby as a scene ("Lobby"): the balances and lives on top, the
// level grid, and the lobby's panels and popups (stage panel with the lobby
// boosts, result panels, coin and jewel shops, daily bonus, lives shop).
// The game joins it the rewarded video that its boosts and bonus ask for.
#include "app/WX_AppNeighbours.h"
#include "clearing/boosts/WX_LobbyBoostHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "stage/boosters/WX_LobbyBoostsView.h"

class MapScrollerController;
class UIManager;
class Popup_NewDailyBonus;

// On the scene's root, so it lives as long as the lobby: what the lobby's
// parts were handed.
class WX_LobbyScene : public engine::Component {
 public:
  static constexpr const char* SceneName = "Lobby";

  WX_LobbyPopupsKit popups;
  engine::ComponentRef<UIManager> ui;
  engine::ComponentRef<MapScrollerController> grid;
  engine::ComponentRef<Popup_NewDailyBonus> dailyBonus;
  WX_LobbyBoostSet boosts;

  static void BuildScene(engine::Scene& scene, WX_RewardVideo& video);
  // The lobby's scene root component while it is loaded, else null.
  static WX_LobbyScene* Loaded();
};

// Coins or jewels short: the lobby's own shops while the lobby is showing,
// else the shops of the scene that is.
class WX_LobbyShopsForApp : public WX_AppShops {
 public:
  explicit WX_LobbyShopsForApp(WX_AppShops& others) : others_(others) {}
  void OpenCoinShop() override;
  void OpenJewelShop() override;

 private:
  WX_AppShops& others_;
};
