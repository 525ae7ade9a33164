/*
 * Registers the blockers' pooled objects and plays the effects among them. Register gives each
 * name a factory; PlayEffect then takes an object from the pool, runs its state and uses After to
 * send it back. Register has to run before the first PlayEffect that relies on these names.
 */
#include "obstacles/blockers/WX_ObstacleTemplates.h"

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"
#include "platform/core/Templates.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Sprite.h"

namespace {

using engine::GameObject;
using engine::Vec2;

struct EffectLook {
  const char* name;
  const char* state;
  const char* sprite;
  Vec2 size;
  float seconds;
  // How far the burst swells before it fades.
  float swell;
};

// Shown only while its state plays: it grows from a spot and fades out.
constexpr EffectLook kEffects[] = {
    {WX_ObstacleTemplates::kChocoBreak, "ChocoBreak", "effects/Choco_Break", {100, 100}, 0.4f, 1.1f},
    {WX_ObstacleTemplates::kCheese, "Effect_Cheese", "effects/Cheese_Crumbs", {100, 100}, 0.4f, 1.2f},
    {WX_ObstacleTemplates::kSnowExplosion, "Effect_Snow_Explosion", "effects/Snow_Burst", {110, 110}, 0.5f, 1.2f},
    {WX_ObstacleTemplates::kInkExplosion, "Anim_Ink_Explosion", "effects/Ink_Splash", {100, 100}, 0.5f, 1.15f},
};

// Builds the burst from fractions of its length. With 0.4 seconds and a swell of 1.1 it grows from
// 0.3 to 1.1 by 0.22 s, stays opaque until 0.24 s and is gone at 0.4 s.
std::shared_ptr<engine::AnimClip> Pop(const EffectLook& look) {
  auto clip = std::make_shared<engine::AnimClip>();
  clip->ScaleKey("", 0, {0.3f, 0.3f, 1})
      .ScaleKey("", look.seconds * 0.55f, {look.swell, look.swell, 1}, engine::Ease::BackOut)
      .AlphaKey("", 0, 1)
      .AlphaKey("", look.seconds * 0.6f, 1)
      .AlphaKey("", look.seconds, 0, engine::Ease::QuadIn);
  return clip;
}

// A name already registered keeps its first factory, so Register can be called again without
// replacing anything.
void Once(const char* name, engine::Templates::Factory factory) {
  if (!engine::Templates::Has(name)) engine::Templates::Register(name, std::move(factory));
}

void Picture(const char* name, const char* sprite, Vec2 size) {
  // The lambda keeps the bare pointers, not the text, so name and sprite must outlive the
  // registration, as string literals do.
  Once(name, [=](GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::Sprite>(sprite, size);
    return go;
  });
}

}  // namespace

void WX_ObstacleTemplates::Register() {
  for (const EffectLook& look : kEffects)
    Once(look.name, [look](GameObject* parent) {
      GameObject* go = GameObject::Create(look.name, parent);
      // Alpha starts at 0 so that the sprite stays unseen until the burst state sets its own
      // alpha.
      go->AddComponent<engine::Sprite>(look.sprite, look.size)->SetAlpha(0);
      auto* animator = go->AddComponent<engine::Animator>();
      auto hidden = std::make_shared<engine::AnimClip>();
      hidden->AlphaKey("", 0, 0);
      animator->AddState("Idle", hidden);
      animator->AddState(look.state, Pop(look));
      return go;
    });
  Picture(kInkBall, "effects/Ink_Ball", {44, 44});
  Picture(kCandyBall, "pieces/Candy", {78, 80});
  Picture(kBringDownPoint, "board/BringDownPoint", {84, 30});
}

GameObject* WX_ObstacleTemplates::PlayEffect(std::string_view name, GameObject* parent, engine::Vec3 local,
                                             std::string_view state, float seconds) {
  GameObject* go = engine::Pool::Spawn(name, parent);
  // Null tells the caller that the pool had nothing to give, and no timer is started.
  if (!go) return nullptr;
  go->SetLocalPosition(local);
  if (auto* animator = go->GetComponent<engine::Animator>()) {
    // The previous return to the pool switched the animator off, so a reused object needs it on
    // again before Play.
    animator->SetEnabled(true);
    animator->Play(state);
  }
  engine::ObjectRef ref(go);
  After(
      seconds,
      [ref] {
        GameObject* effect = ref.get();
        // The object may have been destroyed or already returned during the wait; despawning it
        // again must not happen.
        if (!effect || !engine::Pool::IsSpawned(effect)) return;
        if (auto* animator = effect->GetComponent<engine::Animator>()) {
          // Idle holds alpha at 0, so the object goes back hidden and its next use does not begin
          // with the old frame.
          animator->Play("Idle");
          animator->SetEnabled(false);
        }
        engine::Pool::Despawn(effect);
      },
      go);
  return go;
}

void WX_ObstacleTemplates::After(float seconds, std::function<void()> done, GameObject* owner) {
  engine::TweenOptions opts;
  opts.onComplete = [done = std::move(done)](const std::any&) { done(); };
  // The tween serves purely as a timer: it has no update callback, and its 0 to 1 value is not
  // used.
  engine::Tween::ValueTo(0, 1, seconds, engine::Ease::Linear, nullptr, std::move(opts), owner);
}
