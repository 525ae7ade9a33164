/*
 * Checks which audio id the sound calls play, that those ids have files among the assets, and
 * which music belongs to which scene. The calls are static and act on the engine's shared sound
 * state, so the tests that play something read the result back from there and reset it before and
 * after. The current scene name is shared as well, so the last test clears it when done.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "platform/sound/Sound.h"

TEST(SoundManager, LineSoundFollowsTheLineLength) {
  // The values sit at the edges: 0 gives nothing and 1 the first id, 14 and 15 still differ, and
  // 40 stays at the id of 15.
  const std::pair<int, std::optional<std::string>> cases[] = {
      {-3, std::nullopt},
      {0, std::nullopt},
      {1, "EFFECT_INGAME_0005_1"},
      {14, "EFFECT_INGAME_0005_14"},
      {15, "EFFECT_INGAME_0005_15"},
      {40, "EFFECT_INGAME_0005_15"},
  };
  for (const auto& [num, id] : cases) EXPECT_EQ(WX_SoundManager::JubbetLineId(num), id) << num;
}

// Every effect plays its own audio id, and each id has a sound file.
TEST(SoundManager, EachEffectPlaysItsAudioId) {
  using S = WX_SoundManager;
  // The calls take no arguments and are static, so plain function pointers can hold them. Ice
  // cream and choco share EFFECT_INGAME_0015, so the id alone does not tell which of the two was
  // called.
  const std::pair<void (*)(), const char*> table[] = {
      {S::PlaySound_ButtonClick, "EFFECT_COMMON_0001"},
      {S::PlaySound_PopUpOpenClose, "EFFECT_COMMON_0003"},
      {S::PlaySound_GetCoin, "EFFECT_COMMON_0005"},
      {S::PlaySound_GetRuby, "EFFECT_COMMON_0006"},
      {S::PlaySound_StartSlide, "EFFECT_INGAME_0001"},
      {S::PlaySound_UseHammer, "EFFECT_INGAME_0002"},
      {S::PlaySound_UseMaggicWand, "EFFECT_INGAME_0003"},
      {S::PlaySound_JubbetDestroy, "EFFECT_INGAME_0004"},
      {S::PlaySound_CreateMagicJubbet, "EFFECT_INGAME_0008"},
      {S::PlaySound_DestroyMagicJubbet, "EFFECT_INGAME_0010"},
      {S::PlaySound_GetStarInGame, "EFFECT_INGAME_0011"},
      {S::PlaySound_ItemNotUse, "EFFECT_INGAME_0012"},
      {S::PlaySound_GameSuccess, "EFFECT_INGAME_0013"},
      {S::PlaySound_DestroyCandy, "EFFECT_INGAME_0014"},
      {S::PlaySound_DestroyIceCream, "EFFECT_INGAME_0015"},
      {S::PlaySound_DestroyChoco, "EFFECT_INGAME_0015"},
      {S::PlaySound_Add1Move, "EFFECT_INGAME_0019"},
      {S::PlaySound_Add5Move, "EFFECT_INGAME_0023"},
      {S::PlaySound_BuyItemInGame, "EFFECT_INGAME_0025"},
      {S::PlaySound_MissionContinue, "EFFECT_INGAME_0028"},
      {S::PlaySound_UseUnDo, "EFFECT_INGAME_0031"},
      {S::PlaySound_NinJa, "EFFECT_INGAME_0032"},
      {S::PlaySound_JubbetGhost, "EFFECT_INGAME_0040"},
      {S::PlaySound_Swap_Select, "EFFECT_INGAME_BLOCKSELECT"},
      {S::PlaySound_Swap_Boom, "EFFECT_INGAME_BLOCKBOOM"},
      {S::PlaySound_Swap_Change, "EFFECT_INGAME_BLOCKCHANGE"},
      {S::PlaySound_Ice_break, "wx_ice_break"},
      {S::PlaySound_SnowBomb_Punch, "wx_snowman_punch1"},
      {S::PlaySound_GetHeart, "EFFECT_LOBBY_0004"},
      {S::PlaySound_UnlockStage, "EFFECT_LOBBY_0003"},
      {S::PlaySound_GetStars, "EFFECT_LOBBY_0005"},
      {S::PlaySound_KeyWing, "EFFECT_LOBBY_0008"},
      {S::PlaySound_LevelClear, "EFFECT_LOBBY_0009"},
      {S::PlaySound_EFFECT_POPUP_0001, "EFFECT_POPUP_0001"},
      {S::PlaySound_EFFECT_POPUP_0002, "EFFECT_POPUP_0002"},
      {S::PlaySound_EFFECT_POPUP_0003, "EFFECT_POPUP_0003"},
      {S::PlaySound_EFFECT_POPUP_0004, "EFFECT_POPUP_0004"},
  };
  // Built from the source folder known at compile time, so the check does not depend on the
  // working directory.
  const std::filesystem::path sounds = std::filesystem::path(WOBBLIX_SOURCE_DIR) / "assets" / "sounds";
  auto hasFile = [&](const std::string& id) {
    // The id carries no extension, and a file in either format is enough.
    return std::filesystem::exists(sounds / (id + ".wav")) || std::filesystem::exists(sounds / (id + ".ogg"));
  };
  engine::Sound::Reset();
  for (const auto& [play, id] : table) {
    play();
    // LastEffect() gives the latest effect, so it has to be read before the next call plays
    // another.
    EXPECT_EQ(engine::Sound::LastEffect(), id);
    EXPECT_TRUE(hasFile(id)) << id;
  }
  // The snowman's shot is one of two ids.
  for (int i = 0; i < 20; ++i) {
    // The choice may differ from call to call, hence the twenty rounds. Either id passes; the test
    // does not demand that both turn up.
    S::PlaySound_SnowBomb_Magic();
    const std::string& id = engine::Sound::LastEffect();
    EXPECT_TRUE(id == "wx_snowman_magic" || id == "wx_snowman_magic2") << id;
    EXPECT_TRUE(hasFile(id)) << id;
  }
  engine::Sound::Reset();
}

TEST(SoundManager, MusicSwitchesWithoutRestartingAndPlaysWhenMuted) {
  engine::Sound::Reset();
  engine::Sound::Init(true);
  // Music off means volume 0 and not a stopped track, so IsPlaying() and the count of starts still
  // work below.
  WX_SoundManager::SetVolumes(false, true);
  WX_SoundManager::PlaySound_BGMLobby();
  WX_SoundManager::PlaySound_BGMLobby();
  EXPECT_TRUE(engine::Sound::IsPlaying(WX_SoundManager::BGM_LOBBY));
  EXPECT_EQ(engine::Sound::MusicStarts(), 1);  // the second call left it running
  EXPECT_EQ(engine::Sound::CategoryVolume("BGMs"), 0.0f);
  WX_SoundManager::PlaySound_BGMGamePlay();
  // Asking again for the running track leaves the count at 2.
  WX_SoundManager::PlaySound_BGMGamePlay();
  EXPECT_FALSE(engine::Sound::IsPlaying(WX_SoundManager::BGM_LOBBY));
  EXPECT_TRUE(engine::Sound::IsPlaying(WX_SoundManager::BGM_INGAME));
  EXPECT_EQ(engine::Sound::MusicStarts(), 2);
  // Returning to an earlier track is a new start: lobby, in-game, lobby makes 3.
  WX_SoundManager::PlaySound_BGMLobby();
  EXPECT_FALSE(engine::Sound::IsPlaying(WX_SoundManager::BGM_INGAME));
  EXPECT_TRUE(engine::Sound::IsPlaying(WX_SoundManager::BGM_LOBBY));
  EXPECT_EQ(engine::Sound::MusicStarts(), 3);
  engine::Sound::Reset();
}

TEST(SoundManager, SceneMusicIsTheLobbysAtHomeAndTheStagesInPlay) {
  struct Case {
    // This is the name handed to PlaySceneMusic, while the next field is the scene that is
    // current. The lobby track plays when the two are equal, and GamePlay gets its own track with
    // either name. WorldMap asking while Loader is current gets no music.
    const char* home;
    const char* scene;
    const char* music;  // "" for none
  } cases[] = {
      {"Loader", "Loader", WX_SoundManager::BGM_LOBBY},   {"WorldMap", "WorldMap", WX_SoundManager::BGM_LOBBY},
      {"WorldMap", "Loader", ""},                          {"Loader", "GamePlay", WX_SoundManager::BGM_INGAME},
      {"WorldMap", "GamePlay", WX_SoundManager::BGM_INGAME},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.home) + " " + c.scene);
    // Without a reset in each round the lobby track of the second case would still be playing in
    // the third, which expects silence.
    engine::Sound::Reset();
    engine::Sound::Init(true);
    // Set before the call, since the choice of music depends on the current scene.
    WX_SceneManager::CurrentSceneName = c.scene;
    WX_SoundManager::PlaySceneMusic(c.home);
    // Both tracks are checked each time, so a case also fails when the other track is left
    // running.
    EXPECT_EQ(engine::Sound::IsPlaying(WX_SoundManager::BGM_LOBBY), c.music == WX_SoundManager::BGM_LOBBY);
    EXPECT_EQ(engine::Sound::IsPlaying(WX_SoundManager::BGM_INGAME), c.music == WX_SoundManager::BGM_INGAME);
  }
  WX_SceneManager::CurrentSceneName.clear();
  engine::Sound::Reset();
}
