// The block game's sounds: every id it asks for has a file that loads, and
// a stage plays its effects and music by the player's two switches.
#include <gtest/gtest.h>

#include <string>

#include "app/StaticSet.h"
#include "app/ui/WX_SoundManager.h"
#include "blockpuzzle/BlockGame.h"
#include "blockpuzzle/map/BlockMap.h"
#include "blockpuzzle/flow/GamePlay.h"
#include "blockpuzzle/records/ZRPreferenceManager.h"
#include "blockpuzzle/ZRSoundManager.h"
#include "platform/core/LogCapture.h"
#include "platform/sound/Sound.h"
#include "platform/stores/TempDataDir.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/TextMesh.h"

namespace {

using namespace blockpuzzle;
using block_test::BlockGame;

bool SoundTrouble(const engine::test::LogCapture& log) {
  return log.Contains("not found") || log.Contains("cannot be decoded") || log.Contains("cannot be played");
}

TEST(BlockSounds, EveryIdTheBlockGameAsksForHasAFileThatLoads) {
  engine::Sound::Reset();
  engine::Sound::Init(false);
  engine::test::LogCapture log;
  for (const std::string& id : ZRSoundManager::AudioIds()) {
    if (id.rfind("BGM_", 0) == 0) engine::Sound::PlayMusic(id);
    else engine::Sound::Play(id);
    EXPECT_FALSE(SoundTrouble(log)) << id;
  }
  engine::Sound::Reset();
}

TEST(BlockSounds, AStagePlaysItsEffectsAndMusicByTheSwitches) {
  TempDataDir data;
  engine::test::LogCapture log;
  {
    // Stars out of reach, so a pop is the last sound of a tap.
    BlockGame game(data.Path(), 1, [](ZESTREL& tree) {
      GAME& g = tree.GAMEINFO->GAMEs[0];
      g.star_point_1 = g.star_point_2 = g.star_point_3 = "1000000";
    });
    ASSERT_TRUE(game.WaitStarted());
    game.eng().Step();
    EXPECT_TRUE(engine::Sound::IsPlaying(WX_SoundManager::BGM_INGAME));

    int x = 0, y = 0;
    ASSERT_TRUE(BlockGame::PickGroup(false, x, y));
    game.TapCell(x, y);
    const std::string popped = engine::Sound::LastEffect();
    EXPECT_TRUE(popped == ZRSoundManager::kPop || popped == ZRSoundManager::kPopBig) << popped;
    ASSERT_TRUE(game.Settle());

    // Off: no effect is asked for, the music stops and the volumes follow.
    StaticSet::IS_EFFECT_SOUND = false;
    StaticSet::IS_MUSIC_SOUND = false;
    game.eng().Step();
    EXPECT_FALSE(engine::Sound::IsPlaying(WX_SoundManager::BGM_INGAME));
    EXPECT_EQ(engine::Sound::CategoryVolume("Effects"), 0.0f);
    ZRSoundManager::PlaySound_Rocket();
    EXPECT_NE(engine::Sound::LastEffect(), ZRSoundManager::kRocket);
    StaticSet::IS_EFFECT_SOUND = true;
    StaticSet::IS_MUSIC_SOUND = true;
    game.eng().Step();
    EXPECT_TRUE(engine::Sound::IsPlaying(WX_SoundManager::BGM_INGAME));
    EXPECT_EQ(engine::Sound::CategoryVolume("BGMs"), 1.0f);

    // A stage played to its end asks for no sound that is missing.
    game.PlayToEnd(false);
    game.eng().RunSeconds(3);
  }
  EXPECT_FALSE(SoundTrouble(log));
}

// The map's two switches and the settings popup's show the one stored
// state: turned off in either place, both say off.
TEST(BlockSounds, TheMapSwitchesAndTheSettingsPopupShowTheStoredState) {
  TempDataDir data;
  BlockGame game(data.Path(), 0);
  BlockWorldMap& map = *BlockGame::Map();
  auto* music = engine::GameObject::Find("WorldMap_BT_Music")->GetComponent<WorldMap_BT_Music>();
  auto* effect = engine::GameObject::Find("WorldMap_BT_Effect")->GetComponent<WorldMap_BT_Effect>();
  SettingPopUp& settings = *map.mSettings;
  game.eng().Step(2);
  ASSERT_FALSE(music->Img_Disable->activeSelf());
  ASSERT_FALSE(effect->Img_Disable->activeSelf());

  game.TapObject("BT_Setting");
  game.TapObject("BT_SoundOnOff");
  game.TapObject("BT_EffectOnOff");
  EXPECT_EQ(settings.mBT_SoundOnOff->mLabel->text(), "Music Off");
  EXPECT_EQ(settings.mBT_EffectOnOff->mLabel->text(), "EffectSound Off");
  EXPECT_TRUE(music->Img_Disable->activeSelf()) << "the map's switch follows the popup";
  EXPECT_TRUE(effect->Img_Disable->activeSelf());
  game.TapObject("BT_SettingPopUpClose");

  // The map's switch on again: the popup opens showing it on.
  game.TapObject("WorldMap_BT_Music");
  EXPECT_FALSE(music->Img_Disable->activeSelf());
  EXPECT_TRUE(ZRPreferenceManager::GetIsMusicSound());
  game.TapObject("BT_Setting");
  EXPECT_EQ(settings.mBT_SoundOnOff->mLabel->text(), "Music On");
  EXPECT_EQ(settings.mBT_EffectOnOff->mLabel->text(), "EffectSound Off");
}

}  // namespace
