// Speed of proving levels: the whole shipped set as `unpark-levels check` does it (but on one
// core), the heaviest single levels, and the autoplay pattern of asking for the next flick
// after every flick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SourcePaths.h"
#include "solver/FlickPlan.h"
#include "solver/FlickRule.h"
#include "solver/LotDecoder.h"
#include "solver/Solver.h"

namespace {

// Level images are numbered from 1, so loops over them run from 1 to kLevels inclusive: 1.png up
// to 105.png.
constexpr int kLevels = 105;

std::string LevelPath(int number) {
  return std::string(UNPARK_SOURCE_ASSETS) + "/Level/" + std::to_string(number) + ".png";
}

// The static local is filled on the first call and shared by later ones, so the decoding is paid
// once. A lot that fails to load is left out; index i stands for level i + 1 only while every file
// loads.
const std::vector<solver::Lot>& ShippedLots() {
  static const std::vector<solver::Lot> lots = [] {
    std::vector<solver::Lot> all;
    for (int number = 1; number <= kLevels; ++number) {
      auto lot = solver::LotDecoder::Load(LevelPath(number));
      if (lot) all.push_back(std::move(lot).value());
    }
    return all;
  }();
  return lots;
}

// The levels whose search meets the most states, heaviest first.
std::vector<int> HeaviestLevels(size_t count) {
  std::vector<std::pair<size_t, int>> byStates;
  for (size_t i = 0; i < ShippedLots().size(); ++i) {
    // The state count comes first in the pair because pairs compare by their first member; the
    // index only breaks ties.
    byStates.push_back(
        {solver::Solver(ShippedLots()[i]).Solve().statesExplored, static_cast<int>(i)});
  }
  // Sorting through reverse iterators leaves the largest count at the front.
  std::sort(byStates.rbegin(), byStates.rend());
  std::vector<int> heaviest;
  for (size_t i = 0; i < std::min(count, byStates.size()); ++i)
    heaviest.push_back(byStates[i].second);
  return heaviest;
}

void BM_ReadAndSolveAllLevels(benchmark::State& state) {
  size_t mostStates = 0;
  for (auto _ : state) {
    // Files are decoded again here instead of taken from ShippedLots(), so the time covers reading
    // as well as solving.
    for (int number = 1; number <= kLevels; ++number) {
      auto lot = solver::LotDecoder::Load(LevelPath(number));
      if (!lot) {
        state.SkipWithError(lot.error().c_str());
        return;
      }
      const solver::Solution solution = solver::Solver(lot.value()).Solve();
      mostStates = std::max(mostStates, solution.statesExplored);
      benchmark::DoNotOptimize(solution.flicks.data());
    }
  }
  state.counters["most_states"] = static_cast<double>(mostStates);
}
BENCHMARK(BM_ReadAndSolveAllLevels)->Unit(benchmark::kMillisecond);

void BM_SolveHeaviestLevel(benchmark::State& state) {
  // Ranking solves every shipped lot once, before the timed loop begins. at() throws if fewer lots
  // loaded than the argument asks for.
  const int index = HeaviestLevels(3).at(state.range(0));
  const solver::Lot& lot = ShippedLots()[index];
  size_t states = 0;
  for (auto _ : state) {
    const solver::Solution solution = solver::Solver(lot).Solve();
    states = solution.statesExplored;
    benchmark::DoNotOptimize(solution.flicks.data());
  }
  state.SetLabel("level " + std::to_string(index + 1));
  state.counters["states"] = static_cast<double>(states);
}
// Arguments 0, 1 and 2 match the three entries requested from HeaviestLevels(3).
BENCHMARK(BM_SolveHeaviestLevel)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Asking for a fresh shortest solution before every flick, versus following one plan.
void BM_NextFlickAfterEveryFlick(benchmark::State& state) {
  const bool planned = state.range(0) == 1;
  const solver::Lot& lot = ShippedLots()[HeaviestLevels(1).at(0)];
  for (auto _ : state) {
    // Solver and plan are rebuilt in each iteration, so no plan carries over from the previous
    // playthrough.
    const solver::Solver solver(lot);
    solver::FlickPlan plan(lot);
    solver::LotState now = solver::LotState::Start(lot);
    // An empty result ends the playthrough. Apply's result is dereferenced unchecked, so each
    // flick must be one the rule accepts in the current state.
    while (auto flick = planned ? plan.Next(now) : solver.NextFlick(now)) {
      now = solver::FlickRule::Apply(lot, now, *flick)->after;
    }
    benchmark::DoNotOptimize(now.left.size());
  }
  state.SetLabel(planned ? "FlickPlan" : "Solver::NextFlick");
}
BENCHMARK(BM_NextFlickAfterEveryFlick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
