/*
 * Mixes notes into a buffer of float samples and encodes samples as 16-bit mono WAV. Buffer::Add
 * runs each note through oscillator, optional low-pass and envelope, then adds it to what is
 * already there, so notes may overlap. The sum can go beyond 1; Normalise rescales it, and
 * WavBytes clips whatever still exceeds the range.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "platform/base/Random.h"

namespace soundgen {

namespace {

// `phase` counts cycles, not radians, and only its fraction matters. The triangle runs from -1 at
// 0 to 1 at 0.5 and back.
float Osc(Wave w, double phase, double freq) {
  const double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2 * std::numbers::pi * p));
    case Wave::Triangle:
      return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Square:
    case Wave::Saw: {
      // Additive up to Nyquist: a naive edge aliases badly at 22 kHz.
      double s = 0;
      // At freq = kRate / 11 this gives 5, so a square sums harmonics 1, 3 and 5. The cap of 24
      // bounds the work for low notes.
      const int maxH = std::max(1, static_cast<int>((kRate / 2.0) / std::max(freq, 1.0)));
      for (int h = 1; h <= std::min(maxH, 24); ++h) {
        if (w == Wave::Square && h % 2 == 0) continue;
        s += std::sin(2 * std::numbers::pi * p * h) / h;
      }
      return static_cast<float>(s * (w == Wave::Square ? 4 / std::numbers::pi : 2 / std::numbers::pi));
    }
    case Wave::Noise:
      break;
  }
  return 0;
}

float NoiseSample() {
  // Raw generator bits keep the files identical whatever the standard library.
  const std::uint64_t r = engine::Random::Generator()();
  // The top 53 bits fit a double exactly; dividing by 2^53 and stretching gives -1 to 1.
  return static_cast<float>(static_cast<double>(r >> 11) / 9007199254740992.0 * 2.0 - 1.0);
}

float EnvelopeAt(const Envelope& e, float t, float length) {
  float level;
  if (t < e.attack) {
    level = t / std::max(e.attack, 1e-4f);
  } else {
    // `decay` is a time constant, not a duration: after that many seconds about 37% of the way
    // down to `sustain` remains. Zero decay holds full level.
    const float k = e.decay > 0 ? std::exp(-(t - e.attack) / e.decay) : 1.0f;
    level = e.sustain + (1 - e.sustain) * k;
  }
  // The release is counted back from the note's end, so it lies inside `length`, and it multiplies
  // the level, so it may overlap the attack.
  const float untilEnd = length - t;
  if (untilEnd < e.release) level *= std::max(0.0f, untilEnd / std::max(e.release, 1e-4f));
  return level;
}

}  // namespace

// Note 69 gives 440 Hz and 81 gives 880; fractions fall between semitones.
float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

Buffer::Buffer(float seconds, bool loop)
    : samples_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f), loop_(loop) {}

void Buffer::Add(const Note& n) {
  const long first = std::lround(n.start * kRate);
  const long count = std::lround(n.length * kRate);
  const long size = static_cast<long>(samples_.size());
  const float f1 = n.freqEnd > 0 ? n.freqEnd : n.freq;
  double phase = 0;
  float lp = 0;
  const float lpAlpha =
      n.lowpass > 0 ? 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * n.lowpass / kRate) : 1.0f;
  for (long i = 0; i < count; ++i) {
    long at = first + i;
    if (loop_) {
      // The second modulo handles negative positions: with size 100, -3 becomes 97 and 103 becomes
      // 3.
      at = ((at % size) + size) % size;
    } else if (at < 0 || at >= size) {
      continue;
    }
    const float t = static_cast<float>(i) / kRate;
    const float u = count > 1 ? static_cast<float>(i) / (count - 1) : 0;
    // The glide is even in pitch, not in hertz: 200 to 800 passes 400 halfway.
    double f = n.freq * std::pow(f1 / n.freq, u);
    if (n.vibrato > 0) f *= std::pow(2.0, n.vibrato / 12.0 * std::sin(2 * std::numbers::pi * n.vibratoRate * t));
    // Summing the phase step by step keeps the wave continuous while glide and vibrato change the
    // frequency.
    phase += f / kRate;
    float s = n.wave == Wave::Noise ? NoiseSample() : Osc(n.wave, phase, f);
    if (n.lowpass > 0) {
      lp += lpAlpha * (s - lp);
      s = lp;
    }
    samples_[static_cast<size_t>(at)] += s * n.volume * EnvelopeAt(n.env, t, n.length);
  }
}

void Buffer::Chord(float start, float length, const std::vector<float>& freqs, float volume, Wave wave,
                   Envelope env) {
  for (float f : freqs) {
    Note n;
    n.start = start;
    n.length = length;
    n.freq = f;
    // Sharing the volume keeps the chord's level bounded: three notes at 0.6 get 0.2 each.
    n.volume = volume / static_cast<float>(freqs.size());
    n.wave = wave;
    n.env = env;
    Add(n);
  }
}

float Buffer::Peak() const {
  float p = 0;
  for (float s : samples_) p = std::max(p, std::fabs(s));
  return p;
}

// Returns the peak from before scaling. A silent buffer is left alone, as there is nothing to
// divide by.
float Buffer::Normalise(float peak) {
  const float before = Peak();
  if (before > 0) {
    const float k = peak / before;
    for (float& s : samples_) s *= k;
  }
  return before;
}

std::string WavBytes(const std::vector<float>& samples) {
  std::string out;
  // Writes the low byte first, as WAV requires, whatever the host's byte order.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes and 236 here.
  u32(36 + dataBytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(dataBytes);
  for (float s : samples) {
    // Clamping first keeps loud samples from wrapping round in the 16-bit cast.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return out;
}

bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples) {
  std::ofstream out(file, std::ios::binary);
  if (!out) return false;
  const std::string bytes = WavBytes(samples);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace soundgen
