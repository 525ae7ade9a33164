/*
 * Registers three one-sprite effects, each built by a stored lambda when its template is
 * instantiated. Register makes the clips, and Effect wraps each one in an animator with a resting
 * state beside it.
 */
#include "obstacles/creatures/WX_CreatureTemplates.h"

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Sprite.h"

namespace {

using engine::AnimClip;
using engine::GameObject;
using engine::Vec2;

// One sprite with an animator: the named state plays `clip`, "Idle" rests.
void Effect(const char* name, const std::string& sprite, Vec2 size, const char* state,
            std::shared_ptr<AnimClip> clip) {
  if (engine::Templates::Has(name)) return;
  // Everything is captured by copy because the builder runs after Effect has returned; objects
  // built from one template share its clip.
  engine::Templates::Register(name, [=](GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::Sprite>(sprite, size);
    auto* anim = go->AddComponent<engine::Animator>();
    auto rest = std::make_shared<AnimClip>();
    // Resting sets scale 1 and angle 0, undoing for example the 1.3 scale of the puff's last key.
    rest->ScaleKey("", 0, {1, 1, 1}).RotateKey("", 0, 0);
    anim->AddState("Idle", rest);
    anim->AddState(state, clip, true);
    return go;
  });
}

}  // namespace

void WX_CreatureTemplates::Register() {
  auto spin = std::make_shared<AnimClip>();
  // A whole turn in 0.2 seconds ends at the angle where it began, so a repeat shows no jump.
  spin->RotateKey("", 0, 0).RotateKey("", 0.2f, -360);
  Effect("Effect_Shuriken", "pieces/Shuriken", {48, 48}, "Anim_Shuriken", spin);

  auto puff = std::make_shared<AnimClip>();
  puff->ScaleKey("", 0, {0.6f, 0.6f, 1}).ScaleKey("", 0.3f, {1.3f, 1.3f, 1}, engine::Ease::QuadOut);
  Effect("Spider", "effects/Web_Break", {96, 96}, "Anim_Spider", puff);

  auto flash = std::make_shared<AnimClip>();
  flash->ScaleKey("", 0, {0.8f, 1.2f, 1}).ScaleKey("", 0.1f, {1.1f, 0.9f, 1}).ScaleKey("", 0.2f, {0.9f, 1.15f, 1});
  Effect("Effect_Electric", "effects/Electric", {80, 96}, "Effect_Electric", flash);
}
