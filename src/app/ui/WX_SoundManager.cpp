/*
 * Starts and mutes the game's sounds through engine::Sound, using fixed audio ids. Effects pass
 * through Fx and play in the "Effects" category, while the two musics pass through ChangeMusic,
 * which hands over from one to the other. The play methods never ask whether the player has sound
 * on: the switches act on the category volumes alone. SwitchMusic and SwitchEffects also store the
 * player's choice, and SetVolumes does not.
 */
#include "app/ui/WX_SoundManager.h"

#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "platform/base/Random.h"
#include "platform/sound/Sound.h"

namespace {
void Fx(const char* id) { engine::Sound::Play(id, "Effects"); }

// Music switches never restart a music that is already running.
void ChangeMusic(const char* stop, const char* start) {
  // The old music stops before the new one starts, so the two do not overlap. Going from lobby to
  // stage stops BGM_LOBBY_0001 and starts BGM_INGAME_0001; calling again finds both tests false
  // and changes nothing.
  if (engine::Sound::IsPlaying(stop)) engine::Sound::Stop(stop);
  if (!engine::Sound::IsPlaying(start)) engine::Sound::PlayMusic(start);
}
}  // namespace

void WX_SoundManager::PlaySound_ButtonClick() { Fx("EFFECT_COMMON_0001"); }
void WX_SoundManager::PlaySound_PopUpOpenClose() { Fx("EFFECT_COMMON_0003"); }
void WX_SoundManager::PlaySound_GetCoin() { Fx("EFFECT_COMMON_0005"); }
void WX_SoundManager::PlaySound_GetRuby() { Fx("EFFECT_COMMON_0006"); }
void WX_SoundManager::PlaySound_StartSlide() { Fx("EFFECT_INGAME_0001"); }
void WX_SoundManager::PlaySound_UseHammer() { Fx("EFFECT_INGAME_0002"); }
void WX_SoundManager::PlaySound_UseMaggicWand() { Fx("EFFECT_INGAME_0003"); }
void WX_SoundManager::PlaySound_JubbetDestroy() { Fx("EFFECT_INGAME_0004"); }

std::optional<std::string> WX_SoundManager::JubbetLineId(int num) {
  // Zero and negative counts have no id, which PlaySound_JubbetLine takes as silence.
  if (num <= 0) return std::nullopt;
  // Lines of 15 pieces or more share one sound: 4 gives "EFFECT_INGAME_0005_4", while 15 and 20
  // both give "EFFECT_INGAME_0005_15".
  return "EFFECT_INGAME_0005_" + std::to_string(num < 15 ? num : 15);
}

void WX_SoundManager::PlaySound_JubbetLine(int num) {
  if (auto id = JubbetLineId(num)) engine::Sound::Play(*id, "Effects");
}

void WX_SoundManager::PlaySound_CreateMagicJubbet() {
  // Several magic pieces made at once sound once.
  if (!engine::Sound::IsPlaying("EFFECT_INGAME_0008")) Fx("EFFECT_INGAME_0008");
}

void WX_SoundManager::PlaySound_DestroyMagicJubbet() { Fx("EFFECT_INGAME_0010"); }
void WX_SoundManager::PlaySound_GetStarInGame() { Fx("EFFECT_INGAME_0011"); }
void WX_SoundManager::PlaySound_ItemNotUse() { Fx("EFFECT_INGAME_0012"); }
void WX_SoundManager::PlaySound_GameSuccess() { Fx("EFFECT_INGAME_0013"); }
void WX_SoundManager::PlaySound_DestroyCandy() { Fx("EFFECT_INGAME_0014"); }
void WX_SoundManager::PlaySound_DestroyIceCream() { Fx("EFFECT_INGAME_0015"); }
void WX_SoundManager::PlaySound_DestroyChoco() { Fx("EFFECT_INGAME_0015"); }
void WX_SoundManager::PlaySound_Add1Move() { Fx("EFFECT_INGAME_0019"); }
void WX_SoundManager::PlaySound_Add5Move() { Fx("EFFECT_INGAME_0023"); }
void WX_SoundManager::PlaySound_BuyItemInGame() { Fx("EFFECT_INGAME_0025"); }
void WX_SoundManager::PlaySound_MissionContinue() { Fx("EFFECT_INGAME_0028"); }
void WX_SoundManager::PlaySound_UseUnDo() { Fx("EFFECT_INGAME_0031"); }
void WX_SoundManager::PlaySound_NinJa() { Fx("EFFECT_INGAME_0032"); }
void WX_SoundManager::PlaySound_JubbetGhost() { Fx("EFFECT_INGAME_0040"); }
void WX_SoundManager::PlaySound_Swap_Select() { Fx("EFFECT_INGAME_BLOCKSELECT"); }
void WX_SoundManager::PlaySound_Swap_Boom() { Fx("EFFECT_INGAME_BLOCKBOOM"); }
void WX_SoundManager::PlaySound_Swap_Change() { Fx("EFFECT_INGAME_BLOCKCHANGE"); }
void WX_SoundManager::PlaySound_Ice_break() { Fx("wx_ice_break"); }

void WX_SoundManager::PlaySound_SnowBomb_Magic() {
  // A draw of 1 picks the second clip and any other value picks the first.
  Fx(engine::Random::Range(0, 2) == 1 ? "wx_snowman_magic2" : "wx_snowman_magic");
}

void WX_SoundManager::PlaySound_SnowBomb_Punch() { Fx("wx_snowman_punch1"); }
void WX_SoundManager::PlaySound_GetHeart() { Fx("EFFECT_LOBBY_0004"); }
void WX_SoundManager::PlaySound_UnlockStage() { Fx("EFFECT_LOBBY_0003"); }
void WX_SoundManager::PlaySound_GetStars() { Fx("EFFECT_LOBBY_0005"); }
void WX_SoundManager::PlaySound_KeyWing() { Fx("EFFECT_LOBBY_0008"); }
void WX_SoundManager::PlaySound_LevelClear() { Fx("EFFECT_LOBBY_0009"); }
void WX_SoundManager::PlaySound_EFFECT_POPUP_0001() { Fx("EFFECT_POPUP_0001"); }
void WX_SoundManager::PlaySound_EFFECT_POPUP_0002() { Fx("EFFECT_POPUP_0002"); }
void WX_SoundManager::PlaySound_EFFECT_POPUP_0003() { Fx("EFFECT_POPUP_0003"); }
void WX_SoundManager::PlaySound_EFFECT_POPUP_0004() { Fx("EFFECT_POPUP_0004"); }

// Both music calls name the other's id as the one to stop, so a new music needs a place in both.
void WX_SoundManager::PlaySound_BGMLobby() { ChangeMusic(BGM_INGAME, BGM_LOBBY); }
void WX_SoundManager::PlaySound_BGMGamePlay() { ChangeMusic(BGM_LOBBY, BGM_INGAME); }

void WX_SoundManager::PlaySceneMusic(const std::string& lobbyScene) {
  const std::string& scene = WX_SceneManager::CurrentSceneName;
  // A scene that matches neither name falls through: nothing starts, and a music already running
  // is not stopped.
  if (scene == lobbyScene)
    PlaySound_BGMLobby();
  else if (scene == "GamePlay")
    PlaySound_BGMGamePlay();
}

void WX_SoundManager::SwitchMusic(bool on) {
  // The click belongs to "Effects", so turning the music off does not silence it.
  PlaySound_ButtonClick();
  engine::Sound::SetCategoryVolume("BGMs", on ? 1.0f : 0.0f);
  WX_PreferenceManager::SetIsMusicSound(on);
}

void WX_SoundManager::SwitchEffects(bool on) {
  // A click played after this call takes the new volume: when switching off it would be silent, so
  // the caller has to play it before.
  engine::Sound::SetCategoryVolume("Effects", on ? 1.0f : 0.0f);
  WX_PreferenceManager::SetIsEffectSound(on);
}

// Leaves the stored preferences alone, so stored switches can be applied without being written
// back.
void WX_SoundManager::SetVolumes(bool music, bool effects) {
  engine::Sound::SetCategoryVolume("BGMs", music ? 1.0f : 0.0f);
  engine::Sound::SetCategoryVolume("Effects", effects ? 1.0f : 0.0f);
}
