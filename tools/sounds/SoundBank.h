#pragma once

#include <string>
#include <vector>

#include "Wave.h"

// The game's fourteen effects, in the order of the sound types, each named after the clip it
// fills ("carOver" for the car-over clip) and built by its own recipe.
class SoundBank {
 public:
  struct Effect {
    std::string name;
    Wave (*build)();
  };

  static const std::vector<Effect>& All();
};
