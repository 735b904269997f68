#pragma once

// A state-variable filter (trapezoidal form): stays stable while its cutoff sweeps every
// sample, which the whooshes and swells rely on.
class Filter {
 public:
  enum class Mode { LowPass, BandPass, HighPass };

  Filter(Mode mode, float resonance) : mode_(mode), damping_(1.0f / resonance) {}

  float Process(float input, float cutoffHz);

 private:
  Mode mode_;
  float damping_;
  float state1_ = 0.0f;
  float state2_ = 0.0f;
};
