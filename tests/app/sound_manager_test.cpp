/*
 * Checks which audio id a line length gives, and how lobby and in-game music take over from each
 * other. The music test works on the engine's static sound state, so it resets that state before
 * and after itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/WX_SoundManager.h"
#include "platform/sound/Sound.h"

TEST(SoundManager, LineSoundFollowsTheLineLength) {
  // Below 1 there is no sound, and above 15 the id stays at 15.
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

TEST(SoundManager, MusicSwitchesWithoutRestartingAndPlaysWhenMuted) {
  engine::Sound::Reset();
  engine::Sound::Init(true);
  // Music is off and effects are on, so the BGMs volume is 0 while the track still counts as
  // playing.
  WX_SoundManager::SetVolumes(false, true);
  WX_SoundManager::PlaySound_BGMLobby();
  WX_SoundManager::PlaySound_BGMLobby();
  EXPECT_TRUE(engine::Sound::IsPlaying(WX_SoundManager::BGM_LOBBY));
  EXPECT_EQ(engine::Sound::CategoryVolume("BGMs"), 0.0f);
  WX_SoundManager::PlaySound_BGMGamePlay();
  EXPECT_FALSE(engine::Sound::IsPlaying(WX_SoundManager::BGM_LOBBY));
  EXPECT_TRUE(engine::Sound::IsPlaying(WX_SoundManager::BGM_INGAME));
  WX_SoundManager::PlaySound_BGMLobby();
  EXPECT_FALSE(engine::Sound::IsPlaying(WX_SoundManager::BGM_INGAME));
  EXPECT_TRUE(engine::Sound::IsPlaying(WX_SoundManager::BGM_LOBBY));
  engine::Sound::Reset();
}
