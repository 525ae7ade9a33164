#pragma once
// A tiny offline synthesiser: everything is mixed into one float buffer of
// seconds-addressed samples, then normalised and written as 16-bit WAV.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
  float attack = 0.005f;   // seconds to full level
  float decay = 0.2f;      // time constant of the fall after the attack
  float sustain = 0.0f;    // level the fall settles at (0 = pluck)
  float release = 0.03f;   // fade at the end of the note
};

struct Note {
  float start = 0;         // seconds
  float length = 0.2f;     // seconds
  float freq = 440;        // Hz at the start
  float freqEnd = 0;       // Hz at the end (0 = same as freq); glides exponentially
  float volume = 0.5f;
  Wave wave = Wave::Sine;
  Envelope env{};
  float vibrato = 0;       // depth in semitones
  float vibratoRate = 6;   // Hz
  float lowpass = 0;       // one-pole cutoff in Hz for noise and bright waves (0 = off)
};

class Buffer {
 public:
  explicit Buffer(float seconds, bool loop = false);

  // A loop buffer wraps note tails round to its start, so the end joins the
  // beginning without a click.
  void Add(const Note& n);
  void Chord(float start, float length, const std::vector<float>& freqs, float volume, Wave wave,
             Envelope env);

  // Scales so the loudest sample sits at `peak`; returns the peak before scaling.
  float Normalise(float peak);
  float Peak() const;
  float Seconds() const { return static_cast<float>(samples_.size()) / kRate; }
  const std::vector<float>& Samples() const { return samples_; }

 private:
  std::vector<float> samples_;
  bool loop_;
};

float Midi(float note);  // 69 = A4 = 440 Hz

// 16-bit mono PCM, the whole file's bytes.
std::string WavBytes(const std::vector<float>& samples);
// The same written to a file; false when it cannot be written.
bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples);

}  // namespace soundgen
