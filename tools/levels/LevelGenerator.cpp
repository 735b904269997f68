#include "levels/LevelGenerator.h"

#include <algorithm>

#include "levels/CarPlacer.h"
#include "levels/LevelTraits.h"
#include "levels/RepositionGadget.h"
#include "levels/WalkPlacer.h"
#include "solver/ExitClosure.h"
#include "solver/Solver.h"

namespace levels {

using solver::Cell;
using solver::CellKind;
using solver::Solution;

namespace {

constexpr int kFillFailures = 150;

int Repositions(const Solution& solution, int cars) {
  return solution.Solved() ? solution.FlickCount() - cars : 0;
}

}  // namespace

std::optional<GeneratedLevel> LevelGenerator::Generate(const LevelRecipe& recipe) {
  for (int attempt = 0; attempt < recipe.attempts; ++attempt) {
    if (auto level = Attempt(recipe)) return level;
  }
  return std::nullopt;
}

std::optional<GeneratedLevel> LevelGenerator::Attempt(const LevelRecipe& recipe) {
  LotSketch sketch(recipe.width, recipe.height);
  DrawBorder(sketch, recipe);
  DrawObstacles(sketch, recipe);
  for (int knot = 0; knot < recipe.minRepositions; ++knot) {
    if (!RepositionGadget::Embed(sketch, random_)) return std::nullopt;
  }
  Solution solution;
  const int flicks = random_.Range(recipe.minFlicks, recipe.maxFlicks + 1);
  if (!FillWithCars(sketch, recipe, flicks, solution)) return std::nullopt;
  if (!Fits(solution, static_cast<int>(sketch.Cars().size()), recipe)) return std::nullopt;
  if (!Tangled(sketch, solution, recipe)) return std::nullopt;
  if (recipe.walkCells > 0) {
    auto lot = sketch.ToLot();
    WalkPlacer walker(random_);
    if (!lot || !walker.Place(sketch, lot.value(), solution.flicks, recipe.walkCells)) {
      return std::nullopt;
    }
  }
  auto lot = sketch.ToLot();
  if (!lot) return std::nullopt;
  // Proved once more from the image itself, exactly as it will ship.
  Solution proof = solver::Solver(lot.value(), {.maxStates = recipe.maxStates}).Solve();
  if (!proof.Solved() || proof.FlickCount() != solution.FlickCount()) return std::nullopt;
  return GeneratedLevel{sketch.ToImage(), std::move(lot).value(), std::move(proof)};
}

// Corner posts mark the lot's size for the game; fences run along the border in short
// stretches with gaps between, so every side keeps ways out.
void LevelGenerator::DrawBorder(LotSketch& sketch, const LevelRecipe& recipe) {
  const int w = sketch.Width(), h = sketch.Height();
  for (Cell corner : {Cell{0, 0}, Cell{w - 1, 0}, Cell{0, h - 1}, Cell{w - 1, h - 1}}) {
    sketch.SetKind(corner, CellKind::Wall);
  }
  std::vector<Cell> border;
  for (int x = 1; x < w - 1; ++x) border.insert(border.end(), {Cell{x, 0}, Cell{x, h - 1}});
  for (int y = 1; y < h - 1; ++y) border.insert(border.end(), {Cell{0, y}, Cell{w - 1, y}});
  int fenced = static_cast<int>(border.size()) * recipe.fencePercent / 100;
  while (fenced > 0) {
    const Cell at = border[random_.Range(0, static_cast<int>(border.size()))];
    const bool alongX = at.y == 0 || at.y == h - 1;
    const int run = random_.Range(2, 5);
    for (int i = 0; i < run && fenced > 0; ++i) {
      const Cell cell = alongX ? Cell{at.x + i, at.y} : Cell{at.x, at.y + i};
      if (!sketch.Contains(cell) || sketch.KindAt(cell) == CellKind::Wall) break;
      sketch.SetKind(cell, CellKind::Wall);
      --fenced;
    }
    --fenced;  // a stretch that could not grow still counts, so this always ends
  }
}

void LevelGenerator::DrawObstacles(LotSketch& sketch, const LevelRecipe& recipe) {
  for (int placed = 0, tries = 0; placed < recipe.obstacles && tries < 200; ++tries) {
    const Cell cell{random_.Range(2, sketch.Width() - 2), random_.Range(2, sketch.Height() - 2)};
    if (sketch.KindAt(cell) != CellKind::Open) continue;
    sketch.SetKind(cell, CellKind::Wall);
    ++placed;
  }
}

bool LevelGenerator::FillWithCars(LotSketch& sketch, const LevelRecipe& recipe, int flicks,
                                  Solution& solution) {
  CarPlacer placer(random_, recipe);
  solution = Solve(sketch, recipe.screenStates);
  for (int failures = 0; solution.FlickCount() < flicks && failures < kFillFailures;) {
    std::optional<Candidate> chosen;
    for (const solver::LotCar& car : placer.Candidates(sketch)) {
      if ((chosen = Evaluate(sketch, car, recipe))) break;
    }
    if (!chosen) {
      ++failures;
      continue;
    }
    sketch.Place(chosen->car);
    solution = std::move(chosen->solution);
  }
  return solution.Solved() && solution.FlickCount() >= flicks;
}

std::optional<LevelGenerator::Candidate> LevelGenerator::Evaluate(LotSketch& sketch,
                                                                  const solver::LotCar& car,
                                                                  const LevelRecipe& recipe) const {
  if (!sketch.Place(car)) return std::nullopt;
  const int cars = static_cast<int>(sketch.Cars().size());
  Solution solution =
      recipe.minRepositions > 0 ? Solve(sketch, recipe.screenStates) : SolveByExits(sketch);
  sketch.RemoveCar(cars - 1);
  if (!solution.Solved()) return std::nullopt;
  return Candidate{car, std::move(solution)};
}

bool LevelGenerator::Tangled(const LotSketch& sketch, const Solution& solution,
                             const LevelRecipe& recipe) const {
  auto lot = sketch.ToLot();
  if (!lot) return false;
  const LevelTraits traits = LevelTraits::Of(lot.value(), solution);
  return traits.waves >= recipe.minWaves &&
         traits.freeAtStart * 100 <= recipe.maxFreePercent * traits.cars;
}

// Without knots to untie, a lot is kept only while its cars can all simply drive out in some
// order: a far quicker test than a search, and a car added can never make that easier.
Solution LevelGenerator::SolveByExits(const LotSketch& sketch) const {
  auto lot = sketch.ToLot();
  Solution solution;
  if (!lot) return solution;
  const solver::ExitClosure exits =
      solver::ExitClosure::From(lot.value(), solver::LotState::Start(lot.value()));
  if (exits.EmptiesLot()) {
    solution.status = solver::SolveStatus::Solved;
    solution.flicks = exits.Exits();
  }
  return solution;
}

Solution LevelGenerator::Solve(const LotSketch& sketch, size_t maxStates) const {
  auto lot = sketch.ToLot();
  if (!lot) return {};
  return solver::Solver(lot.value(), {.maxStates = maxStates}).Solve();
}

bool LevelGenerator::Fits(const Solution& solution, int cars, const LevelRecipe& recipe) const {
  return solution.Solved() && solution.FlickCount() >= recipe.minFlicks &&
         solution.FlickCount() <= recipe.maxFlicks &&
         Repositions(solution, cars) >= recipe.minRepositions;
}

}  // namespace levels
