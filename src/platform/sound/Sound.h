#pragma once
// Sound by audio id over SDL2_mixer: "EFFECT_COMMON_0001" plays
// assets/sounds/EFFECT_COMMON_0001.ogg (or .wav). Every call is safe before
// Init, when muted and without an audio device: the game never has to ask.
#include <string>

namespace engine {

class Sound {
 public:
  // Opens the audio device unless mute. A device that cannot be opened is
  // logged once and the game runs silently. A headless run gets the silent
  // driver a small buffer, so that it ends without waiting on it.
  static void Init(bool mute, bool headless = true);
  static void Shutdown();
  // Tests: Shutdown plus volumes back to 1.
  static void Reset();

  // Plays an effect once. The category "BGMs" plays the id as the music.
  static void Play(const std::string& audioId, const std::string& category = "Effects");
  // One looping music at a time; a different id stops the old one, the same
  // id while it plays is left running.
  static void PlayMusic(const std::string& audioId);
  static void StopMusic();

  // The current music counts as playing until stopped, even when silent.
  static bool IsPlaying(const std::string& audioId);
  static void Stop(const std::string& audioId);

  // Categories "BGMs" and "Effects"; volume clamped to 0..1.
  static void SetCategoryVolume(const std::string& category, float volume);
  static float CategoryVolume(const std::string& category);

  // True when sound really reaches a device (not muted, device open).
  static bool Audible();

  // The id of the last effect asked for, heard or not (empty after Reset).
  static const std::string& LastEffect();
  // How many times a music has started since Reset, heard or not; a
  // restart of the same music counts again.
  static int MusicStarts();
};

}  // namespace engine
