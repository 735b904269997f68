#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Filter.h"
#include "Wave.h"

// The instruments the effects are made of. Tones are additive (a sum of harmonics kept under
// the Nyquist limit), so nothing aliases or buzzes; noises are filtered white noise.
class Synth {
 public:
  struct Voice {
    float seconds = 0.3f;
    float startHz = 440.0f;
    float endHz = 440.0f;  // reached exponentially over glideSeconds
    float glideSeconds = 0.0f;
    std::vector<float> harmonics{1.0f};  // amplitude of harmonic 1, 2, 3, ...
    float attack = 0.005f;
    float decay = 0.0f;  // exponential time constant; 0 holds the level
    float release = 0.02f;
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the pitch
  };

  struct Hiss {
    float seconds = 0.3f;
    std::uint32_t seed = 1;
    Filter::Mode mode = Filter::Mode::BandPass;
    float resonance = 1.0f;
    std::function<float(float)> cutoffHz;  // over time in seconds
    std::function<float(float)> level;     // envelope over time in seconds
  };

  static Wave Tone(const Voice& voice);
  // Struck metal: inharmonic partials that die away faster the higher they are.
  static Wave Bell(float hz, float seconds, float decay);
  // Struck wood: a marimba-like bar, warm and short.
  static Wave Mallet(float hz, float seconds, float decay);
  static Wave FilteredNoise(const Hiss& hiss);
  // Noise exactly periodic over 2^log2Length samples, with the given amplitude per frequency:
  // played as a loop it has no seam at all.
  static Wave PeriodicNoise(int log2Length, const std::function<float(float)>& spectrum,
                            std::uint32_t seed);

  static float NoteHz(int semitonesFromA4);
  static std::vector<float> SoftSquare(int count);  // odd harmonics, gently rolled off
  static std::vector<float> Brass(int count);
};
