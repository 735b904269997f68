/*
 * Draws random cars that fit the sketch, scores each as if it were already placed and returns them
 * by falling score, leaving the sketch unchanged. Both parts of the score rest on one question,
 * asked for each direction: which cells lie between a car and the edge, and who stands on them.
 * The random generator belongs to the caller, so the number and order of draws here affect what it
 * gives out afterwards.
 */
#include "levels/CarPlacer.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace levels {

using solver::Axis;
using solver::Cell;
using solver::LotCar;

namespace {

// Tries per call, not results: a shape that fits nowhere uses up its try.
constexpr int kCandidates = 24;

}  // namespace

std::vector<LotCar> CarPlacer::Candidates(const LotSketch& sketch) {
  std::vector<std::pair<int, LotCar>> scored;
  for (int i = 0; i < kCandidates; ++i) {
    std::optional<LotCar> candidate = RandomFit(sketch);
    if (!candidate) continue;
    // Fewer cars free to drive straight out comes first; a little noise keeps equally good
    // spots from always going the same way.
    const int score = (100 - FreeCarsWith(sketch, *candidate)) * 64 +
                      Entanglement(sketch, *candidate) * 4 + random_.Range(0, 4);
    // With 5 free cars, 3 points of entanglement and noise 2 the score is 95 * 64 + 12 + 2 = 6094,
    // while 4 free cars give at least 96 * 64 = 6144. The noise stays below 4, one point of
    // entanglement, but 16 such points weigh as much as one free car.
    scored.push_back({score, *candidate});
  }
  // Stable, so equal scores keep the order in which they were drawn.
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<LotCar> candidates;
  for (const auto& [score, car] : scored) candidates.push_back(car);
  return candidates;
}

// A random shape first, by the recipe's weights; then a random spot among all where it fits,
// so crowded lots still find their last gaps.
std::optional<LotCar> CarPlacer::RandomFit(const LotSketch& sketch) {
  LotCar car;
  car.axis = random_.Range(0, 100) < recipe_.zPercent ? Axis::Z : Axis::X;
  car.length = DrawLength();
  // Two cells long across its axis reads as a Z car in the image, so X cars are 3 or more.
  if (car.axis == Axis::X && car.length < 3) car.length = 3;
  const int span = car.axis == Axis::X ? sketch.Width() : sketch.Height();
  const int across = car.axis == Axis::X ? sketch.Height() : sketch.Width();
  std::vector<LotCar> fits;
  for (car.lane = 0; car.lane + LotCar::kWidth <= across; ++car.lane) {
    for (car.start = 0; car.start + car.length <= span; ++car.start) {
      if (sketch.Fits(car)) fits.push_back(car);
    }
  }
  if (fits.empty()) return std::nullopt;
  // Indexing relies on Range leaving out its upper bound.
  return fits[random_.Range(0, static_cast<int>(fits.size()))];
}

// With weights 1, 2, 1 a pick of 2 passes the first weight, drops to 1 and lands on the second,
// which is length 3. If all weights are 0 the pick is 0, nothing matches and the length is 2.
int CarPlacer::DrawLength() {
  const auto& weights = recipe_.lengthWeights;
  const int total = std::accumulate(weights.begin(), weights.end(), 0);
  int pick = random_.Range(0, std::max(total, 1));
  for (size_t i = 0; i < weights.size(); ++i) {
    if (pick < weights[i]) return static_cast<int>(i) + 2;
    pick -= weights[i];
  }
  return 2;
}

int CarPlacer::FreeCarsWith(const LotSketch& sketch, const LotCar& car) {
  std::vector<LotCar> cars = sketch.Cars();
  cars.push_back(car);
  int free = 0;
  for (const LotCar& one : cars) {
    // A car with both ways open still counts once.
    for (bool positive : {true, false}) {
      if (LaneIsClear(sketch, cars, one, positive)) {
        ++free;
        break;
      }
    }
  }
  return free;
}

// The car is told from the others by its address, so pass the element of `cars` itself, as
// FreeCarsWith does. Of the lot's own cells only Wall blocks the way.
bool CarPlacer::LaneIsClear(const LotSketch& sketch, const std::vector<LotCar>& cars,
                            const LotCar& car, bool positive) {
  for (const LotCar& other : cars) {
    if (&other != &car && LaneAheadHolds(sketch, car, positive, other)) return false;
  }
  const std::vector<Cell> ahead = Ahead(sketch, car, positive);
  return std::none_of(ahead.begin(), ahead.end(), [&](const Cell& cell) {
    return sketch.KindAt(cell) == solver::CellKind::Wall;
  });
}

int CarPlacer::Entanglement(const LotSketch& sketch, const LotCar& car) {
  int score = 0;
  for (const LotCar& other : sketch.Cars()) {
    for (bool positive : {true, false}) {
      if (LaneAheadHolds(sketch, other, positive, car)) ++score;
      if (LaneAheadHolds(sketch, car, positive, other)) ++score;
    }
  }
  return score;
}

bool CarPlacer::LaneAheadHolds(const LotSketch& sketch, const LotCar& car, bool positive,
                               const LotCar& other) {
  const std::vector<Cell> ahead = Ahead(sketch, car, positive);
  return std::any_of(ahead.begin(), ahead.end(),
                     [&](const Cell& cell) { return other.Covers(other.start, cell); });
}

std::vector<Cell> CarPlacer::Ahead(const LotSketch& sketch, const LotCar& car, bool positive) {
  const int span = car.axis == Axis::X ? sketch.Width() : sketch.Height();
  return car.CellsAhead(car.start,
                        positive ? solver::Direction::Positive : solver::Direction::Negative, span);
}

}  // namespace levels
