/*
 * Every pooled effect goes through Spawn, which places the instance by cell, optionally scales it,
 * switches it on and plays a state, then starts a timer that returns it to the pool. The score
 * calls choose a colour and share ShowScore, which fills in the label once Spawn has placed it.
 * The ice crack takes another path: it belongs to the piece on the board, so its timer only hides
 * it again.
 */
#include "clearing/effects/WX_GamePlay_EffectManager.h"

#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "clearing/WX_ClearingNeighbours.h"
#include "clearing/WX_ClearingRules.h"
#include "clearing/effects/WX_EffectLabel_Score.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"
#include "platform/toolkit/Animator.h"

using JC = WX_DefType::JUBBET_COLOR;

// Depth grows more negative by 0.001 a row and 0.010 a column. Cell (3, 4) gets -0.034, (3, 9)
// gets -0.039 and (4, 0) gets -0.040, so columns keep apart in depth as long as a row index stays
// below 10.
engine::Vec3 WX_GamePlay_EffectManager::GetPos(int posX, int posY) {
  return {static_cast<float>(posX * WX_GamePlayDatas::JUBBET_SIZE_X),
          static_cast<float>(posY * WX_GamePlayDatas::JUBBET_SIZE_Y), -(posY + 10.0f * posX) / 1000.0f};
}

// Returns null, with no timer started, when the pool gives no instance. A null scale leaves the
// instance's scale alone, and an empty state plays nothing.
engine::GameObject* WX_GamePlay_EffectManager::Spawn(std::string_view templateName, engine::GameObject* parent,
                                                     engine::Vec3 local, const engine::Vec3* scale, bool switchOn,
                                                     std::string_view state, float lifetime) {
  engine::GameObject* go = engine::Pool::Spawn(templateName, parent);
  if (!go) return nullptr;
  go->SetLocalPosition(local);
  if (scale) go->SetLocalScale(*scale);
  if (switchOn) go->SetActive(true);
  if (!state.empty())
    if (auto* animator = go->GetComponent<engine::Animator>()) animator->Play(state);
  StartRoutine(DespawnEffect(go, lifetime));
  return go;
}

// The reference is taken before the wait because the object may be destroyed during it. The pool
// check keeps an instance that has already gone back from being returned twice.
engine::Routine WX_GamePlay_EffectManager::DespawnEffect(engine::GameObject* go, float dTime) {
  engine::ObjectRef ref(go);
  co_await engine::WaitSeconds{dTime};
  if (ref && engine::Pool::IsSpawned(ref.get())) engine::Pool::Despawn(ref.get());
}

engine::Routine WX_GamePlay_EffectManager::DespawnEffect_ForIce(WX_Jubbet* view, float dTime) {
  // The piece may have gone back to the pool, or been destroyed, meanwhile.
  engine::ComponentRef<WX_Jubbet> ref(view);
  co_await engine::WaitSeconds{dTime};
  if (ref) ref->HideIceCrack();
}

void WX_GamePlay_EffectManager::Play_Effect_JubbetExplosion(int posX, int posY, JC colorType) {
  // A position without a cell counts as EMPTY_1, so the state can still be chosen.
  const WX_Data_Jubbet* cell = WX_GamePlayDatas::GetJubbet(posX, posY);
  const auto type = cell ? cell->JubbetType() : WX_DefType::JUBBET_TYPE::EMPTY_1;
  // No state for an obstacle's colour: the instance still comes and goes.
  Spawn("Effect_Jubbet_Explosion", JubbetEffectCanvas, GetPos(posX, posY), nullptr, false,
        WX_ClearingRules::ExplosionState(colorType, type), kExplosionLife);
}

// The label lives 1.0 s and its rise takes 0.8 s, so the fade ends before the pool takes it back.
void WX_GamePlay_EffectManager::ShowScore(int posX, int posY, int score, JC colour) {
  const engine::Vec3 one = engine::Vec3::One();
  engine::GameObject* go =
      Spawn("EffectLabel_Score", JubbetEffectTextCanvas, GetPos(posX, posY), &one, false, "", kLabelLife);
  if (!go) return;
  if (auto* label = go->GetComponent<WX_EffectLabel_Score>()) label->ShowTextEffect(score, colour);
}

void WX_GamePlay_EffectManager::Play_Effect_GetJubbetScore(int posX, int posY, int score) {
  // The colour is read at the moment of the call, so a cell changed earlier gives its new colour.
  const WX_Data_Jubbet* cell = WX_GamePlayDatas::GetJubbet(posX, posY);
  ShowScore(posX, posY, score, cell ? cell->JubbetColor : JC::NONE);
}

void WX_GamePlay_EffectManager::Play_Effect_GetParadeScore(int posX, int posY, int score) {
  ShowScore(posX, posY, score, JC::BLUE);
}

void WX_GamePlay_EffectManager::Play_Effect_TimeJubbetBomb(int posX, int posY) {
  const engine::Vec3 one = engine::Vec3::One();
  Spawn("Effect_bomeExplosion", JubbetEffectCanvas, GetPos(posX, posY), &one, false, "ani_bombExplosion", 0.5f);
}

void WX_GamePlay_EffectManager::Play_Effect_Fog(int posX, int posY) {
  const engine::Vec3 one = engine::Vec3::One();
  Spawn("Effect_Change", JubbetEffectCanvas, GetPos(posX, posY), &one, true, "Effect_Change", 0.5f);
}

void WX_GamePlay_EffectManager::Play_Effect_PumpkinFire(int posX, int posY) {
  const engine::Vec3 one = engine::Vec3::One();
  Spawn("ani_pumpkin", JubbetEffectCanvas, GetPos(posX, posY), &one, true, "Pumpkin_bomb", 0.5f);
}

void WX_GamePlay_EffectManager::Play_Effect_Mold(int posX, int posY) {
  const engine::Vec3 one = engine::Vec3::One();
  Spawn("Effect_JubbetMold", JubbetEffectCanvas, GetPos(posX, posY), &one, false, "Effect_JubbetMold", 0.5f);
}

void WX_GamePlay_EffectManager::Play_Effect_Bacteria(int posX, int posY) {
  const engine::Vec3 one = engine::Vec3::One();
  Spawn("Effect_BacteriaDelete", JubbetEffectCanvas, GetPos(posX, posY), &one, false, "BacteriaDelete", 0.4f);
}

void WX_GamePlay_EffectManager::Play_Effect_IceBreak(int posX, int posY) {
  const engine::Vec3 scale{2, 2, 1};
  // The burst is drawn at double size and shifted by (7, 6) from the cell's position.
  Spawn("Effect_Ice_Break", JubbetEffectCanvas, GetPos(posX, posY) + engine::Vec3{7, 6, 0}, &scale, false,
        "Effect_Ice_Break", 0.4f);
}

void WX_GamePlay_EffectManager::Play_Effect_Blizzard(int posX, int posY) {
  const engine::Vec3 one = engine::Vec3::One();
  const engine::Vec3 p = GetPos(posX, posY);
  // The fixed depth of -50 puts the blizzard in front of effects at cell depth, which are only
  // thousandths or hundredths below zero.
  Spawn("Ef_blizzard", JubbetEffectCanvas, {p.x + 7, p.y + 6, -50}, &one, false, "Ef_blizzard", 1.3f);
}

void WX_GamePlay_EffectManager::Play_Effect_Ice(int posX, int posY) {
  WX_Data_Jubbet* cell = WX_GamePlayDatas::GetJubbet(posX, posY);
  // The sound comes before the check, so it is heard even when the cell has no piece to crack.
  WX_ClearingSounds::Play(WX_ClearingSounds::IceBreak);
  if (!cell || !cell->JubbetClass) return;
  cell->JubbetClass->ShowIceCrack();
  StartRoutine(DespawnEffect_ForIce(cell->JubbetClass, 0.6f));
}
