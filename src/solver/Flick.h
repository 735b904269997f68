#pragma once

#include "solver/Axis.h"

namespace solver {

// One player action: flick car number `car` (its colour index) along its axis.
struct Flick {
  int car = 0;
  Direction direction = Direction::Positive;

  friend bool operator==(const Flick&, const Flick&) = default;
};

}  // namespace solver
