#pragma once
// The lobby's button of one boost: shows whether it is bought and, while it
// is not, opens the boost's purchase popup.
#include "clearing/boosts/BoostManager.h"
#include "platform/core/GameObject.h"

class WX_LobbyPopups;

class ButtonBoostItem : public engine::Component {
 public:
  eBoost _boost = eBoost::MagicJubbet;
  engine::ObjectRef _goPopup, _goBought, _goAdd;
  WX_LobbyPopups* mPopups = nullptr;

  void Start() override;

 private:
  void Pressed();
  engine::Subscription value_, click_;
};
