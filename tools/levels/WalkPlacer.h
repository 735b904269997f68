#pragma once

#include <optional>
#include <vector>

#include "engine/base/Random.h"
#include "levels/LotSketch.h"
#include "solver/Cell.h"
#include "solver/Flick.h"
#include "solver/Lot.h"

namespace levels {

// Lays the pedestrian's path on a finished lot. Red cells do not change how cars slide, so
// the path goes in last: a random open chain on empty ground that the lot's shortest
// solution can be played around (see solver::WalkSafety).
class WalkPlacer {
 public:
  explicit WalkPlacer(engine::Random& random) : random_(random) {}

  // Marks the path in the sketch and returns it, or nothing if no safe chain was found.
  std::optional<std::vector<solver::Cell>> Place(LotSketch& sketch, const solver::Lot& lot,
                                                 const std::vector<solver::Flick>& solution,
                                                 int cells);

 private:
  std::optional<std::vector<solver::Cell>> RandomChain(const LotSketch& sketch, int cells);
  bool Extends(const LotSketch& sketch, const std::vector<solver::Cell>& chain,
               solver::Cell next) const;

  engine::Random& random_;
};

}  // namespace levels
