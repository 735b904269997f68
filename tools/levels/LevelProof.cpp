#include "levels/LevelProof.h"

#include <chrono>

#include "levels/LevelLikeness.h"
#include "solver/LotDecoder.h"
#include "solver/Solver.h"

namespace levels {

namespace {

// Levels are proved side by side, one search per core: this bounds each search to far beyond
// what any real level needs, so a pathological image is reported as not proved instead of
// exhausting the machine.
constexpr size_t kSearchBytes = size_t{128} << 20;

}  // namespace

LevelProof LevelProof::Of(const LevelFile& file) {
  const auto started = std::chrono::steady_clock::now();
  LevelProof proof;
  proof.number = file.number;
  auto lot = solver::LotDecoder::Load(file.path);
  if (!lot) {
    proof.reason = lot.error();
  } else if (lot->CarCount() == 0) {
    // The game counts a level won when its last car drives out: with none it never is.
    proof.reason = file.path + ": no cars, so the level could never be won";
  } else {
    proof.valid = true;
    proof.cars = lot->CarCount();
    proof.width = lot->Width();
    proof.height = lot->Height();
    proof.pedestrian = !lot->WalkPath().empty();
    const solver::Solution solution =
        solver::Solver(lot.value(), {.memoryBytes = kSearchBytes}).Solve();
    proof.solvable = solution.Solved();
    proof.unproved = solution.status == solver::SolveStatus::GaveUp;
    proof.flicks = solution.FlickCount();
    proof.states = solution.statesExplored;
    proof.reason = solution.reason;
    if (proof.solvable) {
      proof.layout = LevelLikeness::Layout(lot.value());
      proof.solutionShape = LevelLikeness::Solution(lot.value(), solution);
    }
  }
  proof.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return proof;
}

std::string LevelProof::Line() const {
  const std::string head = std::to_string(number) + ": ";
  if (!valid) return head + "INVALID: " + reason;
  if (unproved) return head + "UNPROVED: " + reason;
  if (!solvable) return head + "UNSOLVABLE: " + reason;
  // One fixed form, "1 flicks" included, so scripts can match every line the same way.
  return head + "solvable in " + std::to_string(flicks) + " flicks, " + std::to_string(cars) +
         " cars, " + std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace levels
