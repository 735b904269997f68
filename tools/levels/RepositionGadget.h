#pragma once

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "levels/LotSketch.h"
#include "solver/Cell.h"

namespace levels {

// A knot of four cars that cannot be undone by driving cars out alone. Car X stands in the
// way of car Y, whose far end is fenced; X's own ways out are a fence on one side and, on the
// other, a car S that waits for Q, which waits for Y. X has to be moved aside first, without
// leaving, and leave later: one flick more than the cars, whatever else stands around the
// knot (other cars only add to who waits for whom). Dropped into a lot in any of the eight
// turns and mirror images, it makes lots that need a car moved out of the way.
class RepositionGadget {
 public:
  // Draws one knot at a random place and orientation where it fits; false if none was found.
  static bool Embed(LotSketch& sketch, engine::Random& random);

 private:
  static std::vector<std::string> Drawing(int variant);
  static solver::Cell Turn(solver::Cell cell, int orientation, int width, int height);
  static bool TryEmbed(LotSketch& sketch, const std::vector<std::string>& drawing, int orientation,
                       solver::Cell offset);
};

}  // namespace levels
