/*
 * Renders tones, struck bars and noise sample by sample into new Waves. Tone combines a pitch
 * curve, an envelope and a sum of harmonics; Bell and Mallet hand tables of ratios, levels and
 * decays to Partials; FilteredNoise runs a seeded Noise through a Filter; PeriodicNoise builds a
 * spectrum and transforms it back to time. Calls keep no state between them, so equal arguments
 * give equal waves.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "Noise.h"

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kHighestPartialHz = 16000.0f;

float RaisedCosine(float x) {
  return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::clamp(x, 0.0f, 1.0f));
}

// Harmonics fade out as they near the top of the band instead of switching off with a click.
float BandLimit(float hz) {
  // Full level up to 14 kHz, half at 15 kHz, silent from 16 kHz, well under the Nyquist limit of
  // 22.05 kHz.
  return std::clamp((kHighestPartialHz - hz) / 2000.0f, 0.0f, 1.0f);
}

float Envelope(const Synth::Voice& voice, float t) {
  float level = voice.attack > 0.0f ? RaisedCosine(t / voice.attack) : 1.0f;
  // Decay starts once the attack is over, and release multiplies whatever level is left, so the
  // two can overlap without a jump.
  if (voice.decay > 0.0f && t > voice.attack) level *= std::exp(-(t - voice.attack) / voice.decay);
  float untilEnd = voice.seconds - t;
  if (voice.release > 0.0f && untilEnd < voice.release)
    level *= RaisedCosine(untilEnd / voice.release);
  return level;
}

float PitchAt(const Synth::Voice& voice, float t) {
  float hz = voice.startHz;
  if (voice.glideSeconds > 0.0f) {
    float x = std::clamp(t / voice.glideSeconds, 0.0f, 1.0f);
    // The glide is geometric, so both pitches must be above zero: 300 to 1200 Hz passes 600 at the
    // halfway point.
    hz = voice.startHz * std::pow(voice.endHz / voice.startHz, x);
  } else if (voice.endHz != voice.startHz) {
    hz = voice.endHz;
  }
  if (voice.vibratoDepth > 0.0f)
    hz *= 1.0f + voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoHz * t);
  return hz;
}

// Sum of decaying sine partials at fixed frequency ratios.
Wave Partials(float hz, float seconds, const float* ratios, const float* levels,
              const float* decays, int count) {
  Wave wave(seconds);
  for (int p = 0; p < count; ++p) {
    float partialHz = hz * ratios[p];
    float limit = BandLimit(partialHz);
    if (limit <= 0.0f) continue;
    for (size_t i = 0; i < wave.Size(); ++i) {
      float t = static_cast<float>(i) / Wave::kRate;
      wave[i] += limit * levels[p] * std::exp(-t / decays[p]) * std::sin(kTwoPi * partialHz * t);
    }
  }
  // The fade-out is capped at 30% of the length so that short sounds keep their body.
  wave.FadeEnds(0.002f, std::min(0.05f, seconds * 0.3f));
  return wave;
}

// In-place radix-2 transform; the size must be a power of two. It leaves out the usual division by
// n, which PeriodicNoise makes harmless by normalising afterwards.
void InverseFft(std::vector<std::complex<double>>& data) {
  const size_t n = data.size();
  // Reorders the data by reversed index bits, with j tracking the reversal of i. For n = 8, index
  // 1 swaps with 4; the test i < j stops the pair from being swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(data[i], data[j]);
  }
  for (size_t length = 2; length <= n; length <<= 1) {
    double angle = 2.0 * std::numbers::pi / static_cast<double>(length);
    std::complex<double> step(std::cos(angle), std::sin(angle));
    for (size_t start = 0; start < n; start += length) {
      std::complex<double> w(1.0, 0.0);
      for (size_t k = 0; k < length / 2; ++k) {
        std::complex<double> even = data[start + k];
        std::complex<double> odd = data[start + k + length / 2] * w;
        data[start + k] = even + odd;
        data[start + k + length / 2] = even - odd;
        w *= step;
      }
    }
  }
}

}  // namespace

Wave Synth::Tone(const Voice& voice) {
  Wave wave(voice.seconds);
  double phase = 0.0;  // in cycles of the fundamental
  for (size_t i = 0; i < wave.Size(); ++i) {
    float t = static_cast<float>(i) / Wave::kRate;
    float hz = PitchAt(voice, t);
    float sample = 0.0f;
    for (size_t h = 0; h < voice.harmonics.size(); ++h) {
      float harmonicHz = hz * static_cast<float>(h + 1);
      float limit = BandLimit(harmonicHz);
      // Harmonics rise in frequency, so once one is out of band the rest are too.
      if (limit <= 0.0f) break;
      sample += limit * voice.harmonics[h] *
                static_cast<float>(std::sin(kTwoPi * static_cast<double>(h + 1) * phase));
    }
    wave[i] = sample * Envelope(voice, t);
    // Adding up the phase keeps the waveform continuous while the pitch glides or wavers.
    phase += hz / Wave::kRate;
    phase -= std::floor(phase);
  }
  return wave;
}

Wave Synth::Bell(float hz, float seconds, float decay) {
  const float ratios[] = {1.0f, 2.0f, 2.76f, 5.4f, 8.93f};
  const float levels[] = {1.0f, 0.45f, 0.35f, 0.18f, 0.08f};
  const float decays[] = {decay, decay * 0.7f, decay * 0.5f, decay * 0.3f, decay * 0.2f};
  return Partials(hz, seconds, ratios, levels, decays, 5);
}

Wave Synth::Mallet(float hz, float seconds, float decay) {
  const float ratios[] = {1.0f, 3.93f, 9.3f};
  const float levels[] = {1.0f, 0.22f, 0.05f};
  const float decays[] = {decay, decay * 0.3f, decay * 0.12f};
  return Partials(hz, seconds, ratios, levels, decays, 3);
}

Wave Synth::FilteredNoise(const Hiss& hiss) {
  Wave wave(hiss.seconds);
  Noise source(hiss.seed);
  Filter filter(hiss.mode, hiss.resonance);
  for (size_t i = 0; i < wave.Size(); ++i) {
    float t = static_cast<float>(i) / Wave::kRate;
    // The filter runs even where the level is zero, so its state follows the whole noise stream.
    wave[i] = filter.Process(source.Sample(), hiss.cutoffHz(t)) * hiss.level(t);
  }
  return wave;
}

Wave Synth::PeriodicNoise(int log2Length, const std::function<float(float)>& spectrum,
                          std::uint32_t seed) {
  const size_t n = size_t{1} << log2Length;
  std::vector<std::complex<double>> bins(n);
  Noise phases(seed);
  // Bin 0 and bin n/2 stay zero, so the noise has no constant offset and spectrum never sees 0 Hz.
  for (size_t k = 1; k < n / 2; ++k) {
    float hz = static_cast<float>(k) * Wave::kRate / static_cast<float>(n);
    double amplitude = spectrum(hz);
    double phase = kTwoPi * 0.5 * (phases.Sample() + 1.0);
    bins[k] = std::polar(amplitude, phase);
    // Mirrored conjugates make the transformed signal real, so dropping the imaginary part below
    // loses nothing but rounding error.
    bins[n - k] = std::conj(bins[k]);
  }
  InverseFft(bins);
  std::vector<float> samples(n);
  for (size_t i = 0; i < n; ++i) samples[i] = static_cast<float>(bins[i].real());
  Wave wave(std::move(samples));
  wave.Normalise(1.0f);
  return wave;
}

float Synth::NoteHz(int semitonesFromA4) {
  // Twelve semitones double the frequency: 3 gives about 523 Hz, -12 gives 220 Hz.
  return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}

std::vector<float> Synth::SoftSquare(int count) {
  std::vector<float> harmonics(count, 0.0f);
  // Even harmonics stay at zero; the third gets 0.8^2 / 3, about 0.21.
  for (int h = 1; h <= count; h += 2)
    harmonics[h - 1] = std::pow(0.8f, static_cast<float>(h - 1)) / h;
  return harmonics;
}

std::vector<float> Synth::Brass(int count) {
  std::vector<float> harmonics(count);
  for (int h = 1; h <= count; ++h) {
    // The first two harmonics come out nearly equal, about 0.67 and 0.64, and higher ones fade
    // steadily.
    harmonics[h - 1] = std::sqrt(static_cast<float>(h)) * std::exp(-h / 2.5f);
  }
  return harmonics;
}
