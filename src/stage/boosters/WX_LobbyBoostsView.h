#pragma once
// The list-style lobby's boost row: a button per boost with its purchase
// popup (coins or a video), and the map's special-shop popup, built under a
// parent for the lobby that shows them. The lobby's own popup parts open and
// close the popups. The scene "LobbyBoosts" shows them on their own (a
// testing aid, --scene LobbyBoosts).
#include "clearing/boosts/BoostManager.h"
#include "clearing/boosts/WX_LobbyBoostHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/SceneManager.h"

class ButtonBoostItem;
class Popup_BoostItem;

// The lobby's popups as BtnPopupTarget and BtnCloseTarget move them.
class WX_LobbyPopupsKit : public WX_LobbyPopups {
 public:
  void PopupTarget(engine::GameObject* popup) override;
  void CloseTarget(engine::GameObject* popup) override;
};

// The rewarded video of the ad manager, for the boost popups.
class WX_AdRewardVideo : public WX_RewardVideo {
 public:
  bool EnableAds() const override;
  void ShowRewardAd(std::function<void()> onReward) override;
};

// The world map's special shop: three slots that sell nothing yet.
class PopUp_BoostShop : public engine::Component {
 public:
  void ShowPopUp();
  void ClickClose();
  void ClickItem_1() {}
  void ClickItem_2() {}
  void ClickItem_3() {}

  WX_MESSAGES(PopUp_BoostShop, {"ShowPopUp", &PopUp_BoostShop::ShowPopUp},
              {"ClickClose", &PopUp_BoostShop::ClickClose})
};

struct WX_LobbyBoostSet {
  ButtonBoostItem* buttons[3] = {nullptr, nullptr, nullptr};
  Popup_BoostItem* popups[3] = {nullptr, nullptr, nullptr};
  PopUp_BoostShop* shop = nullptr;
};

class WX_LobbyBoostsView {
 public:
  static WX_LobbyBoostSet Build(engine::GameObject* parent, engine::Vec3 at, WX_LobbyPopups& popups,
                                WX_RewardVideo& video);
  // The special shop alone, hidden, as the map's special-shop button opens it.
  static PopUp_BoostShop* BuildShop(engine::GameObject* parent, float z = -25);
  static void BuildScene(engine::Scene& scene);
};
