#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/bot/LotGrid.h"
#include "game/bot/WalkForecast.h"
#include "solver/Cell.h"

class Woman;

// The pedestrian of the running level, read for the forecast: her waypoints as cells and
// where she is in her walk now.
class WalkReader {
 public:
  WalkReader(Woman& woman, const LotGrid& grid);

  // The cell of each waypoint, in her walking order.
  const std::vector<solver::Cell>& PathCells() const { return cells_; }
  // Her walk as her component shows it now; no waypoints once she is gone.
  WalkForecast::Walker Now() const;
  // True when, for `seconds` from now, she can stand on none of `cells`.
  bool StaysOff(const std::vector<solver::Cell>& cells, float seconds) const;

 private:
  engine::Ref<Woman> woman_;
  LotGrid grid_;
  std::vector<solver::Cell> cells_;
};
