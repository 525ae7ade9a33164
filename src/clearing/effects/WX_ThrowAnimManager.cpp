/*
 * A throw borrows a pooled object, dresses it as a candy or an ice cream and sends it along a
 * two-point path to the target. The work is split over two routines: Throw prepares the copy and
 * starts the flight, and the path's completion starts a short rest, after which the copy gets its
 * name and collider back and returns to the pool. The path is one member shared by all throws.
 */
#include "clearing/effects/WX_ThrowAnimManager.h"

#include "board/WX_GamePlayDatas.h"
#include "clearing/WX_ClearingNeighbours.h"
#include "clearing/effects/WX_ClearingTemplates.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"
#include "platform/core/Templates.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Sprite.h"

void WX_ThrowAnimManager::Managed_Start() {
  // Without the scene object the first point stays at (0, 300, 0).
  if (engine::GameObject* path = engine::GameObject::Find("TweenPath")) mPath[0] = path->position();
}

void WX_ThrowAnimManager::ThrowJubbet_Target(int posX, int posY, engine::Vec3 targetPos) {
  WX_ClearingSounds::Play(WX_ClearingSounds::DestroyCandy);
  StartRoutine(Throw(posX, posY, targetPos, "pieces/Candy"));
}

void WX_ThrowAnimManager::ThrowJubbet_Bring(int posX, int posY, engine::Vec3 targetPos) {
  WX_ClearingSounds::Play(WX_ClearingSounds::DestroyIceCream);
  StartRoutine(Throw(posX, posY, targetPos, "pieces/Icecream"));
}

engine::Routine WX_ThrowAnimManager::Throw(int posX, int posY, engine::Vec3 targetPos, std::string sprite) {
  // The piece template when the board has one; our plain copy otherwise.
  const char* name = engine::Templates::Has("Jubbet") ? "Jubbet" : WX_ClearingTemplates::kThrowCopy;
  engine::GameObject* copy = engine::Pool::Spawn(name, JubbetEffectCanvas);
  if (!copy) co_return;
  engine::ObjectRef ref(copy);
  // A copy of a board piece must never take a touch meant for the board
  // below it, nor be mistaken for a board piece by name.
  auto* collider = copy->GetComponent<engine::BoxCollider>();
  // The collider's state is noted before it is switched off, so a copy that came without an
  // enabled one does not go back with one.
  const bool pickable = collider && collider->enabled();
  if (collider) collider->SetEnabled(false);
  std::string ownName = copy->name();
  copy->SetName(kFlyingName);
  copy->SetLocalPosition({static_cast<float>(posX * WX_GamePlayDatas::JUBBET_SIZE_X),
                          static_cast<float>(posY * WX_GamePlayDatas::JUBBET_SIZE_Y), -200});
  if (auto* animator = copy->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  if (auto* image = copy->GetComponentInChildren<engine::Sprite>(true)) {
    image->gameObject()->SetActive(true);
    image->SetSprite(sprite);
    image->SetSize({78, 80});
    image->SetAlpha(1);
  }

  // The animator stays off over this frame, while the sprite, size and alpha set above are in
  // place.
  co_await engine::WaitFrame{};
  if (!ref) co_return;
  if (auto* animator = copy->GetComponent<engine::Animator>(); animator && animator->HasState("Idle")) {
    animator->SetEnabled(true);
    animator->Play("Idle");
  }
  // Both path points take the copy's own world depth, so the flight stays in one plane.
  const float depth = copy->position().z;
  mPath[0].z = depth;
  mPath[1] = {targetPos.x, targetPos.y, depth};
  engine::TweenOptions opts;
  // The old name and collider state travel with the callback, since the copy itself no longer
  // shows them.
  opts.onComplete = [this, copy, ownName, pickable](const std::any&) { ThrowJubbetComplete(copy, ownName, pickable); };
  engine::Tween::PathTo(copy, mPath, kFlight, engine::Ease::Linear, std::move(opts));
}

void WX_ThrowAnimManager::ThrowJubbetComplete(engine::GameObject* copy, std::string ownName, bool pickable) {
  StartRoutine(ThrowJubbetComplete_Delay(copy, std::move(ownName), pickable));
}

engine::Routine WX_ThrowAnimManager::ThrowJubbetComplete_Delay(engine::GameObject* copy, std::string ownName,
                                                               bool pickable) {
  engine::ObjectRef ref(copy);
  co_await engine::WaitSeconds{kRest};
  // A copy destroyed or already returned during the rest is left alone. Otherwise it is restored
  // before Despawn, because afterwards the pool may hand it out again.
  if (!ref || !engine::Pool::IsSpawned(ref.get())) co_return;
  // The board takes its pieces from the same pool.
  if (auto* collider = copy->GetComponent<engine::BoxCollider>(); collider && pickable) collider->SetEnabled(true);
  copy->SetName(std::move(ownName));
  engine::Pool::Despawn(copy);
}
