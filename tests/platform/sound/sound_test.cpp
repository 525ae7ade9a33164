/*
 * Drives the static Sound interface through music, effects, category volumes and its life cycle,
 * using small WAV files written to a temporary folder. The fixture runs its tests twice, once
 * muted and once on SDL's dummy audio device, and expects the same playing state from both. Sound,
 * the assets folder, the once-only log record and the default logger are shared by the whole
 * process, so the fixture sets them up before each test. The log goes into a ring buffer, where
 * tests count how often a name was reported.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/sound/Sound.h"

namespace fs = std::filesystem;
using engine::Sound;

namespace {

// The tests never reach for a real sound card, whoever runs them.
[[maybe_unused]] const bool kDummyAudio = (::setenv("SDL_AUDIODRIVER", "dummy", 0), true);

// A mono 16-bit WAV of a quiet tone, long enough to still sound while checked.
void WriteWav(const fs::path& path, float seconds) {
  const std::uint32_t rate = 8000;
  std::vector<std::int16_t> samples(std::size_t(rate * seconds));
  // The amplitude of 1000 is about 3% of the 16-bit range. A step of 0.1 radian at 8000 samples a
  // second gives a tone near 127 Hz.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::int16_t(1000 * std::sin(i * 0.1));
  std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, so the 44-byte header adds 36. Three seconds
  // make 24000 samples, 48000 data bytes and a size of 48036.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);
  u32(rate);
  // Bytes per second, then bytes per sample frame, then bits per sample: mono 16-bit takes 2 bytes
  // a frame, so 8000 frames make 16000 bytes. These must agree with the rate and channel count
  // above.
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

// The parameter is true for the muted run and false for the dummy device.
class SoundTest : public ::testing::TestWithParam<bool> {
 protected:
  fs::path dir;
  // Only the last 64 log lines are kept, so Logged() counts within those.
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
  // Taken when the fixture is built, before SetUp() replaces the default logger, so TearDown() can
  // put it back.
  std::shared_ptr<spdlog::logger> oldLogger = spdlog::default_logger();

  void SetUp() override {
    // The process id separates test runs and the counter separates tests within one run, so no
    // test finds another's files.
    static int counter = 0;
    dir = fs::temp_directory_path() / ("wx_sound_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::create_directories(dir / "sounds");
    WriteWav(dir / "sounds" / "EFFECT_COMMON_0001.wav", 3);
    WriteWav(dir / "sounds" / "BGM_LOBBY_0001.wav", 1);
    WriteWav(dir / "sounds" / "BGM_INGAME_0001.wav", 1);
    std::ofstream(dir / "sounds" / "EFFECT_BROKEN.ogg") << "not an ogg file";
    engine::Paths::SetAssetsDir(dir);
    // Without this, a name reported by an earlier test in the same process would stay silent here,
    // and the tests that expect exactly one line would count none.
    engine::Log::ResetOnce();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
    Sound::Reset();
  }
  void TearDown() override {
    // Sound is reset while its files still exist and the capturing logger is still in place; the
    // folder goes last.
    Sound::Reset();
    spdlog::set_default_logger(oldLogger);
    fs::remove_all(dir);
  }
  bool Muted() const { return GetParam(); }
  int Logged(const std::string& text) {
    int n = 0;
    for (const auto& line : sink->last_formatted())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }
};

}  // namespace

// Muted or on the dummy device, the game sees the same music state.
TEST_P(SoundTest, OneMusicAtATimeSwitchingStopsTheOld) {
  Sound::Init(Muted());
  EXPECT_EQ(Sound::Audible(), !Muted());
  Sound::PlayMusic("BGM_LOBBY_0001");
  EXPECT_TRUE(Sound::IsPlaying("BGM_LOBBY_0001"));
  Sound::PlayMusic("BGM_LOBBY_0001");  // left running
  EXPECT_TRUE(Sound::IsPlaying("BGM_LOBBY_0001"));
  // The BGMs category makes Play() act as music, so it replaces the running track instead of
  // sounding beside it.
  Sound::Play("BGM_INGAME_0001", "BGMs");
  EXPECT_FALSE(Sound::IsPlaying("BGM_LOBBY_0001"));
  EXPECT_TRUE(Sound::IsPlaying("BGM_INGAME_0001"));
  Sound::Stop("BGM_INGAME_0001");
  EXPECT_FALSE(Sound::IsPlaying("BGM_INGAME_0001"));
  Sound::PlayMusic("BGM_LOBBY_0001");
  Sound::StopMusic();
  EXPECT_FALSE(Sound::IsPlaying("BGM_LOBBY_0001"));
  // A missing music keeps nothing playing and is logged once.
  Sound::PlayMusic("BGM_NOWHERE");
  Sound::PlayMusic("BGM_NOWHERE");
  EXPECT_FALSE(Sound::IsPlaying("BGM_NOWHERE"));
  EXPECT_EQ(Logged("BGM_NOWHERE"), 1);
}

TEST_P(SoundTest, MissingAndBrokenEffectsAreIgnoredAndLoggedOnce) {
  Sound::Init(Muted());
  for (int i = 0; i < 3; ++i) {
    Sound::Play("EFFECT_MISSING");
    Sound::Play("EFFECT_BROKEN");
    Sound::Stop("EFFECT_MISSING");
  }
  EXPECT_FALSE(Sound::IsPlaying("EFFECT_MISSING"));
  EXPECT_FALSE(Sound::IsPlaying("EFFECT_BROKEN"));
  EXPECT_EQ(Logged("EFFECT_MISSING"), 1);
  // Either no line or one is accepted for the broken file, while the missing one must be reported
  // exactly once in both runs.
  EXPECT_LE(Logged("EFFECT_BROKEN"), 1);
  // Names that climb out of the sounds folder find nothing.
  WriteWav(dir.parent_path() / ("wx_outside_" + std::to_string(::getpid()) + ".wav"), 0.1f);
  Sound::Play("../../wx_outside_" + std::to_string(::getpid()));
  EXPECT_FALSE(Sound::IsPlaying("../../wx_outside_" + std::to_string(::getpid())));
  fs::remove(dir.parent_path() / ("wx_outside_" + std::to_string(::getpid()) + ".wav"));
  Sound::Play("");
  EXPECT_FALSE(Sound::IsPlaying(""));
}

TEST_P(SoundTest, CategoryVolumesClampAndSurviveInit) {
  struct Case {
    float in, out;
  };
  // Volumes are held to 0 through 1, so -1 becomes 0 and 2 becomes 1. NaN needs its own care,
  // since it compares false with both bounds and could slip through a plain clamp.
  const Case cases[] = {{0.5f, 0.5f}, {-1, 0}, {2, 1}, {0, 0}, {1, 1},
                        {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) {
    Sound::SetCategoryVolume("BGMs", c.in);
    Sound::SetCategoryVolume("Effects", c.in);
    EXPECT_FLOAT_EQ(Sound::CategoryVolume("BGMs"), c.out) << c.in;
    EXPECT_FLOAT_EQ(Sound::CategoryVolume("Effects"), c.out) << c.in;
  }
  Sound::SetCategoryVolume("BGMs", 0.25f);  // set before the device opens
  Sound::Init(Muted());
  EXPECT_FLOAT_EQ(Sound::CategoryVolume("BGMs"), 0.25f);
  if (Sound::Audible()) {
    // Passing -1 reads the mixer's volume without changing it. SDL_mixer's full volume is 128, so
    // 0.25 gives 32.
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
  }
  // Music switched off still starts, silently, and the volume coming back
  // raises it without a restart.
  Sound::SetCategoryVolume("BGMs", 0);
  Sound::PlayMusic("BGM_LOBBY_0001");
  EXPECT_TRUE(Sound::IsPlaying("BGM_LOBBY_0001"));
  Sound::SetCategoryVolume("BGMs", 1);
  EXPECT_TRUE(Sound::IsPlaying("BGM_LOBBY_0001"));
  if (Sound::Audible()) {
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  }
  Sound::SetCategoryVolume("Voices", 0.5f);
  EXPECT_EQ(Logged("Voices"), 1);
  Sound::Reset();
  EXPECT_FLOAT_EQ(Sound::CategoryVolume("BGMs"), 1);
  EXPECT_FLOAT_EQ(Sound::CategoryVolume("Effects"), 1);
}

INSTANTIATE_TEST_SUITE_P(MutedOrNot, SoundTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Muted" : "DummyDevice"; });

TEST(SoundDevice, EffectPlaysAtZeroVolumeAndStops) {
  fs::path dir = fs::temp_directory_path() / ("wx_sound_dev_" + std::to_string(::getpid()));
  fs::create_directories(dir / "sounds");
  // Three seconds of sound, so an effect that is no longer playing below was stopped and did not
  // just run out.
  WriteWav(dir / "sounds" / "EFFECT_COMMON_0001.wav", 3);
  engine::Paths::SetAssetsDir(dir);
  Sound::Reset();
  // Always on the device, never muted, because channels and reopening are what is tested here.
  Sound::Init(false);
  ASSERT_TRUE(Sound::Audible()) << "the dummy audio driver should open";
  Sound::SetCategoryVolume("Effects", 0);  // switched off: still plays, silently
  Sound::Play("EFFECT_COMMON_0001");
  EXPECT_TRUE(Sound::IsPlaying("EFFECT_COMMON_0001"));
  Sound::Play("EFFECT_COMMON_0001");  // a second instance on another channel
  Sound::Stop("EFFECT_COMMON_0001");  // stops both
  EXPECT_FALSE(Sound::IsPlaying("EFFECT_COMMON_0001"));
  // The device can be closed and opened again in one process.
  Sound::Shutdown();
  // Shutting down ends the playing state as well, so the later check proves that the effect was
  // started anew on the reopened device.
  EXPECT_FALSE(Sound::IsPlaying("EFFECT_COMMON_0001"));
  Sound::Init(false);
  Sound::Play("EFFECT_COMMON_0001");
  EXPECT_TRUE(Sound::IsPlaying("EFFECT_COMMON_0001"));
  Sound::Reset();
  fs::remove_all(dir);
}

// No Init() comes first: playing does nothing, stopping finds nothing, and a second Shutdown() has
// to be harmless too.
TEST(SoundBeforeInit, EveryCallIsSafe) {
  Sound::Reset();
  Sound::Play("EFFECT_COMMON_0001");
  Sound::Stop("EFFECT_COMMON_0001");
  Sound::StopMusic();
  EXPECT_FALSE(Sound::IsPlaying("EFFECT_COMMON_0001"));
  Sound::Shutdown();
  Sound::Shutdown();
}
