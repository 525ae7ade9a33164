/*
 * Moves a shop's Main object between three places: x -900 before it opens, 0 while shown and 900
 * once put away. SlideIn raises isTween, and the end of its tween or PutAway lowers it, so a shop
 * can refuse input meanwhile. The map lock is held under the object's name, so a shop opened with
 * lockMap must be put away with unlockMap.
 */
#include "economy/shops/ShopPopup.h"

#include "app/StaticSet.h"
#include "platform/base/Log.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

void NoMapLock::AddTouch(const std::string& holder) { spdlog::debug("{} opened where there is no map to hold", holder); }
void NoMapLock::RemoveTouch(const std::string& holder) { spdlog::debug("{} closed where there is no map", holder); }
NoMapLock& NoMapLock::Instance() {
  static NoMapLock lock;
  return lock;
}

void ShopPopup::SlideIn(bool lockMap) {
  if (lockMap) {
    if (touch_)
      touch_->AddTouch(gameObject()->name());
    else
      spdlog::error("{}: opened with no map lock handed over", gameObject()->name());
  }
  auto* main = Main.get();
  if (main) {
    // A tween still running would pull Main away from the start place set next.
    engine::Tween::StopAll(main);
    main->SetLocalPosition({-900, 0, 0});
  }
  if (auto* sw = Switch.get()) sw->SetActive(true);
  if (!main) return;
  // Raised only once Main is known to exist; without it no tween would end and lower the flag.
  isTween = true;
  engine::TweenOptions o;
  o.onComplete = [this](const std::any&) { isTween = false; };
  engine::Tween::MoveLocalTo(main, {0, 0, 0}, StaticSet::PopUpOpenTime, engine::Ease::BackOut, std::move(o));
  engine::TextMesh::RebuildAllUnder(gameObject());
}

void ShopPopup::PutAway(bool unlockMap) {
  if (unlockMap && touch_) touch_->RemoveTouch(gameObject()->name());
  if (auto* main = Main.get()) {
    engine::Tween::StopAll(main);
    main->SetLocalPosition({900, 0, 0});
  }
  if (auto* sw = Switch.get()) sw->SetActive(false);
  // An opening tween stopped above need not have reached its onComplete, so the flag is lowered
  // here too.
  isTween = false;
}

void ShopPopup::FlyIn(engine::GameObject* slot, engine::GameObject* target, std::function<void()> arriveSound) {
  if (!slot || !target) return;
  auto* icon = slot->FindChild("Icon");
  auto* look = icon ? icon->GetComponent<engine::Sprite>() : nullptr;
  if (!look) return;
  auto* copy = engine::GameObject::Create(slot->name() + "_Fly", slot);
  copy->SetLocalPosition({icon->localPosition().x, icon->localPosition().y, -1});
  copy->AddComponent<engine::Sprite>(look->FullName(), look->size());
  const engine::Vec3 to = target->position();
  engine::TweenOptions o;
  engine::ObjectRef ref = copy;
  // Holds a checked reference, since the copy may be destroyed during the flight; landing then
  // does nothing.
  o.onComplete = [ref, sound = std::move(arriveSound)](const std::any&) {
    auto* c = ref.get();
    if (!c) return;
    if (sound) sound();
    engine::TweenOptions done;
    done.onComplete = [ref](const std::any&) {
      if (auto* g = ref.get()) engine::GameObject::Destroy(g);
    };
    engine::Tween::ScaleTo(c, {2, 2, 2}, 0.5f, engine::Ease::BackOut, std::move(done));
    engine::Tween::AlphaTo(c, 0, 0.5f, engine::Ease::BackOut);
  };
  engine::Tween::MoveTo(copy, {to.x, to.y, copy->position().z - 2}, 0.5f, engine::Ease::QuadIn, std::move(o));
}
