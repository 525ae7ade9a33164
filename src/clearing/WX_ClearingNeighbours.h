#pragma once
// What the clearing engine needs of the stage flow above it, and everything
// the stage scene hands the destroyer when it is built (WX_ClearingJoin):
// the board's turn, setter and lessons, the clearing engine's own helpers and
// every obstacle manager whose hit rules it applies. Taken as references, so
// a scene cannot leave one out.
#include <string_view>

class WX_BoardLessons;
class WX_GameJubbetSetter;
class WX_Jubbet_Mover;
class WX_ScoreChain;
class WX_GamePlay_EffectManager;
class WX_MagicJubbetManager;
class WX_ThrowAnimManager;
class WX_GamePlay_ChocolateManager;
class WX_GamePlay_PumpkinManager;
class WX_GamePlay_InkManager;
class WX_GamePlay_SnowManager;
class WX_GamePlay_CheeseManager;
class WX_GamePlay_SpiderManager;
class SpiderManager;
class GhostManager;
class ButterFlyManager;
class SnowBombManager;

// The stage's goals as the clearing engine counts them.
class WX_ClearingStage {
 public:
  virtual ~WX_ClearingStage() = default;
  // One more broken candy on the goal.
  virtual void Add1_CurrentBreakTargetCount() = 0;
};

struct WX_ClearingJoin {
  WX_Jubbet_Mover& mover;
  WX_GameJubbetSetter& setter;
  WX_BoardLessons& lessons;
  WX_ClearingStage& stage;
  WX_ScoreChain& score;
  WX_GamePlay_EffectManager& effects;
  WX_MagicJubbetManager& magic;
  WX_ThrowAnimManager& thrower;
  WX_GamePlay_ChocolateManager& chocolate;
  WX_GamePlay_PumpkinManager& pumpkin;
  WX_GamePlay_InkManager& ink;
  WX_GamePlay_SnowManager& snow;
  WX_GamePlay_CheeseManager& cheese;
  WX_GamePlay_SpiderManager& boardSpider;
  SpiderManager& spider;
  GhostManager& ghost;
  ButterFlyManager& butterfly;
  SnowBombManager& snowman;
};

// Tutorial steps the clearing engine looks for.
struct WX_ClearingTutorial {
  static constexpr int Tutorial002_11 = 14;
};

// Audio ids the clearing engine plays.
struct WX_ClearingSounds {
  static constexpr std::string_view JubbetDestroy = "EFFECT_INGAME_0004";
  static constexpr std::string_view CreateMagicJubbet = "EFFECT_INGAME_0008";
  static constexpr std::string_view DestroyMagicJubbet = "EFFECT_INGAME_0010";
  static constexpr std::string_view DestroyCandy = "EFFECT_INGAME_0014";
  static constexpr std::string_view DestroyIceCream = "EFFECT_INGAME_0015";
  static constexpr std::string_view IceBreak = "wx_ice_break";

  static void Play(std::string_view id);
};
