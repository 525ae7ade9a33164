/*
 * Registers factories that build the visual effects of clearing under fixed names. Burst makes a
 * clip that swells and fades, Effect makes an object that rests invisible, and RegisterBurst joins
 * the two into one template with a named state. RegisterSprite covers pictures without animation.
 * Every registration goes through RegisterOnce, so Register can be called more than once.
 */
#include "clearing/effects/WX_ClearingTemplates.h"

#include <memory>
#include <string>

#include "clearing/effects/WX_EffectLabel_Score.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

namespace {

using engine::AnimClip;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// A burst: pops up from small, swells and fades.
std::shared_ptr<AnimClip> Burst(const std::string& sprite, float seconds) {
  // The times scale with the length: at 0.5 seconds the sprite grows from 0.4 to 1.15 until 0.3,
  // stays opaque until 0.25 and is gone at 0.5. The alpha key at 0 is needed because the sprite
  // itself rests at alpha 0.
  auto clip = std::make_shared<AnimClip>();
  clip->SpriteKey("", 0, sprite)
      .ScaleKey("", 0, {0.4f, 0.4f, 1})
      .ScaleKey("", seconds * 0.6f, {1.15f, 1.15f, 1}, engine::Ease::QuadOut)
      .AlphaKey("", 0, 1)
      .AlphaKey("", seconds * 0.5f, 1)
      .AlphaKey("", seconds, 0, engine::Ease::QuadIn);
  return clip;
}

// One alpha key of 0 is the whole clip, so an effect in its resting state shows nothing.
std::shared_ptr<AnimClip> Hidden() {
  auto clip = std::make_shared<AnimClip>();
  clip->AlphaKey("", 0, 0);
  return clip;
}

GameObject* Effect(GameObject* parent, const char* name, const std::string& sprite, Vec2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* s = go->AddComponent<engine::Sprite>(sprite, size);
  s->SetAlpha(0);  // shows only while a state plays
  go->AddComponent<engine::Animator>()->AddState("Idle", Hidden());
  return go;
}

// The first registration of a name wins: a template already present under it is kept and the new
// factory is dropped.
void RegisterOnce(const char* name, engine::Templates::Factory factory) {
  if (!engine::Templates::Has(name)) engine::Templates::Register(name, std::move(factory));
}

void RegisterBurst(const char* name, const char* state, const std::string& sprite, Vec2 size, float seconds) {
  // The capture copies name and state as pointers, not as text, so both must outlive the
  // registered factory; the string literals passed in Register do. The sprite path is copied
  // whole.
  RegisterOnce(name, [=](GameObject* parent) {
    GameObject* go = Effect(parent, name, sprite, size);
    go->GetComponent<engine::Animator>()->AddState(state, Burst(sprite, seconds));
    return go;
  });
}

void RegisterSprite(const char* name, const std::string& sprite, Vec2 size) {
  RegisterOnce(name, [=](GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::Sprite>(sprite, size);
    return go;
  });
}

}  // namespace

void WX_ClearingTemplates::Register() {
  RegisterOnce("Effect_Jubbet_Explosion", [](GameObject* parent) {
    GameObject* go = Effect(parent, "Effect_Jubbet_Explosion", "effects/Explosion_Rainbow", {96, 96});
    auto* animator = go->GetComponent<engine::Animator>();
    auto* rest = go->AddComponent<WX_Effect_Jubbet_Explosion>();
    // Each colour is both the state name and the end of the sprite path, so the state "Red" shows
    // effects/Explosion_Red. A new colour needs a picture named to match.
    for (const char* colour : {"Red", "Yellow", "Orange", "Green", "Purple", "Blue", "Black", "Rainbow"}) {
      // Held by reference so that the event below lands in the animator's own state; a copy would
      // lose it.
      engine::AnimState& state = animator->AddState(colour, Burst(std::string("effects/Explosion_") + colour, 0.5f));
      // Placed at the full clip length of 0.5 seconds, so AnimComplete runs when the burst has
      // faded out. If the clip length changes, this time has to change with it.
      state.events.push_back({0.5f, "", [rest] { rest->AnimComplete(); }});
    }
    return go;
  });

  RegisterOnce("EffectLabel_Score", [](GameObject* parent) {
    GameObject* go = GameObject::Create("EffectLabel_Score", parent);
    auto* text = go->AddComponent<engine::TextMesh>("", 30);
    text->SetColor({255, 214, 64, 255});
    text->SetOutline(engine::Color{120, 60, 0, 255});
    text->SetZOffset(-20);
    // Hands the text over while building, so the score component has its label from the start; the
    // text itself is empty until it is set.
    go->AddComponent<WX_EffectLabel_Score>()->mLabel = text;
    return go;
  });

  // The second argument is the state to play and may differ from the template name: "ani_pumpkin"
  // plays "Pumpkin_bomb". These bursts carry no end event, unlike Effect_Jubbet_Explosion, so
  // nothing here reports when they are over.
  RegisterBurst("Effect_bomeExplosion", "ani_bombExplosion", "effects/Bomb_Explosion", {128, 128}, 0.5f);
  RegisterBurst("Effect_Change", "Effect_Change", "effects/Fog", {96, 96}, 0.5f);
  RegisterBurst("ani_pumpkin", "Pumpkin_bomb", "effects/Pumpkin_Fire", {96, 96}, 0.5f);
  RegisterBurst("Effect_JubbetMold", "Effect_JubbetMold", "effects/Mold_Splat", {96, 96}, 0.5f);
  RegisterBurst("Effect_BacteriaDelete", "BacteriaDelete", "effects/Bacteria_Splat", {96, 96}, 0.4f);
  RegisterBurst("Effect_Ice_Break", "Effect_Ice_Break", "effects/Ice_Break", {48, 48}, 0.4f);
  RegisterBurst("Ef_blizzard", "Ef_blizzard", "effects/Blizzard", {128, 128}, 1.3f);

  // These have no animator and no resting alpha of 0, so whoever creates one must also move, hide
  // or remove it.
  RegisterSprite("Effect_Horizontal", "effects/Effect_Horizontal", {220, 44});
  RegisterSprite("BlackGuideLine", "effects/BlackGuideLine", {88, 88});
  RegisterSprite("Effect_LevelBall_Border", "effects/LevelBall_Border", {64, 64});
  RegisterSprite(kThrowCopy, "pieces/Candy", {78, 80});
}
