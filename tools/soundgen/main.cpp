// Synthesises every sound of the game into assets/sounds/<audio id>.wav.
// Deterministic: the same build writes the same bytes, so the committed files
// only change when a recipe does.
//   tool_soundgen [output folder]
//   tool_soundgen --check   (each committed file against its recipe)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "Synth.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Random.h"

using namespace soundgen;

namespace {

// Takes decay before attack, the reverse of the field order in Envelope, so Pluck(0.015f, 0.001f)
// becomes {0.001, 0.015, 0, 0.02}. With sustain 0 the note dies away even if its length runs on.
Envelope Pluck(float decay, float attack = 0.003f) { return {attack, decay, 0.0f, 0.02f}; }
// Sustain above zero keeps the note sounding for its whole length; the decay of 0.3 and release of
// 0.08 are fixed.
Envelope Pad(float attack, float sustain) { return {attack, 0.3f, sustain, 0.08f}; }

// freqEnd comes last and defaults to 0, which means no glide, so a sweep passes its end pitch
// after the envelope. Vibrato and lowpass keep their Note defaults until Wavering or Filtered sets
// them.
Note Tone(float start, float length, float freq, float volume, Wave wave, Envelope env,
          float freqEnd = 0) {
  Note n;
  n.start = start;
  n.length = length;
  n.freq = freq;
  n.freqEnd = freqEnd;
  n.volume = volume;
  n.wave = wave;
  n.env = env;
  return n;
}

// Works on its own copy and returns it, so the wrappers nest in either order and a note reused
// elsewhere keeps its old settings.
Note Filtered(Note n, float lowpass) {
  n.lowpass = lowpass;
  return n;
}

Note Wavering(Note n, float vibrato, float rate) {
  n.vibrato = vibrato;
  n.vibratoRate = rate;
  return n;
}

// Noise recipes pass no pitch: the frequency is fixed at 1 and the tone colour is set by lowpass,
// where 0 leaves the noise unfiltered, as in Hat.
Note Noise(float start, float length, float volume, Envelope env, float lowpass) {
  return Filtered(Tone(start, length, 1, volume, Wave::Noise, env), lowpass);
}

// A bell: the fundamental with a few inharmonic partials that die faster.
void Bell(Buffer& b, float start, float freq, float volume, float decay) {
  // Lengths are tied to the decay constant. The fundamental lasts four constants, by when it has
  // fallen to about 2 percent (e^-4), so the end is hardly heard. With decay 0.12 the three layers
  // last 0.48, 0.24 and 0.18 seconds. A caller sizing its buffer should count decay * 4 from the
  // start of the last bell.
  b.Add(Tone(start, decay * 4, freq, volume, Wave::Sine, Pluck(decay)));
  b.Add(Tone(start, decay * 2, freq * 2.76f, volume * 0.35f, Wave::Sine, Pluck(decay * 0.5f)));
  b.Add(Tone(start, decay * 1.5f, freq * 5.4f, volume * 0.15f, Wave::Sine, Pluck(decay * 0.25f)));
}

// Notes one after another, step seconds apart, all alike but for the pitch.
void Run(Buffer& b, std::initializer_list<float> midiNotes, float step, float length, float volume, Wave wave,
         Envelope env, float lowpass) {
  // The index times step gives each start, so rounding does not pile up over a long run. There is
  // no start argument: a run begins at 0 in its buffer. A length above step makes notes overlap,
  // as in WinJingle with 0.3 against 0.12.
  int i = 0;
  for (float note : midiNotes) b.Add(Filtered(Tone(i++ * step, length, Midi(note), volume, wave, env), lowpass));
}

// Bells one after another, step seconds apart.
void BellRun(Buffer& b, std::initializer_list<float> midiNotes, float step, float volume, float decay) {
  // As with Run, the first bell falls at 0. The spacing is independent of decay, so a step shorter
  // than decay * 4 lets the bells ring over one another.
  int i = 0;
  for (float note : midiNotes) Bell(b, i++ * step, Midi(note), volume, decay);
}

// The thump comes from the fast drop from 140 to 42 Hz; a 1 ms attack keeps its front hard.
void Kick(Buffer& b, float t, float volume) {
  b.Add(Tone(t, 0.22f, 140, volume, Wave::Sine, Pluck(0.09f, 0.001f), 42));
}
// Two layers: filtered noise for the rattle and a short triangle falling from 210 to 160 Hz for
// the body, at half the given volume. Both scale with volume, so the balance holds at any level.
void Snare(Buffer& b, float t, float volume) {
  b.Add(Noise(t, 0.18f, volume, Pluck(0.05f, 0.001f), 6000));
  b.Add(Tone(t, 0.08f, 210, volume * 0.5f, Wave::Triangle, Pluck(0.03f, 0.001f), 160));
}
void Hat(Buffer& b, float t, float volume) { b.Add(Noise(t, 0.05f, volume, Pluck(0.012f, 0.001f), 0)); }

// ---- effects -------------------------------------------------------------

Buffer Click() {
  Buffer b(0.09f);
  b.Add(Tone(0, 0.06f, 1400, 0.6f, Wave::Sine, Pluck(0.015f, 0.001f), 700));
  b.Add(Noise(0, 0.02f, 0.2f, Pluck(0.004f, 0.0005f), 5000));
  return b;
}

Buffer PopupWhoosh() {
  Buffer b(0.35f);
  b.Add(Noise(0, 0.3f, 0.5f, {0.08f, 0.08f, 0, 0.1f}, 1800));
  b.Add(Tone(0, 0.3f, 300, 0.25f, Wave::Sine, {0.06f, 0.1f, 0, 0.1f}, 700));
  return b;
}

// A sustain of 1 leaves the decay nothing to fall to, so the first beep (B5) stays flat until its
// 10 ms release. The second (E6) starts at 0.075, 5 ms before the first ends, which leaves no gap
// between them.
Buffer Coin() {
  Buffer b(0.5f);
  b.Add(Tone(0, 0.08f, Midi(83), 0.35f, Wave::Square, {0.002f, 1, 1, 0.01f}));
  b.Add(Tone(0.075f, 0.4f, Midi(88), 0.35f, Wave::Square, Pluck(0.12f)));
  return b;
}

// A C major arpeggio, C6 E6 G6 C7 E7. The last bell starts at 0.2 and rings for 0.48, ending at
// 0.68 inside the 0.8 second buffer.
Buffer Jewel() {
  Buffer b(0.8f);
  BellRun(b, {84, 88, 91, 96, 100}, 0.05f, 0.3f, 0.12f);
  return b;
}

// The sweep climbs two octaves, 220 to 880 Hz, in 0.45 seconds. The first bell enters at 0.4,
// before the sweep has ended, so the two parts run together; changing the sweep's length means
// moving the bells too.
Buffer StartSlide() {
  Buffer b(0.9f);
  b.Add(Noise(0, 0.45f, 0.45f, {0.2f, 0.1f, 0, 0.1f}, 2500));
  b.Add(Tone(0, 0.45f, 220, 0.3f, Wave::Triangle, {0.2f, 0.2f, 0.3f, 0.1f}, 880));
  Bell(b, 0.4f, Midi(84), 0.4f, 0.12f);
  Bell(b, 0.5f, Midi(91), 0.35f, 0.12f);
  return b;
}

Buffer Hammer() {
  Buffer b(0.5f);
  b.Add(Tone(0, 0.35f, 170, 0.8f, Wave::Sine, Pluck(0.08f, 0.001f), 45));
  b.Add(Noise(0, 0.15f, 0.5f, Pluck(0.03f, 0.001f), 900));
  b.Add(Noise(0, 0.05f, 0.3f, Pluck(0.008f, 0.0005f), 0));
  return b;
}

Buffer Wand() {
  Buffer b(0.9f);
  // Steps of 2.4 semitones split the octave into five equal parts, so the pitches fall between the
  // keys of a piano and suggest no chord. Midi takes a float for this reason; the tenth bell is at
  // 84 + 9 * 2.4 = 105.6.
  for (int i = 0; i < 10; ++i) Bell(b, i * 0.04f, Midi(84 + i * 2.4f), 0.18f, 0.08f);
  b.Add(Tone(0, 0.6f, 1200, 0.12f, Wave::Sine, {0.1f, 0.2f, 0, 0.2f}, 3000));
  return b;
}

Buffer Pop() {
  Buffer b(0.15f);
  b.Add(Tone(0, 0.1f, 450, 0.6f, Wave::Sine, Pluck(0.035f, 0.002f), 1500));
  b.Add(Noise(0, 0.02f, 0.15f, Pluck(0.005f, 0.0005f), 4000));
  return b;
}

// The line tone climbs the major scale: 15 steps span two octaves, C5 to C7.
Buffer LineTone(int n) {
  // Semitones above the root for the seven degrees of a major scale. The octave is added
  // separately, so the table needs no eighth entry.
  static const int steps[] = {0, 2, 4, 5, 7, 9, 11};
  // n counts from 1 and must not be lower, since i indexes the table. For n = 10, i is 9: 9 / 7
  // gives one octave and 9 % 7 picks steps[2] = 4, so the note is 72 + 12 + 4 = 88. For n = 8 the
  // remainder is 0 and the note is 84, one octave above the first.
  const int i = n - 1;
  const float note = 72.0f + 12.0f * static_cast<float>(i / 7) + static_cast<float>(steps[i % 7]);
  Buffer b(0.25f);
  b.Add(Tone(0, 0.22f, Midi(note), 0.5f, Wave::Triangle, Pluck(0.07f)));
  b.Add(Tone(0, 0.12f, Midi(note + 12), 0.15f, Wave::Sine, Pluck(0.03f)));
  return b;
}

Buffer MagicCreated() {
  Buffer b(0.9f);
  // A C major chord, raised an octave where it is used. The voices enter 0.03 seconds apart, so it
  // opens like a strum; the last runs from 0.09 to 0.89, just inside the 0.9 second buffer.
  const float chord[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    b.Add(Wavering(Tone(i * 0.03f, 0.8f, Midi(chord[i] + 12), 0.18f, Wave::Sine, {0.02f, 0.25f, 0.1f, 0.15f}), 0.3f,
                   9));
  b.Add(Tone(0, 0.4f, 600, 0.15f, Wave::Triangle, {0.01f, 0.15f, 0, 0.1f}, 2400));
  return b;
}

Buffer MagicFire() {
  Buffer b(0.45f);
  b.Add(Filtered(Tone(0, 0.35f, 1600, 0.45f, Wave::Saw, Pluck(0.1f, 0.002f), 180), 3500));
  b.Add(Noise(0, 0.3f, 0.3f, Pluck(0.08f, 0.002f), 3000));
  return b;
}

Buffer Star() {
  Buffer b(1.0f);
  Bell(b, 0, Midi(88), 0.45f, 0.2f);
  Bell(b, 0.08f, Midi(95), 0.35f, 0.2f);
  return b;
}

// Two flat buzzes, the second a fourth lower (165 / 220 = 3/4). Sustain 1 holds each at full
// level, and the lowpass takes the edge off the square wave.
Buffer NotAllowed() {
  Buffer b(0.4f);
  b.Add(Filtered(Tone(0, 0.12f, 220, 0.35f, Wave::Square, {0.003f, 1, 1, 0.02f}), 1500));
  b.Add(Filtered(Tone(0.15f, 0.2f, 165, 0.35f, Wave::Square, {0.003f, 1, 1, 0.04f}), 1500));
  return b;
}

// The arpeggio's last note starts at 0.48 and rings on to 0.78, under the chord. Chord, bass,
// bells and kick share the start 0.62 as one downbeat, so they must move together. The longest
// parts end at 0.62 + 1.9 = 2.52, within the 2.6 second buffer. The four bells alternate between
// notes 96 and 99.
Buffer WinJingle() {
  Buffer b(2.6f);
  Run(b, {72, 76, 79, 84, 88}, 0.12f, 0.3f, 0.35f, Wave::Square, Pluck(0.1f), 4000);
  b.Chord(0.62f, 1.9f, {Midi(72), Midi(76), Midi(79), Midi(84)}, 0.6f, Wave::Triangle, {0.01f, 0.5f, 0.3f, 0.6f});
  b.Add(Tone(0.62f, 1.9f, Midi(48), 0.35f, Wave::Triangle, {0.01f, 0.6f, 0.2f, 0.6f}));
  for (int i = 0; i < 4; ++i) Bell(b, 0.62f + i * 0.15f, Midi(96 + (i % 2) * 3), 0.15f, 0.15f);
  Kick(b, 0.62f, 0.5f);
  return b;
}

Buffer CandyThrow() {
  Buffer b(0.5f);
  b.Add(Wavering(Tone(0, 0.35f, 600, 0.35f, Wave::Sine, {0.02f, 0.3f, 0.3f, 0.08f}, 1800), 0.4f, 14));
  Bell(b, 0.3f, Midi(96), 0.2f, 0.08f);
  return b;
}

Buffer Bloop() {
  Buffer b(0.4f);
  b.Add(Tone(0, 0.3f, 800, 0.5f, Wave::Sine, Pluck(0.08f, 0.002f), 260));
  b.Add(Noise(0, 0.12f, 0.35f, Pluck(0.03f, 0.001f), 1500));
  return b;
}

Buffer Blips(int count) {
  // The buffer grows with the count. The last blip ends at count * 0.11 + 0.01, which leaves 0.14
  // seconds spare: for five blips, 0.56 of 0.7.
  Buffer b(0.15f + count * 0.11f);
  for (int i = 0; i < count; ++i) {
    // Each blip starts a whole tone above the one before and glides up to 1.5 times its own pitch.
    const float f = Midi(76.0f + i * 2);
    b.Add(Filtered(Tone(i * 0.11f, 0.12f, f, 0.4f, Wave::Square, Pluck(0.05f), f * 1.5f), 3000));
  }
  return b;
}

Buffer BuyItem() {
  Buffer b(0.7f);
  b.Add(Noise(0, 0.06f, 0.3f, Pluck(0.015f, 0.001f), 3000));
  Bell(b, 0.04f, Midi(91), 0.35f, 0.1f);
  Bell(b, 0.14f, Midi(96), 0.35f, 0.15f);
  return b;
}

// Three held notes fall by semitones, each as long as the step so they join up. The last starts at
// 0.9 = 3 * 0.3, where a fourth would fall, and sags one more semitone under vibrato. Changing the
// step means changing that 0.9.
Buffer Fail() {
  Buffer b(1.8f);
  Run(b, {67, 66, 65}, 0.3f, 0.3f, 0.4f, Wave::Saw, {0.02f, 1, 1, 0.05f}, 1200);
  b.Add(Wavering(Filtered(Tone(0.9f, 0.85f, Midi(64), 0.4f, Wave::Saw, {0.02f, 0.5f, 0.4f, 0.3f}, Midi(63)), 1200),
                 0.35f, 5));
  return b;
}

Buffer Undo() {
  Buffer b(0.4f);
  b.Add(Tone(0, 0.3f, 1200, 0.4f, Wave::Triangle, {0.05f, 0.2f, 0, 0.1f}, 400));
  return b;
}

Buffer Shuriken() {
  Buffer b(0.4f);
  for (int i = 0; i < 2; ++i) {
    b.Add(Noise(i * 0.12f, 0.15f, 0.5f, {0.03f, 0.04f, 0, 0.05f}, 4500));
    b.Add(Tone(i * 0.12f, 0.15f, 2400, 0.1f, Wave::Sine, {0.03f, 0.04f, 0, 0.05f}, 1600));
  }
  return b;
}

Buffer Ghost() {
  Buffer b(0.9f);
  // The second voice copies this note and so keeps its envelope and vibrato, which makes the two
  // waver as one. Its pitches are 1.5 times the first's at both ends (720 / 480 and 450 / 300), so
  // it stays a fifth above throughout the glide.
  const Note n = Wavering(Tone(0, 0.85f, 480, 0.4f, Wave::Sine, {0.15f, 0.5f, 0.3f, 0.25f}, 300), 1.2f, 5);
  b.Add(n);
  Note h = n;
  h.freq = 720;
  h.freqEnd = 450;
  h.volume = 0.12f;
  b.Add(h);
  return b;
}

Buffer BlockSelect() {
  Buffer b(0.15f);
  b.Add(Tone(0, 0.12f, 880, 0.45f, Wave::Triangle, Pluck(0.04f)));
  b.Add(Tone(0.03f, 0.1f, 1320, 0.25f, Wave::Sine, Pluck(0.03f)));
  return b;
}

Buffer BlockBoom() {
  Buffer b(0.6f);
  b.Add(Noise(0, 0.5f, 0.6f, Pluck(0.12f, 0.002f), 1400));
  b.Add(Tone(0, 0.4f, 220, 0.5f, Wave::Sine, Pluck(0.1f, 0.002f), 70));
  return b;
}

// Two equal tones swap pitches, 500 to 950 Hz and back the other way, with one envelope. Since
// glides are exponential they cross halfway, near 689 Hz.
Buffer BlockChange() {
  Buffer b(0.4f);
  b.Add(Tone(0, 0.3f, 500, 0.3f, Wave::Sine, {0.03f, 0.2f, 0, 0.08f}, 950));
  b.Add(Tone(0, 0.3f, 950, 0.3f, Wave::Sine, {0.03f, 0.2f, 0, 0.08f}, 500));
  b.Add(Noise(0, 0.25f, 0.15f, {0.05f, 0.1f, 0, 0.08f}, 2500));
  return b;
}

Buffer IceBreak() {
  Buffer b(0.6f);
  b.Add(Noise(0, 0.25f, 0.35f, Pluck(0.04f, 0.001f), 0));
  for (int i = 0; i < 9; ++i) {
    // The pitch is drawn in its own statement, ahead of the start offset below. C++ leaves the
    // order of argument evaluation open, so two draws in one call could come out swapped and
    // change the file.
    const float f = engine::Random::Range(2200.0f, 5200.0f);
    b.Add(Tone(i * 0.025f + engine::Random::Range(0.0f, 0.02f), 0.2f, f, 0.16f, Wave::Sine, Pluck(0.04f, 0.001f)));
  }
  return b;
}

Buffer SnowMagic(bool rising) {
  Buffer b(0.8f);
  for (int i = 0; i < 7; ++i) {
    // Both directions use the same seven notes, 86 to 104 in steps of three semitones. Rising
    // starts at 86; falling starts with k = 6, at 104.
    const int k = rising ? i : 6 - i;
    Bell(b, i * 0.06f, Midi(86.0f + k * 3), 0.2f, 0.09f);
  }
  b.Add(Noise(0, 0.6f, 0.15f, {0.2f, 0.2f, 0, 0.2f}, 0));
  return b;
}

Buffer Punch() {
  Buffer b(0.35f);
  b.Add(Tone(0, 0.28f, 130, 0.8f, Wave::Sine, Pluck(0.06f, 0.001f), 45));
  b.Add(Noise(0, 0.1f, 0.5f, Pluck(0.025f, 0.001f), 700));
  return b;
}

Buffer Heart() {
  Buffer b(0.6f);
  b.Add(Tone(0, 0.25f, Midi(81), 0.4f, Wave::Triangle, Pluck(0.1f)));
  b.Add(Tone(0.12f, 0.45f, Midi(88), 0.4f, Wave::Triangle, Pluck(0.15f)));
  b.Add(Tone(0.12f, 0.45f, Midi(100), 0.1f, Wave::Sine, Pluck(0.1f)));
  return b;
}

Buffer Unlock() {
  Buffer b(1.2f);
  b.Add(Noise(0, 0.04f, 0.4f, Pluck(0.01f, 0.0005f), 3000));
  b.Add(Noise(0.09f, 0.04f, 0.4f, Pluck(0.01f, 0.0005f), 2000));
  // G4, C5, E5 and G5, following two clicks like a lock turning. The last note is held: it starts
  // at 0.5 and lasts 0.7, ending exactly where the 1.2 second buffer does.
  const float fan[] = {67, 72, 76, 79};
  for (int i = 0; i < 4; ++i) {
    b.Add(Filtered(
        Tone(0.2f + i * 0.1f, i == 3 ? 0.7f : 0.15f, Midi(fan[i]), 0.35f, Wave::Square, Pluck(i == 3 ? 0.3f : 0.08f)),
        3500));
  }
  return b;
}

Buffer Stars() {
  Buffer b(1.2f);
  BellRun(b, {84, 88, 91}, 0.22f, 0.4f, 0.15f);
  return b;
}

Buffer KeyWing() {
  Buffer b(0.8f);
  // Ten flaps of 0.05 seconds, 0.06 apart, leave a short gap between beats. That is about 16.7
  // flaps a second, close to the tone's 16 Hz vibrato below, so both seem to flutter together.
  for (int i = 0; i < 10; ++i) b.Add(Noise(i * 0.06f, 0.05f, 0.3f, {0.01f, 0.015f, 0, 0.02f}, 2500));
  b.Add(Wavering(Tone(0, 0.7f, 700, 0.25f, Wave::Sine, {0.1f, 0.4f, 0.2f, 0.15f}, 1400), 0.5f, 16));
  return b;
}

Buffer LevelOpen() {
  Buffer b(0.8f);
  Bell(b, 0, Midi(84), 0.4f, 0.12f);
  Bell(b, 0.12f, Midi(91), 0.4f, 0.18f);
  return b;
}

Buffer WheelStart() {
  Buffer b(0.7f);
  b.Add(Filtered(Tone(0, 0.65f, 90, 0.45f, Wave::Saw, {0.05f, 0.4f, 0.4f, 0.15f}, 360), 1500));
  return b;
}

Buffer Prize() {
  Buffer b(1.5f);
  Run(b, {79, 84, 88}, 0.1f, 0.12f, 0.35f, Wave::Square, Pluck(0.06f), 4000);
  b.Chord(0.3f, 1.1f, {Midi(79), Midi(84), Midi(88), Midi(91)}, 0.6f, Wave::Triangle, {0.01f, 0.4f, 0.25f, 0.4f});
  Bell(b, 0.3f, Midi(96), 0.2f, 0.2f);
  return b;
}

Buffer Tick() {
  Buffer b(0.06f);
  b.Add(Tone(0, 0.05f, 1800, 0.5f, Wave::Sine, Pluck(0.01f, 0.0005f), 1500));
  return b;
}

Buffer SoftChime() {
  Buffer b(0.7f);
  Bell(b, 0, Midi(79), 0.4f, 0.15f);
  return b;
}

// ---- block game ------------------------------------------------------------

// A soft bubble pop; the big one is lower, fuller and sparkles after.
Buffer BlockPop(bool big) {
  Buffer b(big ? 0.45f : 0.2f);
  // The glides are ratios of this one pitch, so both sizes keep the same shape. The small pop
  // sweeps from 520 to 1352 Hz, the big one from 320 to 832 with a second voice from 480 to 1120.
  const float f = big ? 320.0f : 520.0f;
  b.Add(Tone(0, 0.14f, f, 0.6f, Wave::Sine, Pluck(0.045f, 0.002f), f * 2.6f));
  b.Add(Noise(0, 0.03f, 0.2f, Pluck(0.006f, 0.0005f), 3500));
  if (big) {
    b.Add(Tone(0.02f, 0.16f, f * 1.5f, 0.35f, Wave::Sine, Pluck(0.05f, 0.002f), f * 3.5f));
    BellRun(b, {88, 91, 96}, 0.05f, 0.18f, 0.07f);
  }
  return b;
}

Buffer TapMiss() {
  Buffer b(0.14f);
  b.Add(Filtered(Tone(0, 0.1f, 190, 0.5f, Wave::Triangle, Pluck(0.03f, 0.001f), 150), 900));
  return b;
}

Buffer BlockBomb() {
  Buffer b(0.9f);
  b.Add(Tone(0, 0.6f, 120, 0.8f, Wave::Sine, Pluck(0.16f, 0.001f), 38));
  b.Add(Noise(0, 0.7f, 0.7f, Pluck(0.18f, 0.001f), 1100));
  b.Add(Noise(0, 0.08f, 0.35f, Pluck(0.02f, 0.0005f), 0));
  return b;
}

Buffer CoverCrack() {
  Buffer b(0.3f);
  b.Add(Noise(0, 0.12f, 0.5f, Pluck(0.025f, 0.0005f), 5000));
  b.Add(Tone(0.01f, 0.15f, 1700, 0.2f, Wave::Sine, Pluck(0.03f, 0.001f), 1100));
  b.Add(Tone(0.04f, 0.12f, 2500, 0.12f, Wave::Sine, Pluck(0.02f, 0.001f)));
  return b;
}

Buffer MaterialTaken() {
  Buffer b(0.6f);
  b.Add(Tone(0, 0.12f, 400, 0.4f, Wave::Triangle, Pluck(0.05f), 900));
  Bell(b, 0.08f, Midi(86), 0.35f, 0.1f);
  Bell(b, 0.16f, Midi(93), 0.3f, 0.12f);
  return b;
}

Buffer Whisk() {
  Buffer b(1.0f);
  // Strokes alternate like a hand going to and fro: even ones use a 2200 Hz cutoff and a tone
  // rising from 500 to 700 Hz, odd ones 3600 Hz and the reverse glide. Each noise lasts 0.16
  // against a step of 0.14, so the strokes overlap slightly.
  for (int i = 0; i < 6; ++i) {
    b.Add(Noise(i * 0.14f, 0.16f, 0.4f, {0.05f, 0.06f, 0, 0.05f}, 2200 + (i % 2) * 1400));
    b.Add(Tone(i * 0.14f, 0.14f, i % 2 ? 700.0f : 500.0f, 0.12f, Wave::Sine, {0.04f, 0.05f, 0, 0.04f},
               i % 2 ? 500.0f : 700.0f));
  }
  return b;
}

Buffer ColorPotSplash() {
  Buffer b(0.8f);
  b.Add(Wavering(Tone(0, 0.5f, 260, 0.45f, Wave::Sine, {0.01f, 0.2f, 0, 0.1f}, 90), 0.6f, 18));
  b.Add(Noise(0.02f, 0.5f, 0.45f, Pluck(0.14f, 0.005f), 1600));
  Bell(b, 0.25f, Midi(84), 0.2f, 0.1f);
  return b;
}

Buffer MovesAdded() {
  Buffer b(0.8f);
  Run(b, {72, 76, 79, 84, 88}, 0.08f, 0.1f, 0.35f, Wave::Triangle, Pluck(0.06f), 0);
  Bell(b, 0.4f, Midi(96), 0.25f, 0.12f);
  return b;
}

// Fizz rising in the bottle, then a bright ring.
Buffer ChampagneReady() {
  Buffer b(1.1f);
  for (int i = 0; i < 14; ++i) {
    // The random shift is smaller than the 0.045 step, so the bubbles stay in order. Time and
    // pitch are drawn in separate statements to fix the order of the draws. The pitch band climbs
    // 80 Hz a bubble, ending 1040 Hz higher, and the last bubble starts before the bell at 0.62.
    const float t = i * 0.045f + engine::Random::Range(0.0f, 0.02f);
    b.Add(Tone(t, 0.05f, engine::Random::Range(1800.0f, 3600.0f) + i * 80, 0.14f, Wave::Sine, Pluck(0.012f, 0.001f)));
  }
  b.Add(Noise(0, 0.65f, 0.18f, {0.3f, 0.2f, 0, 0.1f}, 6000));
  Bell(b, 0.62f, Midi(91), 0.35f, 0.14f);
  Bell(b, 0.7f, Midi(98), 0.25f, 0.14f);
  return b;
}

// The cork pops, the spray runs down the column.
Buffer ChampagneShot() {
  Buffer b(1.0f);
  b.Add(Tone(0, 0.08f, 900, 0.7f, Wave::Sine, Pluck(0.02f, 0.0005f), 260));
  b.Add(Noise(0, 0.03f, 0.5f, Pluck(0.008f, 0.0005f), 0));
  b.Add(Noise(0.05f, 0.85f, 0.5f, {0.05f, 0.3f, 0.1f, 0.2f}, 5000));
  return b;
}

// Ignition, then the climb.
Buffer RocketLaunch() {
  Buffer b(1.1f);
  b.Add(Noise(0, 1.0f, 0.55f, {0.08f, 0.5f, 0.2f, 0.2f}, 1500));
  b.Add(Filtered(Tone(0, 0.95f, 110, 0.4f, Wave::Saw, {0.05f, 0.4f, 0.3f, 0.2f}, 700), 1800));
  b.Add(Tone(0.1f, 0.85f, 600, 0.15f, Wave::Sine, {0.1f, 0.4f, 0.2f, 0.2f}, 2600));
  return b;
}

Buffer StarLamp() {
  Buffer b(0.6f);
  Bell(b, 0, Midi(91), 0.4f, 0.12f);
  Bell(b, 0.06f, Midi(98), 0.3f, 0.12f);
  return b;
}

// Run and BellRun both begin at 0, so the high bells sound along with the arpeggio. The chord
// comes in at 0.45, while the arpeggio's last note, from 0.3 to 0.55, is still sounding.
Buffer BlockClear() {
  Buffer b(2.0f);
  Run(b, {67, 72, 76, 79}, 0.1f, 0.25f, 0.35f, Wave::Triangle, Pluck(0.1f), 0);
  b.Chord(0.45f, 1.4f, {Midi(72), Midi(76), Midi(79), Midi(84)}, 0.55f, Wave::Sine, {0.01f, 0.5f, 0.25f, 0.5f});
  BellRun(b, {96, 100, 103}, 0.12f, 0.16f, 0.15f);
  return b;
}

Buffer BlockFail() {
  Buffer b(1.4f);
  Run(b, {64, 62, 59}, 0.22f, 0.25f, 0.4f, Wave::Triangle, {0.01f, 1, 1, 0.05f}, 0);
  // Starts at 0.66, one step after the third note (3 * 0.22), so the sagging last note continues
  // the run. The buffer leaves 0.04 seconds after its end.
  b.Add(Wavering(Tone(0.66f, 0.7f, Midi(55), 0.4f, Wave::Triangle, {0.02f, 0.4f, 0.3f, 0.25f}, Midi(53)), 0.3f, 5));
  return b;
}

// ---- music ---------------------------------------------------------------

// Melody tokens, one per eighth note: a note name ("E5", "F#4"), "-" to hold
// the previous note, "." for a rest.
std::vector<float> ParseMelody(const std::string& text) {
  // Holds become -2 and rests -1. Both are negative, so Music can skip them with one test yet
  // still tell a hold from a rest when it measures a note. Tokens split on any whitespace; extra
  // spaces merely group the bars.
  std::vector<float> out;
  std::istringstream in(text);
  std::string tok;
  while (in >> tok) {
    if (tok == "-") {
      out.push_back(-2);
    } else if (tok == ".") {
      out.push_back(-1);
    } else {
      static const int pcs[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
      // A note token must start with a capital A to G, as the letter indexes the table directly,
      // and must end in a single octave digit. Sharps are understood, flats are not.
      int pc = pcs[tok[0] - 'A'];
      size_t i = 1;
      if (tok[i] == '#') {
        ++pc;
        ++i;
      }
      // Octaves start at C and octave 4 begins at 60, hence the + 1. "E5" gives 12 * 6 + 4 = 76,
      // "F#4" gives 12 * 5 + 6 = 66, and "A4" gives 69, in agreement with Midi.
      out.push_back(static_cast<float>(12 * (tok[i] - '0' + 1) + pc));
    }
  }
  return out;
}

// The chord list sets the length of the piece. The melody should hold eight tokens per chord,
// since Music reads it as eighth notes in bars of four beats.
struct Song {
  float bpm;
  std::vector<std::vector<float>> chords;  // one per bar, MIDI notes, root first
  std::string melody;
  Wave lead;
  float leadDecay;
  bool busy;  // the stage song drives harder than the lobby one
};

// Lays chords, bass and drums bar by bar, then the melody over the whole length. The buffer is
// made as a loop of exactly the bars' length, so tails passing the end carry into the start.
Buffer Music(const Song& s) {
  const float beat = 60.0f / s.bpm;
  const float bar = beat * 4;
  const int bars = static_cast<int>(s.chords.size());
  Buffer b(bar * static_cast<float>(bars), true);
  for (int i = 0; i < bars; ++i) {
    const float t = bar * static_cast<float>(i);
    std::vector<float> f;
    for (float n : s.chords[static_cast<size_t>(i)]) f.push_back(Midi(n));
    b.Chord(t, bar, f, 0.32f, Wave::Triangle, Pad(0.06f, 0.45f));
    // The bass is an octave below the first note of the chord, which is why the root has to come
    // first and no chord may be empty. For {60, 64, 67} it plays 48.
    const float root = s.chords[static_cast<size_t>(i)][0] - 12;
    // A busy song plays eight eighths a bar, alternating the root with the fifth above it (+ 7
    // semitones); a calm one plays four beats on the root. Either way the steps fill the bar.
    for (int q = 0; q < (s.busy ? 8 : 4); ++q) {
      const float step = s.busy ? beat / 2 : beat;
      const float note = (s.busy && q % 2 == 1) ? root + 7 : root;
      b.Add(Tone(t + q * step, step * 0.9f, Midi(note), 0.32f, Wave::Triangle, Pluck(step * 0.6f)));
    }
    // The hat falls between the beats in both styles. A busy song has a kick on every beat and a
    // snare on the second and fourth; a calm one has kicks on the first and third and no snare.
    for (int q = 0; q < 4; ++q) {
      const float bt = t + q * beat;
      if (s.busy || q % 2 == 0) Kick(b, bt, 0.5f);
      if (s.busy && q % 2 == 1) Snare(b, bt, 0.22f);
      Hat(b, bt + beat / 2, s.busy ? 0.12f : 0.08f);
    }
  }
  const std::vector<float> mel = ParseMelody(s.melody);
  const float eighth = beat / 2;
  for (size_t i = 0; i < mel.size(); ++i) {
    if (mel[i] < 0) continue;
    // Counts the holds that follow the note, so "G5 - - ." gives a length of 3 eighths. The holds
    // are then skipped by the test above. A rest ends the count, and a hold after a rest stays
    // silent.
    size_t len = 1;
    while (i + len < mel.size() && mel[i + len] == -2) ++len;
    // Each note stops 5 percent short, so repeated pitches are heard as separate notes.
    Note n = Tone(static_cast<float>(i) * eighth, static_cast<float>(len) * eighth * 0.95f, Midi(mel[i]), 0.3f,
                  s.lead, {0.005f, s.leadDecay, 0.35f, 0.05f});
    // Square, saw and noise leads are dulled to sit with the backing; sine and triangle pass
    // unfiltered.
    if (s.lead != Wave::Sine && s.lead != Wave::Triangle) n.lowpass = 2600;
    b.Add(n);
  }
  return b;
}

// The 64 melody tokens match the eight bars. The space before the closing quote of the first
// melody literal matters: adjacent literals are joined, and "D5E5" would be read as one D5, which
// drops a token and pulls the rest an eighth early.
Buffer LobbyMusic() {
  // 105 bpm keeps a beat at a whole number of samples, so the loop is exact.
  return Music({105,
                {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                 {60, 64, 67}, {57, 60, 64}, {50, 53, 57}, {55, 59, 62}},
                "E5 . G5 E5 C6 - G5 .   A5 - G5 E5 C5 - D5 .   F5 . A5 F5 C6 - A5 G5   G5 - - . D5 E5 F5 D5 "
                "E5 . G5 E5 C6 - E6 .   D6 - C6 A5 G5 - E5 .   F5 - A5 - D6 - C6 A5   G5 - B5 - D6 - - .",
                Wave::Triangle, 0.25f, false});
}

// At 126 bpm a beat is 22050 * 60 / 126 = 10500 samples, again a whole number, and an eighth is
// 5250. A new tempo needs the same check to keep the loop exact. Here too the first melody literal
// must end in a space.
Buffer StageMusic() {
  return Music({126,
                {{53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64},
                 {53, 57, 60}, {55, 59, 62}, {60, 64, 67}, {60, 64, 67}},
                "A5 . C6 A5 F5 . A5 C6   B5 . D6 B5 G5 . B5 D6   E6 - D6 B5 G5 - E5 G5   A5 - C6 - E6 - C6 . "
                "F6 . E6 C6 A5 . C6 .    D6 . B5 G5 D6 - B5 .    C6 E6 G6 E6 C6 . G5 .   E5 G5 C6 . G5 . E5 .",
                Wave::Square, 0.15f, true});
}

// The id becomes the file name, and peak is the level the finished sound is scaled to.
// std::function lets plain functions stand beside lambdas that fill in an argument.
struct Recipe {
  std::string id;
  std::function<Buffer()> make;
  float peak;
};

// Order matters, because main derives each seed from the position in this list. Putting an entry
// in the middle shifts the seeds of all that follow and can change the sounds that draw random
// numbers, such as IceBreak at index 25. New sounds belong at the end.
std::vector<Recipe> Recipes() {
  std::vector<Recipe> r = {
      {"EFFECT_COMMON_0001", Click, 0.8f},
      {"EFFECT_COMMON_0003", PopupWhoosh, 0.7f},
      {"EFFECT_COMMON_0005", Coin, 0.75f},
      {"EFFECT_COMMON_0006", Jewel, 0.8f},
      {"EFFECT_INGAME_0001", StartSlide, 0.8f},
      {"EFFECT_INGAME_0002", Hammer, 0.9f},
      {"EFFECT_INGAME_0003", Wand, 0.8f},
      {"EFFECT_INGAME_0004", Pop, 0.8f},
      {"EFFECT_INGAME_0008", MagicCreated, 0.8f},
      {"EFFECT_INGAME_0010", MagicFire, 0.8f},
      {"EFFECT_INGAME_0011", Star, 0.85f},
      {"EFFECT_INGAME_0012", NotAllowed, 0.7f},
      {"EFFECT_INGAME_0013", WinJingle, 0.85f},
      {"EFFECT_INGAME_0014", CandyThrow, 0.75f},
      {"EFFECT_INGAME_0015", Bloop, 0.8f},
      {"EFFECT_INGAME_0019", [] { return Blips(1); }, 0.75f},
      {"EFFECT_INGAME_0023", [] { return Blips(5); }, 0.75f},
      {"EFFECT_INGAME_0025", BuyItem, 0.8f},
      {"EFFECT_INGAME_0028", Fail, 0.8f},
      {"EFFECT_INGAME_0031", Undo, 0.7f},
      {"EFFECT_INGAME_0032", Shuriken, 0.75f},
      {"EFFECT_INGAME_0040", Ghost, 0.7f},
      {"EFFECT_INGAME_BLOCKSELECT", BlockSelect, 0.75f},
      {"EFFECT_INGAME_BLOCKBOOM", BlockBoom, 0.85f},
      {"EFFECT_INGAME_BLOCKCHANGE", BlockChange, 0.75f},
      {"wx_ice_break", IceBreak, 0.8f},
      {"wx_snowman_magic", [] { return SnowMagic(false); }, 0.8f},
      {"wx_snowman_magic2", [] { return SnowMagic(true); }, 0.8f},
      {"wx_snowman_punch1", Punch, 0.9f},
      {"EFFECT_LOBBY_0003", Unlock, 0.8f},
      {"EFFECT_LOBBY_0004", Heart, 0.8f},
      {"EFFECT_LOBBY_0005", Stars, 0.85f},
      {"EFFECT_LOBBY_0008", KeyWing, 0.75f},
      {"EFFECT_LOBBY_0009", LevelOpen, 0.85f},
      {"EFFECT_POPUP_0001", WheelStart, 0.75f},
      {"EFFECT_POPUP_0002", Prize, 0.85f},
      {"EFFECT_POPUP_0003", Tick, 0.7f},
      {"EFFECT_POPUP_0004", SoftChime, 0.75f},
      {"BGM_LOBBY_0001", LobbyMusic, 0.7f},
      {"BGM_INGAME_0001", StageMusic, 0.7f},
  };
  // n is captured by value because the lambdas run later in main, after the loop variable is gone.
  // These fifteen take positions 40 to 54, so the block sounds start at 55.
  for (int n = 1; n <= 15; ++n) r.push_back({"EFFECT_INGAME_0005_" + std::to_string(n), [n] { return LineTone(n); }, 0.75f});
  // The block game's own, after the rest so their seeds leave the others alone.
  const std::vector<Recipe> block = {
      {"ZR_EFFECT_POP", [] { return BlockPop(false); }, 0.75f},
      {"ZR_EFFECT_POP_BIG", [] { return BlockPop(true); }, 0.8f},
      {"ZR_EFFECT_TAP_MISS", TapMiss, 0.6f},
      {"ZR_EFFECT_BOMB", BlockBomb, 0.9f},
      {"ZR_EFFECT_COVER", CoverCrack, 0.7f},
      {"ZR_EFFECT_MATERIAL", MaterialTaken, 0.8f},
      {"ZR_EFFECT_WHISK", Whisk, 0.75f},
      {"ZR_EFFECT_COLORPOT", ColorPotSplash, 0.8f},
      {"ZR_EFFECT_MOVES", MovesAdded, 0.75f},
      {"ZR_EFFECT_CHAMPAGNE_READY", ChampagneReady, 0.75f},
      {"ZR_EFFECT_CHAMPAGNE_SHOT", ChampagneShot, 0.85f},
      {"ZR_EFFECT_ROCKET", RocketLaunch, 0.85f},
      {"ZR_EFFECT_STAR", StarLamp, 0.8f},
      {"ZR_EFFECT_CLEAR", BlockClear, 0.85f},
      {"ZR_EFFECT_FAIL", BlockFail, 0.8f},
  };
  r.insert(r.end(), block.begin(), block.end());
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  // The check runs when --check is the sole argument. With a folder added, argc is 3 and the usage
  // text is printed with exit code 2; asking for help gives 0.
  const bool check = argc == 2 && std::string(argv[1]) == "--check";
  if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
    std::puts("usage: tool_soundgen [output folder]   (default: the assets folder's sounds/)\n"
              "       tool_soundgen --check           every committed sound matches its recipe");
    return argc > 2 ? 2 : 0;
  }
  const std::filesystem::path out =
      argc == 2 && !check ? std::filesystem::path(argv[1]) : engine::Paths::AssetsDir() / "sounds";
  std::error_code ec;
  // The error code overload does not throw on a bad folder; the trouble then shows up as files
  // that WriteWav cannot write. A check creates nothing.
  if (!check) std::filesystem::create_directories(out, ec);
  std::uintmax_t total = 0;
  int failures = 0;
  int index = 0;
  for (const Recipe& r : Recipes()) {
    // Each sound has its own seed so editing one recipe leaves the others' bytes alone.
    engine::Random::Seed(1000 + static_cast<std::uint64_t>(index++));
    Buffer b = r.make();
    // Rescales the whole mix, so the volumes inside a recipe set the balance between its layers,
    // while the recipe's peak sets the final level.
    b.Normalise(r.peak);
    const auto file = out / (r.id + ".wav");
    if (check) {
      // A committed file that differs means a recipe or the shared synthesis
      // (the generator's mapping, a helper) changed without regenerating.
      const std::string want = WavBytes(b.Samples());
      const auto have = engine::Files::Read(file, want.size() + 1);
      // The size test has to precede std::equal, which takes no end for the second range and would
      // otherwise read past want. The cast is needed because plain char may be signed: a byte of
      // 0x80 could compare as -128 against 128.
      if (!have || have->size() != want.size() || !std::equal(have->begin(), have->end(), want.begin(),
                                                               [](std::uint8_t a, char c) { return a == static_cast<std::uint8_t>(c); })) {
        std::fprintf(stderr, "%s differs from its recipe: run tool_soundgen\n", file.filename().string().c_str());
        ++failures;
      }
      continue;
    }
    // A failed write is counted and the loop goes on, so one run names every file that could not
    // be written.
    if (!WriteWav(file, b.Samples())) {
      std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
      ++failures;
      continue;
    }
    total += std::filesystem::file_size(file, ec);
    std::printf("%-28s %6.2f s  peak %.2f\n", r.id.c_str(), b.Seconds(), b.Peak());
  }
  // index now equals the number of recipes. A single difference gives exit code 1, so a build
  // script can rely on the result.
  if (check) {
    std::printf("%d sounds checked, %d differ\n", index, failures);
    return failures == 0 ? 0 : 1;
  }
  std::printf("%d sounds, %.2f MB\n", index - failures, static_cast<double>(total) / (1024.0 * 1024.0));
  return failures == 0 ? 0 : 1;
}
