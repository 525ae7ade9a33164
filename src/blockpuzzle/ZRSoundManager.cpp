/*
 * Plays the block game's sounds by id and keeps the scene music in step with the player's
 * switches. One-shot effects test the effects flag at the moment of the call. Music is followed
 * instead by ZRSceneMusic, which JoinScene puts on the scene's root and which compares flags,
 * volumes and its own state on each Update.
 */
#include "blockpuzzle/ZRSoundManager.h"

#include "app/StaticSet.h"
#include "app/ui/WX_SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Clickable.h"
#include "platform/sound/Sound.h"

namespace blockpuzzle {

namespace {
void Fx(const char* id) {
  if (StaticSet::IS_EFFECT_SOUND) engine::Sound::Play(id, "Effects");
}
}  // namespace

void ZRSoundManager::PlaySound_ButtonClick() {
  if (StaticSet::IS_EFFECT_SOUND) WX_SoundManager::PlaySound_ButtonClick();
}
void ZRSoundManager::PlaySound_PopUpOpenClose() {
  if (StaticSet::IS_EFFECT_SOUND) WX_SoundManager::PlaySound_PopUpOpenClose();
}
// The limit is inclusive: 5 blocks play kPop, 6 play kPopBig.
void ZRSoundManager::PlaySound_BlockPop(int count) { Fx(count >= kBigGroup ? kPopBig : kPop); }
void ZRSoundManager::PlaySound_TapMiss() { Fx(kTapMiss); }
void ZRSoundManager::PlaySound_Bomb() { Fx(kBomb); }
void ZRSoundManager::PlaySound_CoverHit() { Fx(kCover); }
void ZRSoundManager::PlaySound_Material() { Fx(kMaterial); }
void ZRSoundManager::PlaySound_Whisk() { Fx(kWhisk); }
void ZRSoundManager::PlaySound_ColorPot() { Fx(kColorPot); }
void ZRSoundManager::PlaySound_AddMoves() { Fx(kMoves); }
void ZRSoundManager::PlaySound_ChampagneReady() { Fx(kChampagneReady); }
void ZRSoundManager::PlaySound_ChampagneShot() { Fx(kChampagneShot); }
void ZRSoundManager::PlaySound_Rocket() { Fx(kRocket); }
void ZRSoundManager::PlaySound_Star() { Fx(kStar); }
void ZRSoundManager::PlaySound_GameClear() { Fx(kClear); }
void ZRSoundManager::PlaySound_GameFail() { Fx(kFail); }

void ZRSoundManager::JoinScene(engine::GameObject* root, const std::string& music) {
  // Reaches only buttons that exist by now, so call it once, after the scene is built. A second
  // call would add another click listener to each button and another music component.
  for (engine::Clickable* c : root->GetComponentsInChildren<engine::Clickable>(true))
    c->AddListener(PlaySound_ButtonClick);
  root->AddComponent<ZRSceneMusic>()->music = music;
}

std::vector<std::string> ZRSoundManager::AudioIds() {
  // This list is kept by hand: a new id constant has to be added here to be covered by the check.
  return {"EFFECT_COMMON_0001", "EFFECT_COMMON_0003", kPop,   kPopBig, kTapMiss, kBomb,
          kCover,               kMaterial,            kWhisk, kColorPot, kMoves, kChampagneReady,
          kChampagneShot,       kRocket,              kStar,  kClear,  kFail,   WX_SoundManager::BGM_LOBBY,
          WX_SoundManager::BGM_INGAME};
}

void ZRSceneMusic::Update() {
  // The block switches store the flags; the volumes follow them here, as the
  // line puzzle's switches set them.
  if (engine::Sound::CategoryVolume("BGMs") != (StaticSet::IS_MUSIC_SOUND ? 1.0f : 0.0f) ||
      engine::Sound::CategoryVolume("Effects") != (StaticSet::IS_EFFECT_SOUND ? 1.0f : 0.0f))
    WX_SoundManager::SetVolumes(StaticSet::IS_MUSIC_SOUND, StaticSet::IS_EFFECT_SOUND);
  // started_ begins false, so a switch that is off from the start stops nothing, and later updates
  // act only when the switch changes. With an empty id only the volumes are followed.
  if (music.empty() || started_ == StaticSet::IS_MUSIC_SOUND) return;
  started_ = StaticSet::IS_MUSIC_SOUND;
  if (started_) engine::Sound::PlayMusic(music);
  else engine::Sound::Stop(music);
}

}  // namespace blockpuzzle
