#pragma once
// The blockers' pooled objects (break, burst and splash effects, the thrown
// ink ball and candy, the ice-cream exit mark) and the timing that returns
// an effect to its pool.
#include <functional>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

struct WX_ObstacleTemplates {
  static constexpr const char* kChocoBreak = "ChocoBreak";
  static constexpr const char* kCheese = "Effect_Cheese";
  static constexpr const char* kSnowExplosion = "Effect_Snow_Explosion";
  static constexpr const char* kInkExplosion = "Effect_InkExplosion";
  static constexpr const char* kInkBall = "Img_Ink_Ball";
  static constexpr const char* kCandyBall = "Img_Candy_Ball";
  static constexpr const char* kBringDownPoint = "BringDownPoint";

  static void Register();

  // An effect from the pool under `parent` at `local`, playing `state`; back
  // in the pool after `seconds` (as "Idle"), unless it went back before.
  static engine::GameObject* PlayEffect(std::string_view name, engine::GameObject* parent, engine::Vec3 local,
                                        std::string_view state, float seconds);
  // `done` once `seconds` of game time have passed; never when `owner` is
  // given and goes first.
  static void After(float seconds, std::function<void()> done, engine::GameObject* owner = nullptr);
};
