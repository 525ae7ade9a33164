#pragma once
// The clearing engine as the board creatures see it: the destroyer, the
// magic-piece manager and the board effects of one stage scene behind
// WX_CreatureClearing.
#include "obstacles/WX_CreatureClearing.h"

class WX_Jubbet_Destroyer;
class WX_MagicJubbetManager;
class WX_GamePlay_EffectManager;

class WX_ClearingForCreatures : public WX_CreatureClearing {
 public:
  WX_ClearingForCreatures(WX_Jubbet_Destroyer& destroyer, WX_MagicJubbetManager& magic,
                          WX_GamePlay_EffectManager& effects)
      : destroyer_(destroyer), magic_(magic), effects_(effects) {}

  void Destroy_Jubbets(Cells cells) override;
  void Destroy_ForCannon(Cells cells) override;
  void SetStartPoint() override;
  void ResetJubbetData(int x, int y) override;
  int AddScore200_Jubbet(int x, int y) override;
  void CheckTimeJubbet(int x, int y) override;
  void ShootBeam(int x, int y, WX_DefType::CANNON_SHOOT_TYPE direction) override;
  void PlayExplosion(int x, int y, WX_DefType::JUBBET_COLOR colour) override;
  void PlayEffect(Effect effect, int x, int y) override;

 private:
  WX_Jubbet_Destroyer& destroyer_;
  WX_MagicJubbetManager& magic_;
  WX_GamePlay_EffectManager& effects_;
};
