/*
 * Turns the creatures' clearing calls into calls on the destroyer, the magic piece manager and the
 * effect manager. Cells arrive as a plain collection and are packed by MakeList before the
 * destroyer gets them. The three objects are held by reference and must outlive this one.
 */
#include "clearing/WX_ClearingForCreatures.h"

#include "clearing/effects/WX_GamePlay_EffectManager.h"
#include "clearing/WX_Jubbet_Destroyer.h"
#include "clearing/WX_MagicJubbetManager.h"

void WX_ClearingForCreatures::Destroy_Jubbets(Cells cells) {
  destroyer_.Destroy_Jubbets(WX_Jubbet_Destroyer::MakeList(std::move(cells)));
}

// Packs the cells as Destroy_Jubbets does, but enters the destroyer through its separate cannon
// call.
void WX_ClearingForCreatures::Destroy_ForCannon(Cells cells) {
  destroyer_.Destroy_ForCannon(WX_Jubbet_Destroyer::MakeList(std::move(cells)));
}

void WX_ClearingForCreatures::SetStartPoint() { magic_.SetStartPoint(); }
void WX_ClearingForCreatures::ResetJubbetData(int x, int y) { destroyer_.ResetJubbetData(x, y); }
// The 200 is fixed here, and the caller gets back whatever Award returns.
int WX_ClearingForCreatures::AddScore200_Jubbet(int x, int y) { return destroyer_.Award(x, y, 200); }
void WX_ClearingForCreatures::CheckTimeJubbet(int x, int y) { destroyer_.CheckTimeJubbet(x, y); }

void WX_ClearingForCreatures::ShootBeam(int x, int y, WX_DefType::CANNON_SHOOT_TYPE direction) {
  magic_.ShootMagicJubbetEffect_Half(x, y, direction);
}

void WX_ClearingForCreatures::PlayExplosion(int x, int y, WX_DefType::JUBBET_COLOR colour) {
  effects_.Play_Effect_JubbetExplosion(x, y, colour);
}

// There is no default case, so a new Effect value plays nothing until it gets a case here.
void WX_ClearingForCreatures::PlayEffect(Effect effect, int x, int y) {
  switch (effect) {
    case Effect::Bacteria: effects_.Play_Effect_Bacteria(x, y); break;
    case Effect::Mold: effects_.Play_Effect_Mold(x, y); break;
    case Effect::Ice: effects_.Play_Effect_Ice(x, y); break;
    case Effect::Blizzard: effects_.Play_Effect_Blizzard(x, y); break;
    case Effect::Fog: effects_.Play_Effect_Fog(x, y); break;
    case Effect::IceBreak: effects_.Play_Effect_IceBreak(x, y); break;
    case Effect::PumpkinFire: effects_.Play_Effect_PumpkinFire(x, y); break;
    case Effect::TimeJubbetBomb: effects_.Play_Effect_TimeJubbetBomb(x, y); break;
  }
}
