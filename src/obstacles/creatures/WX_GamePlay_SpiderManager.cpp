/*
 * Plays a pooled web-break animation on a cell and returns the object to the pool after kLife
 * seconds. When the pool yields no object, nothing is shown.
 */
#include "obstacles/creatures/WX_GamePlay_SpiderManager.h"

#include "app/WX_Utils.h"
#include "platform/core/GameObject.h"
#include "obstacles/creatures/WX_CreatureLooks.h"
#include "platform/core/Pool.h"
#include "platform/toolkit/Animator.h"

void WX_GamePlay_SpiderManager::ShowEffect(int posX, int posY) {
  engine::GameObject* effect = engine::Pool::Spawn("Spider", JubbetEffectCanvas);
  if (!effect) return;
  effect->SetLocalPosition(WX_Utils::GetPos(posX, posY));
  if (auto* a = effect->GetComponent<engine::Animator>()) {
    // Done switches the animator off before the object goes back, so a reused one has to be
    // switched on again before it can play.
    a->SetEnabled(true);
    a->Play("Anim_Spider");
  }
  creature_looks::Run(mOwner, Done(effect));
}

engine::Routine WX_GamePlay_SpiderManager::Done(engine::GameObject* effect) {
  co_await engine::WaitSeconds{kLife};
  if (auto* a = effect->GetComponent<engine::Animator>()) {
    a->Play("Idle");
    a->SetEnabled(false);
  }
  if (engine::Pool::IsSpawned(effect)) engine::Pool::Despawn(effect);
}
