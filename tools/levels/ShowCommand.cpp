#include "levels/ShowCommand.h"

#include <iostream>

#include "levels/Arguments.h"
#include "solver/LotDecoder.h"
#include "solver/LotText.h"
#include "solver/Solver.h"

namespace levels {

namespace {

std::string FlickText(const solver::Lot& lot, const solver::Flick& flick) {
  const bool alongX = lot.Car(flick.car).axis == solver::Axis::X;
  const bool positive = flick.direction == solver::Direction::Positive;
  const char* way = alongX ? (positive ? "right" : "left") : (positive ? "up" : "down");
  return std::string(1, solver::LotText::CarLetter(flick.car)) + " " + way;
}

}  // namespace

int ShowCommand::Run(const std::vector<std::string>& words) {
  const Arguments arguments(words, {}, {});
  if (!arguments.Problem().empty() || arguments.Positional().size() != 1) {
    std::cerr << "usage: unpark-levels show FILE\n";
    return 2;
  }
  auto lot = solver::LotDecoder::Load(arguments.Positional()[0]);
  if (!lot) {
    std::cerr << "unpark-levels show: " << lot.error() << "\n";
    return 1;
  }
  std::cout << lot->Width() << " x " << lot->Height() << ", " << lot->CarCount() << " cars"
            << (lot->WalkPath().empty()
                    ? ""
                    : ", pedestrian path of " + std::to_string(lot->WalkPath().size()) + " cells")
            << "\n";
  for (const std::string& row :
       solver::LotText::Format(lot.value(), solver::LotState::Start(lot.value()))) {
    std::cout << "  " << row << "\n";
  }
  const solver::Solution solution = solver::Solver(lot.value()).Solve();
  if (!solution.Solved()) {
    // A search that ran out of room proves nothing either way.
    const bool proved = solution.status != solver::SolveStatus::GaveUp;
    std::cout << (proved ? "UNSOLVABLE: " : "UNPROVED: ") << solution.reason << "\n";
    return 1;
  }
  std::cout << solution.FlickCount() << " flicks (" << solution.statesExplored << " states):";
  for (const solver::Flick& flick : solution.flicks)
    std::cout << " " << FlickText(lot.value(), flick) << ",";
  std::cout << "\n";
  return 0;
}

}  // namespace levels
