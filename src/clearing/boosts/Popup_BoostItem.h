#pragma once
// The lobby's purchase popup of one boost: its coin price, a coin button and
// a video button. While shown it closes itself as soon as the boost is bought
// (at once, when it already is).
#include "clearing/boosts/BoostManager.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/ui/Button.h"
#include "platform/toolkit/ui/Text.h"

class WX_LobbyPopups;
class WX_RewardVideo;

class Popup_BoostItem : public engine::Component {
 public:
  eBoost _boost = eBoost::MagicJubbet;
  engine::ComponentRef<engine::ui::Button> _btnCoin, _btnAds;
  engine::ComponentRef<engine::ui::Text> _textCoin;
  WX_LobbyPopups* mPopups = nullptr;
  WX_RewardVideo* mVideo = nullptr;

  int Price() const { return BoostManager::Instance().GetPrice(_boost); }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override { watch_.Dispose(); }
  void Update() override;
  void OnClickCoin();
  void OnClickAds();

 private:
  engine::Subscription watch_, coin_, ads_;
  bool closeNow_ = false;
};
