/*
 * Turns each effect name into a finished Wave through a recipe function that takes no arguments.
 * Most recipes fill in voices and hisses, let Synth render them, mix the parts at fixed offsets
 * into one buffer and pass it to Finish for level and fades. Woman computes its samples directly,
 * and Sea sets its own level because end fades would break its loop. Recipes share no mutable
 * state and their noise seeds are constants, so they can run in any order or alone with the same
 * result.
 */
#include "SoundBank.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Noise.h"
#include "Synth.h"

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kPeak = 0.7f;  // about -3 dBFS: loud enough, with room for the mixer
// Held tones (the horn, the trombone) would sound far louder than clicks and chimes at the
// same peak, so their average level is capped as well.
constexpr float kLoudestRms = 0.18f;

// Semitones above A4 of the notes the jingles use.
constexpr int kE4 = -5, kF4 = -4, kFSharp4 = -3, kG4 = -2;
constexpr int kC5 = 3, kE5 = 7, kG5 = 10, kB5 = 14, kC6 = 15, kE6 = 19, kG6 = 22;

float Hz(int note) {
  return Synth::NoteHz(note);
}

// The order matters: the peak is set first, so the RMS test compares sounds at equal peak, and the
// fades come last. A held tone with RMS 0.36 at peak 0.7 is halved and ends with peak 0.35.
Wave Finish(Wave wave, float fadeOut = 0.03f) {
  wave.Normalise(kPeak);
  if (wave.Rms() > kLoudestRms) wave.Scale(kLoudestRms / wave.Rms());
  // 4 ms: still a crisp attack, and the encoder's smear before a sudden onset stays quiet.
  wave.FadeEnds(0.004f, fadeOut);
  return wave;
}

// A swept band of noise: air moving past.
Wave Whoosh(float seconds, float fromHz, float toHz, std::uint32_t seed) {
  Synth::Hiss hiss;
  hiss.seconds = seconds;
  hiss.seed = seed;
  hiss.resonance = 1.6f;
  // The sweep covers equal musical intervals in equal times: from 500 to 2600 Hz it passes about
  // 1140 Hz at half time, not 1550.
  hiss.cutoffHz = [=](float t) { return fromHz * std::pow(toHz / fromHz, t / seconds); };
  hiss.level = [=](float t) { return std::sin(std::numbers::pi_v<float> * t / seconds); };
  return Synth::FilteredNoise(hiss);
}

// A short knock of wood: a falling low tone with a little click of noise on top.
Wave Knock(float hz, std::uint32_t seed) {
  Synth::Voice body;
  body.seconds = 0.12f;
  // The pitch drops from 1.5 times the target within 30 ms, which makes the tone read as a blow
  // rather than a note.
  body.startHz = hz * 1.5f;
  body.endHz = hz;
  body.glideSeconds = 0.03f;
  body.harmonics = {1.0f, 0.3f, 0.1f};
  body.attack = 0.001f;
  body.decay = 0.03f;
  Wave knock = Synth::Tone(body);
  Synth::Hiss click;
  click.seconds = 0.03f;
  click.seed = seed;
  click.resonance = 3.0f;
  click.cutoffHz = [](float) { return 1800.0f; };
  // After 30 ms this has fallen to e^-5, below 1%, so the click's end is inaudible.
  click.level = [](float t) { return std::exp(-t / 0.006f); };
  knock.Mix(Synth::FilteredNoise(click), 0.0f, 0.8f);
  return knock;
}

Wave CarOver() {
  Wave wave(0.65f);
  wave.Mix(Whoosh(0.28f, 500.0f, 2600.0f, 11), 0.0f, 0.5f);
  wave.Mix(Synth::Bell(Hz(kG5), 0.5f, 0.18f), 0.03f, 0.6f);
  // This bell would end at 0.67 s, so Mix drops its last 20 ms and the fade in Finish smooths the
  // cut.
  wave.Mix(Synth::Bell(Hz(kC6), 0.55f, 0.22f), 0.12f, 0.7f);
  return Finish(std::move(wave));
}

Wave BuildHouse() {
  Wave wave(1.0f);
  // Knocks fall at 0.01, 0.17 and 0.33 s, rising from 150 to 174 Hz; each has its own seed so the
  // clicks are not identical copies.
  for (int i = 0; i < 3; ++i) wave.Mix(Knock(150.0f + 12.0f * i, 20 + i), 0.01f + 0.16f * i, 0.9f);
  const int chord[] = {kC6, kE6, kG6};
  for (int i = 0; i < 3; ++i)
    wave.Mix(Synth::Bell(Hz(chord[i]), 0.5f, 0.2f), 0.5f + 0.06f * i, 0.35f);
  return Finish(std::move(wave), 0.05f);
}

Wave OnButtonClick() {
  Synth::Voice pop;
  pop.seconds = 0.11f;
  // The fall in pitch takes 40 ms while the level decays with a 25 ms constant, so most of the
  // audible sound is the glide itself.
  pop.startHz = 1100.0f;
  pop.endHz = 620.0f;
  pop.glideSeconds = 0.04f;
  pop.harmonics = {1.0f, 0.15f};
  pop.attack = 0.002f;
  pop.decay = 0.025f;
  pop.release = 0.02f;
  return Finish(Synth::Tone(pop), 0.02f);
}

Wave CarDrift() {
  const float seconds = 0.7f;
  Synth::Hiss tyres;
  tyres.seconds = seconds;
  tyres.seed = 31;
  tyres.resonance = 2.2f;
  // The cutoff rises from 900 to 2200 Hz at 0.25 s and is back at 900 by 0.5 s. The min holds it
  // there: without it the sine would turn negative and the cutoff would fall below zero before 0.7
  // s.
  tyres.cutoffHz = [](float t) {
    return 900.0f + 1300.0f * std::sin(std::numbers::pi_v<float> * std::min(t / 0.5f, 1.0f));
  };
  tyres.level = [=](float t) { return std::min(t / 0.06f, 1.0f) * std::exp(-t / 0.35f); };
  Wave wave = Synth::FilteredNoise(tyres);
  Synth::Voice squeal;
  squeal.seconds = 0.45f;
  squeal.startHz = 1250.0f;
  squeal.endHz = 1050.0f;
  squeal.glideSeconds = 0.45f;
  squeal.attack = 0.05f;
  squeal.decay = 0.15f;
  squeal.release = 0.1f;
  squeal.vibratoHz = 9.0f;
  squeal.vibratoDepth = 0.01f;
  // The tonal squeal is mixed far below the noise, as a tint and not a separate whistle.
  wave.Mix(Synth::Tone(squeal), 0.04f, 0.06f);
  return Finish(std::move(wave), 0.08f);
}

Wave CarEnginel() {
  const float seconds = 1.3f;
  Synth::Voice engine;
  engine.seconds = seconds;
  engine.startHz = 48.0f;
  engine.endHz = 105.0f;
  engine.glideSeconds = 0.9f;
  engine.harmonics = {1.0f, 0.8f, 0.6f, 0.5f, 0.35f, 0.25f, 0.18f, 0.12f, 0.08f, 0.05f};
  engine.attack = 0.08f;
  engine.release = 0.35f;
  engine.vibratoHz = 7.0f;
  engine.vibratoDepth = 0.015f;
  // The phase (18 + 14t)t in the shape below has the slope 18 + 28t, so the pulse quickens from 18
  // Hz to about 54 Hz at 1.3 s, while the gain stays between 0.5 and 1.
  Wave wave = Synth::Tone(engine);
  // The cylinders' firing gives the rumble its pulse.
  wave.Shape([](float t) { return 0.75f + 0.25f * std::sin(kTwoPi * (18.0f + 14.0f * t) * t); });
  // The exhaust is mixed in after Shape, so the pulse modulates the tone and leaves this noise
  // steady.
  Synth::Hiss exhaust;
  exhaust.seconds = seconds;
  exhaust.seed = 41;
  exhaust.mode = Filter::Mode::LowPass;
  exhaust.resonance = 0.8f;
  exhaust.cutoffHz = [](float t) { return 300.0f + 500.0f * t; };
  exhaust.level = [=](float t) { return std::sin(std::numbers::pi_v<float> * t / seconds); };
  wave.Mix(Synth::FilteredNoise(exhaust), 0.0f, 0.6f);
  return Finish(std::move(wave), 0.3f);
}

Wave CarHit() {
  Wave wave(0.4f);
  Synth::Voice thump;
  thump.seconds = 0.35f;
  thump.startHz = 150.0f;
  thump.endHz = 55.0f;
  thump.glideSeconds = 0.12f;
  thump.harmonics = {1.0f, 0.25f};
  thump.attack = 0.002f;
  thump.decay = 0.09f;
  wave.Mix(Synth::Tone(thump), 0.0f, 1.0f);
  Synth::Hiss crunch;
  crunch.seconds = 0.12f;
  crunch.seed = 51;
  crunch.mode = Filter::Mode::LowPass;
  // This line falls to 760 Hz at 0.12 s and would cross zero near 0.18 s, so lengthening the
  // crunch needs a gentler slope.
  crunch.cutoffHz = [](float t) { return 2200.0f - 12000.0f * t; };
  crunch.level = [](float t) { return std::exp(-t / 0.03f); };
  wave.Mix(Synth::FilteredNoise(crunch), 0.0f, 0.7f);
  wave.Mix(Knock(420.0f, 52), 0.005f, 0.45f);
  return Finish(std::move(wave), 0.05f);
}

Wave Confetti() {
  Wave wave(1.3f);
  Synth::Hiss pop;
  pop.seconds = 0.08f;
  pop.seed = 61;
  pop.mode = Filter::Mode::BandPass;
  pop.resonance = 0.9f;
  pop.cutoffHz = [](float t) { return 1500.0f + 20000.0f * t; };
  pop.level = [](float t) { return std::exp(-t / 0.015f); };
  wave.Mix(Synth::FilteredNoise(pop), 0.0f, 1.0f);
  wave.Mix(Knock(200.0f, 62), 0.0f, 0.5f);
  // One generator supplies start, pitch and decay in turn for each bell. Adding, removing or
  // reordering a draw changes every later one, and so the whole glitter.
  Noise glitter(63);
  for (int i = 0; i < 22; ++i) {
    // The power of 1.5 crowds bells towards the start: a draw of 0.5 lands at about 0.39 s instead
    // of 0.525. The latest start is 1.0 s, so each 0.25 s bell fits in the 1.3 s buffer.
    float at = 0.05f + 0.95f * std::pow(glitter.Between(0.0f, 1.0f), 1.5f);
    float hz = glitter.Between(2200.0f, 4800.0f);
    // Later bells are quieter: the gain falls from about 0.24 at 0.05 s to 0.1 at 1.0 s.
    float gain = 0.25f * (1.0f - at * 0.6f);
    wave.Mix(Synth::Bell(hz, 0.25f, glitter.Between(0.04f, 0.1f)), at, gain);
  }
  return Finish(std::move(wave), 0.1f);
}

Wave CarHorn() {
  Wave wave(0.5f);
  // Two blasts of 0.17 s leave a gap of 70 ms between them.
  for (float start : {0.0f, 0.24f}) {
    for (int note : {kC5, kE5}) {
      Synth::Voice horn;
      horn.seconds = 0.17f;
      horn.startHz = Hz(note);
      // The end pitch must be set even without a glide, because PitchAt switches to endHz whenever
      // it differs from startHz, and its default is 440 Hz.
      horn.endHz = Hz(note);
      horn.harmonics = Synth::SoftSquare(9);
      horn.attack = 0.01f;
      horn.release = 0.035f;
      wave.Mix(Synth::Tone(horn), start, 0.5f);
    }
  }
  return Finish(std::move(wave), 0.02f);
}

Wave Win() {
  Wave wave(1.5f);
  const int run[] = {kC5, kE5, kG5, kC6};
  for (int i = 0; i < 4; ++i) wave.Mix(Synth::Mallet(Hz(run[i]), 0.5f, 0.25f), 0.11f * i, 0.55f);
  // The chord enters 0.17 s after the last note of the run, over a mallet an octave below the
  // first note. Its parts last 1 s and so end exactly with the buffer.
  for (int note : {kC6, kE6, kG6}) wave.Mix(Synth::Bell(Hz(note), 1.0f, 0.45f), 0.5f, 0.3f);
  wave.Mix(Synth::Mallet(Hz(kC5 - 12), 1.0f, 0.4f), 0.5f, 0.45f);
  return Finish(std::move(wave), 0.15f);
}

// Surf on a shore: a deep rumble and a bright wash, each swelling twice per loop. Every layer
// repeats exactly over the loop's length, so the end joins the start without a seam.
Wave Sea() {
  constexpr int kLog2Length = 18;  // 262144 samples, just under 6 s
  Wave rumble = Synth::PeriodicNoise(
      kLog2Length,
      [](float hz) {
        // Amplitude 1/sqrt(hz) gives each octave equal power; the second factor halves the
        // amplitude at 500 Hz and falls steeply above it.
        return hz < 30.0f ? 0.0f : 1.0f / std::sqrt(hz) / (1.0f + std::pow(hz / 500.0f, 2.0f));
      },
      71);
  Wave wash = Synth::PeriodicNoise(
      kLog2Length,
      [](float hz) {
        // Distance from 2500 Hz is measured in octaves, so the band is symmetric to the ear: one
        // octave either way gives e^-1.2, about 0.3. PeriodicNoise never passes 0 Hz, which keeps
        // the logarithm finite.
        float centre = std::log2(hz / 2500.0f);
        return hz < 200.0f ? 0.0f : std::exp(-centre * centre * 1.2f) / std::sqrt(hz);
      },
      72);
  const float loop = rumble.Seconds();
  auto swell = [loop](float t, float phase) {
    // The factor 2 must stay a whole number, or the level would jump where the loop restarts.
    // Cubing narrows the crests and lengthens the lulls: halfway up, 0.5 becomes 0.125.
    float cycle = 0.5f - 0.5f * std::cos(kTwoPi * (2.0f * t / loop + phase));
    return cycle * cycle * cycle;
  };
  rumble.Shape([&](float t) { return 0.25f + 0.75f * swell(t, 0.0f); });
  // The negative phase makes the wash crest about 0.24 s after the rumble.
  wash.Shape([&](float t) { return 0.06f + 0.94f * swell(t, -0.08f); });
  Wave sea(loop);
  sea.Mix(rumble, 0.0f, 0.8f);
  sea.Mix(wash, 0.0f, 0.45f);
  // Levelled here instead of in Finish, whose fades would leave a dip at the loop's seam.
  sea.Normalise(0.5f);
  return sea;
}

Wave LevelUp() {
  Wave wave(1.0f);
  Synth::Voice sweep;
  sweep.seconds = 0.5f;
  sweep.startHz = 300.0f;
  sweep.endHz = 1200.0f;
  sweep.glideSeconds = 0.45f;
  sweep.harmonics = {1.0f, 0.3f, 0.1f};
  sweep.attack = 0.02f;
  sweep.release = 0.2f;
  wave.Mix(Synth::Tone(sweep), 0.0f, 0.25f);
  // Notes start 70 ms apart but last 300 ms, so they overlap into a chord under the final bell.
  const int run[] = {kC5, kE5, kG5, kC6, kE6};
  for (int i = 0; i < 5; ++i) {
    Synth::Voice note;
    note.seconds = 0.3f;
    note.startHz = Hz(run[i]);
    note.endHz = note.startHz;
    note.harmonics = Synth::SoftSquare(7);
    note.attack = 0.005f;
    note.decay = 0.12f;
    note.release = 0.05f;
    wave.Mix(Synth::Tone(note), 0.07f * i, 0.4f);
  }
  wave.Mix(Synth::Bell(Hz(kG6), 0.6f, 0.25f), 0.38f, 0.3f);
  return Finish(std::move(wave), 0.1f);
}

// A surprised "oh!": a voice source shaped by the mouth's resonances gliding from "o" to "ah".
Wave Woman() {
  const float seconds = 0.55f;
  Synth::Voice pitch;
  pitch.seconds = seconds;
  Wave wave(seconds);
  struct Formant {
    float fromHz, toHz, width, gain;
  };
  const Formant formants[] = {
      {500, 820, 170, 1.0f}, {900, 1250, 200, 0.6f}, {2700, 2800, 260, 0.18f}};
  // Phase is accumulated in cycles, since the pitch changes at each sample and sin(f0 * t) would
  // bend it wrongly.
  double phase = 0.0;
  for (size_t i = 0; i < wave.Size(); ++i) {
    float t = static_cast<float>(i) / Wave::kRate;
    float x = t / seconds;
    // Up in surprise, then falling away.
    float f0 =
        (x < 0.25f ? 300.0f + 140.0f * (x / 0.25f) : 440.0f - 190.0f * ((x - 0.25f) / 0.75f)) *
        (1.0f + 0.012f * std::sin(kTwoPi * 5.5f * t));
    // The vowel starts to open at 10% of the length and is fully open at 45%.
    float open = std::clamp((x - 0.1f) / 0.35f, 0.0f, 1.0f);
    float sample = 0.0f;
    // Harmonics are summed up to 5 kHz, so their number follows the pitch: 11 at 440 Hz, 16 at 300
    // Hz.
    for (int h = 1; f0 * h < 5000.0f; ++h) {
      float hz = f0 * h;
      float shape = 0.0f;
      for (const Formant& f : formants) {
        float centre = f.fromHz + (f.toHz - f.fromHz) * open;
        // Scaled by half the width, so a harmonic that far from the centre gets half the formant's
        // gain.
        float offset = (hz - centre) / (f.width * 0.5f);
        shape += f.gain / (1.0f + offset * offset);
      }
      sample += shape / h * static_cast<float>(std::sin(kTwoPi * h * phase));
    }
    // A 30 ms linear attack, a hold until 0.12 s, then an exponential fall.
    float level = std::min(t / 0.03f, 1.0f) * std::exp(-std::max(t - 0.12f, 0.0f) / 0.2f);
    wave[i] = sample * level;
    phase += f0 / Wave::kRate;
    // Dropping whole cycles is inaudible because h is an integer, and it keeps the phase small and
    // precise.
    phase -= std::floor(phase);
  }
  return Finish(std::move(wave), 0.08f);
}

// The sad trombone: four falling notes, the last one long and wobbling.
Wave Fail() {
  Wave wave(1.3f);
  const int notes[] = {kG4, kFSharp4, kF4, kE4};
  for (int i = 0; i < 4; ++i) {
    bool last = i == 3;
    Synth::Voice note;
    note.seconds = last ? 0.62f : 0.24f;
    // Each note starts 2% sharp and slides down; the last sinks on to 3% flat over 0.6 s.
    note.startHz = Hz(notes[i]) * 1.02f;
    note.endHz = Hz(notes[i]) * (last ? 0.97f : 1.0f);
    note.glideSeconds = last ? 0.6f : 0.05f;
    note.harmonics = Synth::Brass(12);
    note.attack = 0.04f;
    note.release = last ? 0.25f : 0.06f;
    note.vibratoHz = last ? 6.0f : 0.0f;
    note.vibratoDepth = last ? 0.02f : 0.0f;
    // The last note would end at 1.37 s, so Mix cuts 70 ms from its release, and the 0.1 s fade in
    // Finish closes it.
    wave.Mix(Synth::Tone(note), 0.25f * i, 0.6f);
  }
  return Finish(std::move(wave), 0.1f);
}

Wave CollectCoin() {
  Wave wave(0.45f);
  Synth::Voice first;
  first.seconds = 0.08f;
  first.startHz = Hz(kB5);
  first.endHz = first.startHz;
  first.harmonics = Synth::SoftSquare(7);
  first.attack = 0.003f;
  first.release = 0.01f;
  wave.Mix(Synth::Tone(first), 0.0f, 0.5f);
  // The copy keeps the harmonics and attack of the first note, so both have the same timbre.
  Synth::Voice second = first;
  second.seconds = 0.37f;
  second.startHz = Hz(kE6);
  second.endHz = second.startHz;
  second.decay = 0.12f;
  second.release = 0.05f;
  // Starting 5 ms before the first note ends overlaps its release and avoids a gap.
  wave.Mix(Synth::Tone(second), 0.075f, 0.5f);
  wave.Mix(Synth::Bell(Hz(kE6) * 2.0f, 0.3f, 0.08f), 0.075f, 0.12f);
  return Finish(std::move(wave), 0.04f);
}

}  // namespace

// The table is built on the first call and lives until the program exits. Its order matters beyond
// lookup: main derives each stream's serial number from the index, so inserting or moving an entry
// changes the bytes of the files whose index shifts.
const std::vector<SoundBank::Effect>& SoundBank::All() {
  static const std::vector<Effect> effects = {
      {"carOver", CarOver},   {"buildHouse", BuildHouse},   {"onButtonClick", OnButtonClick},
      {"carDrift", CarDrift}, {"carEnginel", CarEnginel},   {"carHit", CarHit},
      {"confetti", Confetti}, {"carHorn", CarHorn},         {"win", Win},
      {"sea", Sea},           {"levelUp", LevelUp},         {"woman", Woman},
      {"fail", Fail},         {"collectCoin", CollectCoin},
  };
  return effects;
}
