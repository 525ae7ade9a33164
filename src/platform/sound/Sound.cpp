/*
 * Plays short effects and one looping music through SDL2_mixer, with all state in one process-wide
 * object behind static calls. An effect is decoded once into a cache and sent to a free mixer
 * channel, while a music is loaded from disk each time it starts. With no device open the calls
 * still keep their books, so the current music, the last effect and the volumes can be asked for
 * in a silent run. Init applies what was chosen before it ran, and Shutdown frees sounds before it
 * closes the mixer.
 */
#include "platform/sound/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace engine {
namespace {

constexpr const char* kMusic = "BGMs";
constexpr const char* kEffects = "Effects";
constexpr int kChannels = 32;

struct ChunkDeleter {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
struct MusicDeleter {
  void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
using Music = std::unique_ptr<Mix_Music, MusicDeleter>;

// All of the sound state; kept in one place so Reset can drop it whole.
struct State {
  bool deviceOpen = false;
  bool audioSubsystem = false;
  // Kept within 0..1 by SetCategoryVolume, also while no device is open; Init hands them to the
  // mixer.
  float musicVolume = 1, effectsVolume = 1;
  // A null entry remembers a missing or unreadable file.
  std::unordered_map<std::string, Chunk> chunks;
  std::string musicId;  // the music that counts as playing; empty for none
  Music music;
  // Silent runs still report missing files, once, without asking the disk each play.
  std::unordered_map<std::string, bool> exists;
  std::string lastEffect;
  int musicStarts = 0;
};

State& S() {
  static State s;
  return s;
}

// Scales 0..1 to the mixer's 0..MIX_MAX_VOLUME (128) with rounding: 0.5 gives 64, and 0.3 gives
// 38.4 and so 38.
int MixVolume(float v) { return int(std::lround(v * MIX_MAX_VOLUME)); }

// The .ogg wins when both files exist. An empty id finds nothing and never reaches the disk.
std::optional<std::filesystem::path> FindSound(const std::string& audioId) {
  if (audioId.empty()) return std::nullopt;
  if (auto p = Resources::Find("sounds/" + audioId + ".ogg")) return p;
  return Resources::Find("sounds/" + audioId + ".wav");
}

// The cache owns the chunk, so the pointer holds until Shutdown clears it. A failure is cached as
// well: the file is not tried again before then.
Mix_Chunk* LoadChunk(const std::string& audioId) {
  State& s = S();
  if (auto it = s.chunks.find(audioId); it != s.chunks.end()) return it->second.get();
  Chunk chunk;
  if (auto path = FindSound(audioId)) {
    chunk.reset(Mix_LoadWAV(path->string().c_str()));
    if (!chunk) Log::WarnOnce("sound-bad:" + audioId, "sound \"" + audioId + "\" cannot be decoded: " + Mix_GetError());
  } else {
    Log::WarnOnce("sound:" + audioId, "sound \"" + audioId + "\" not found");
  }
  return s.chunks.emplace(audioId, std::move(chunk)).first->second.get();
}

float Clamp01(float v) { return v >= 0 ? std::min(v, 1.0f) : 0.0f; }  // NaN ends at 0 too

}  // namespace

// Does nothing when a device is already open. After a failure deviceOpen is still false, so a
// later call tries again.
void Sound::Init(bool mute, bool headless) {
  State& s = S();
  if (s.deviceOpen || mute) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::WarnOnce("sound-device", std::string("no audio device, playing silently: ") + SDL_GetError());
    return;
  }
  s.audioSubsystem = true;
  Mix_Init(MIX_INIT_OGG);
  // The silent driver's thread sleeps one buffer at a time and must wake to
  // stop: a small buffer keeps the end of a headless run from waiting on it.
  // A window keeps the usual one: the thread wakes eight times less often.
  const char* driver = SDL_GetCurrentAudioDriver();
  // At 44100 samples a second, 128 samples last about 3 ms and 1024 about 23 ms.
  const int chunk = headless && driver && std::string_view(driver) == "dummy" ? 128 : 1024;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, chunk) != 0) {
    Log::WarnOnce("sound-device", std::string("audio device cannot be opened, playing silently: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.audioSubsystem = false;
    return;
  }
  s.deviceOpen = true;
  Mix_AllocateChannels(kChannels);
  // Channel -1 means every channel. Volumes set before the device opened take effect here.
  Mix_Volume(-1, MixVolume(s.effectsVolume));
  Mix_VolumeMusic(MixVolume(s.musicVolume));
  // A music chosen while silent starts now.
  if (!s.musicId.empty()) {
    // The id moves to a local because PlayMusic stops the current music first, which clears
    // musicId; a reference to that field would turn empty halfway. This start adds to musicStarts
    // again, after the one counted while silent.
    std::string id;
    std::swap(id, s.musicId);
    PlayMusic(id);
  }
}

// Each step checks its own flag, so this can run twice or without Init. Volumes, the last effect
// and the count of starts survive it. The music id does not, so a later Init starts nothing by
// itself.
void Sound::Shutdown() {
  State& s = S();
  if (s.deviceOpen) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
  }
  // Music and chunks go before Mix_CloseAudio, so that none of them outlives the mixer it was
  // loaded for.
  s.music.reset();
  s.chunks.clear();  // decoded for the device's format; decode again after reopening
  s.exists.clear();
  s.musicId.clear();
  if (s.deviceOpen) {
    Mix_CloseAudio();
    Mix_Quit();
    s.deviceOpen = false;
  }
  if (s.audioSubsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.audioSubsystem = false;
  }
}

void Sound::Reset() {
  Shutdown();
  S().musicVolume = 1;
  S().effectsVolume = 1;
  S().lastEffect.clear();
  S().musicStarts = 0;
}

bool Sound::Audible() { return S().deviceOpen; }

const std::string& Sound::LastEffect() { return S().lastEffect; }

int Sound::MusicStarts() { return S().musicStarts; }

// An unknown category is logged and then played as an effect. A music leaves lastEffect as it was.
void Sound::Play(const std::string& audioId, const std::string& category) {
  if (category == kMusic) {
    PlayMusic(audioId);
    return;
  }
  if (category != kEffects) Log::WarnOnce("sound-category:" + category, "unknown sound category \"" + category + "\"");
  S().lastEffect = audioId;
  if (!S().deviceOpen) {
    auto [it, fresh] = S().exists.try_emplace(audioId, false);
    if (fresh) it->second = FindSound(audioId).has_value();
    if (!it->second) Log::WarnOnce("sound:" + audioId, "sound \"" + audioId + "\" not found");
    return;
  }
  Mix_Chunk* chunk = LoadChunk(audioId);
  if (!chunk) return;
  // With every channel busy the sound is skipped: effects are short.
  int channel = Mix_PlayChannel(-1, chunk, 0);
  // A channel of -1 means none was free. It must not reach Mix_Volume, where -1 stands for all
  // channels.
  if (channel >= 0) Mix_Volume(channel, MixVolume(S().effectsVolume));
}

void Sound::PlayMusic(const std::string& audioId) {
  State& s = S();
  if (audioId.empty()) return;
  // Without a device the matching id is enough. With one, a music that is no longer running is
  // loaded and started again, and counts as a new start.
  if (s.musicId == audioId && (!s.deviceOpen || Mix_PlayingMusic())) return;  // never restarted
  // The old music ends before the new file is looked up, so an id that is not found leaves no
  // music at all.
  StopMusic();
  auto path = FindSound(audioId);
  if (!path) {
    Log::WarnOnce("sound:" + audioId, "music \"" + audioId + "\" not found");
    return;
  }
  s.musicId = audioId;
  // Counted ahead of the device check, so that silent runs count too.
  ++s.musicStarts;
  if (!s.deviceOpen) return;
  s.music.reset(Mix_LoadMUS(path->string().c_str()));
  if (!s.music) {
    Log::WarnOnce("sound-bad:" + audioId, "music \"" + audioId + "\" cannot be decoded: " + Mix_GetError());
    s.musicId.clear();
    return;
  }
  Mix_VolumeMusic(MixVolume(s.musicVolume));
  // A loop count of -1 repeats without end. On failure the id is cleared, so IsPlaying does not
  // report a music that never began.
  if (Mix_PlayMusic(s.music.get(), -1) != 0) {
    Log::WarnOnce("sound-play:" + audioId, "music \"" + audioId + "\" cannot be played: " + Mix_GetError());
    s.music.reset();
    s.musicId.clear();
  }
}

void Sound::StopMusic() {
  State& s = S();
  if (s.deviceOpen) Mix_HaltMusic();
  s.music.reset();
  s.musicId.clear();
}

// The music is matched by id, an effect by finding its chunk on a busy channel. In a silent run
// only the music can count as playing.
bool Sound::IsPlaying(const std::string& audioId) {
  State& s = S();
  if (audioId.empty()) return false;
  if (audioId == s.musicId) return !s.deviceOpen || Mix_PlayingMusic();
  if (!s.deviceOpen) return false;
  auto it = s.chunks.find(audioId);
  if (it == s.chunks.end() || !it->second) return false;
  // Mix_GetChunk may still return the last chunk of a channel that has finished, so Mix_Playing
  // has to be asked as well.
  for (int ch = 0; ch < kChannels; ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.get()) return true;
  return false;
}

// An effect may sound on several channels at once; each one holding its chunk is halted and the
// others play on.
void Sound::Stop(const std::string& audioId) {
  State& s = S();
  if (audioId.empty()) return;
  if (audioId == s.musicId) {
    StopMusic();
    return;
  }
  if (!s.deviceOpen) return;
  auto it = s.chunks.find(audioId);
  if (it == s.chunks.end() || !it->second) return;
  for (int ch = 0; ch < kChannels; ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.get()) Mix_HaltChannel(ch);
}

// The clamped value is remembered even without a device: 1.7 is kept as 1. An unknown category
// changes no volume.
void Sound::SetCategoryVolume(const std::string& category, float volume) {
  State& s = S();
  float v = Clamp01(volume);
  if (category == kMusic) {
    s.musicVolume = v;
    if (s.deviceOpen) Mix_VolumeMusic(MixVolume(v));
  } else if (category == kEffects) {
    s.effectsVolume = v;
    if (s.deviceOpen) Mix_Volume(-1, MixVolume(v));
  } else {
    Log::WarnOnce("sound-category:" + category, "unknown sound category \"" + category + "\"");
  }
}

float Sound::CategoryVolume(const std::string& category) {
  if (category == kMusic) return S().musicVolume;
  if (category == kEffects) return S().effectsVolume;
  return 0;
}

}  // namespace engine
