#pragma once
// The block game's sounds by audio id. Effects play only while the player's
// effects switch ("IsEffectSound") is on; the block scenes' music follows
// the music switch ("IsMusicSound"), starting and stopping with it.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
}

namespace blockpuzzle {

class ZRSoundManager {
 public:
  // Shared with the line puzzle.
  static void PlaySound_ButtonClick();
  static void PlaySound_PopUpOpenClose();
  // Our own.
  static constexpr const char* kPop = "ZR_EFFECT_POP";
  static constexpr const char* kPopBig = "ZR_EFFECT_POP_BIG";
  static constexpr const char* kTapMiss = "ZR_EFFECT_TAP_MISS";
  static constexpr const char* kBomb = "ZR_EFFECT_BOMB";
  static constexpr const char* kCover = "ZR_EFFECT_COVER";
  static constexpr const char* kMaterial = "ZR_EFFECT_MATERIAL";
  static constexpr const char* kWhisk = "ZR_EFFECT_WHISK";
  static constexpr const char* kColorPot = "ZR_EFFECT_COLORPOT";
  static constexpr const char* kMoves = "ZR_EFFECT_MOVES";
  static constexpr const char* kChampagneReady = "ZR_EFFECT_CHAMPAGNE_READY";
  static constexpr const char* kChampagneShot = "ZR_EFFECT_CHAMPAGNE_SHOT";
  static constexpr const char* kRocket = "ZR_EFFECT_ROCKET";
  static constexpr const char* kStar = "ZR_EFFECT_STAR";
  static constexpr const char* kClear = "ZR_EFFECT_CLEAR";
  static constexpr const char* kFail = "ZR_EFFECT_FAIL";
  // A group of this many blocks or more pops with the big sound.
  static constexpr int kBigGroup = 6;

  static void PlaySound_BlockPop(int count);
  static void PlaySound_TapMiss();
  static void PlaySound_Bomb();
  static void PlaySound_CoverHit();
  static void PlaySound_Material();
  static void PlaySound_Whisk();
  static void PlaySound_ColorPot();
  static void PlaySound_AddMoves();
  static void PlaySound_ChampagneReady();
  static void PlaySound_ChampagneShot();
  static void PlaySound_Rocket();
  static void PlaySound_Star();
  static void PlaySound_GameClear();
  static void PlaySound_GameFail();

  // A built block scene: every button under root clicks, and the scene's
  // music follows the music switch.
  static void JoinScene(engine::GameObject* root, const std::string& music);

  // Every effect id above and the two musics, for checking that each exists.
  static std::vector<std::string> AudioIds();
};

// On a block scene's root: its music plays while the music switch is on
// and stops when it goes off; the category volumes follow both switches.
class ZRSceneMusic : public engine::Component {
 public:
  std::string music;
  void Update() override;

 private:
  // The music was started for the switch being on.
  bool started_ = false;
};

}  // namespace blockpuzzle
