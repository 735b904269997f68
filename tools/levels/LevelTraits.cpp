#include "levels/LevelTraits.h"

#include "solver/ExitClosure.h"
#include "solver/FlickRule.h"
#include "solver/Solver.h"

namespace levels {

namespace {

// Cars that can leave with one flick right now, all taken out together.
int TakeOutFreeCars(const solver::Lot& lot, solver::LotState& state) {
  std::vector<int> leaving;
  for (int car = 0; car < lot.CarCount(); ++car) {
    if (state.left[car]) continue;
    for (solver::Direction direction : {solver::Direction::Positive, solver::Direction::Negative}) {
      const auto step = solver::FlickRule::Apply(lot, state, {car, direction});
      if (step && step->outcome.leaves) {
        leaving.push_back(car);
        break;
      }
    }
  }
  for (int car : leaving) state.left[car] = true;
  return static_cast<int>(leaving.size());
}

}  // namespace

LevelTraits LevelTraits::Of(const solver::Lot& lot, const solver::Solution& solution) {
  LevelTraits traits;
  traits.cars = lot.CarCount();
  traits.repositions = solution.Solved() ? solution.FlickCount() - lot.CarCount() : 0;
  if (!solution.Solved()) return traits;
  solver::LotState state = solver::LotState::Start(lot);
  const solver::Solver solver(lot);
  while (!state.AllLeft()) {
    const int freed = TakeOutFreeCars(lot, state);
    if (traits.waves == 0) traits.freeAtStart = freed;
    ++traits.waves;
    if (freed > 0) continue;
    // Stuck: the shortest way on starts by moving a car aside.
    const auto flick = solver.NextFlick(state);
    if (!flick) break;
    state = solver::FlickRule::Apply(lot, state, *flick)->after;
  }
  return traits;
}

}  // namespace levels
