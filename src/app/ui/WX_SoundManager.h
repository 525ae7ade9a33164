#pragma once
// One call per sound of the game, each playing a fixed audio id. Muting is
// done only through the "BGMs" and "Effects" category volumes.
#include <optional>
#include <string>

class WX_SoundManager {
 public:
  static constexpr const char* BGM_LOBBY = "BGM_LOBBY_0001";
  static constexpr const char* BGM_INGAME = "BGM_INGAME_0001";

  static void PlaySound_ButtonClick();
  static void PlaySound_PopUpOpenClose();
  static void PlaySound_GetCoin();
  static void PlaySound_GetRuby();
  static void PlaySound_StartSlide();
  static void PlaySound_UseHammer();
  static void PlaySound_UseMaggicWand();
  static void PlaySound_JubbetDestroy();
  static void PlaySound_JubbetLine(int num);
  static void PlaySound_CreateMagicJubbet();
  static void PlaySound_DestroyMagicJubbet();
  static void PlaySound_GetStarInGame();
  static void PlaySound_ItemNotUse();
  static void PlaySound_GameSuccess();
  static void PlaySound_DestroyCandy();
  static void PlaySound_DestroyIceCream();
  static void PlaySound_DestroyChoco();
  static void PlaySound_Add1Move();
  static void PlaySound_Add5Move();
  static void PlaySound_BuyItemInGame();
  static void PlaySound_MissionContinue();
  static void PlaySound_UseUnDo();
  static void PlaySound_NinJa();
  static void PlaySound_JubbetGhost();
  static void PlaySound_Swap_Select();
  static void PlaySound_Swap_Boom();
  static void PlaySound_Swap_Change();
  static void PlaySound_Ice_break();
  static void PlaySound_SnowBomb_Magic();
  static void PlaySound_SnowBomb_Punch();
  static void PlaySound_GetHeart();
  static void PlaySound_UnlockStage();
  static void PlaySound_GetStars();
  static void PlaySound_KeyWing();
  static void PlaySound_LevelClear();
  static void PlaySound_EFFECT_POPUP_0001();
  static void PlaySound_EFFECT_POPUP_0002();
  static void PlaySound_EFFECT_POPUP_0003();
  static void PlaySound_EFFECT_POPUP_0004();

  static void PlaySound_BGMLobby();
  static void PlaySound_BGMGamePlay();
  // The music of the current scene: the lobby's in lobbyScene, the stage's
  // in "GamePlay", none elsewhere.
  static void PlaySceneMusic(const std::string& lobbyScene);

  // The player's music switch: the click sound, the "BGMs" volume and the
  // stored switch. Starting a music is the caller's.
  static void SwitchMusic(bool on);
  // The player's effects switch: the "Effects" volume and the stored switch.
  // The caller plays the click where it should be heard.
  static void SwitchEffects(bool on);

  // The line sound for a line of num pieces; none for an empty line.
  static std::optional<std::string> JubbetLineId(int num);
  // Category volumes from the two switches: 1 on, 0 off.
  static void SetVolumes(bool music, bool effects);
};
