#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/bot/LotGrid.h"
#include "solver/Cell.h"
#include "solver/Lot.h"
#include "solver/LotState.h"

class Car;
class LoadScene;

// The running level as the solver sees it: the lot rebuilt from the scan tables that
// LoadScene keeps, and where the game's cars stand now, snapped to the grid. Solver car k is
// LoadScene's car k: both number the cars by the scan order of their colours.
class LotReader {
 public:
  // Where the cars stand now.
  struct Reading {
    solver::LotState state;
    // The largest distance of a car's body from its grid place: a back-off leaves a car a
    // little past the place the puzzle puts it.
    float largestOffset = 0.0f;
    // Why the reading does not fit the lot (a car off its lane, two cars on one cell), or
    // empty when it does.
    std::string problem;
  };

  // Null, with the reason, when the lot LoadScene built cannot be read as a puzzle, or its
  // cars are not the cars of its image standing where it draws them: a level just built.
  static std::unique_ptr<LotReader> Read(const LoadScene& scene, std::string& why);
  // The same at any moment of the level: the cars of the image wherever they stand now (moved
  // along their lanes, on the road or passed), as Now() reads them.
  static std::unique_ptr<LotReader> ReadNow(const LoadScene& scene, std::string& why);

  const solver::Lot& lot() const { return lot_; }
  const LotGrid& grid() const { return grid_; }
  // The game's car for a car of the lot; null once it has been destroyed.
  Car* GameCar(int index) const { return cars_[index].get(); }

  // A car that has reached the road counts as gone from the lot.
  Reading Now() const;
  // Cells still covered by cars that reached the road and wait to join the traffic: they
  // stand at the lot's edge until their drive begins.
  std::vector<solver::Cell> WaitingCells() const;
  // Where the cars that have not passed the exit are, for messages: "car 2 waits at the
  // road (8.0, 0.5, -3.1)". Every car on the road is named, of those in the lot the first
  // eight and how many more.
  std::string Whereabouts() const;

 private:
  LotReader(solver::Lot lot, LotGrid grid, std::vector<engine::Ref<Car>> cars)
      : lot_(std::move(lot)), grid_(grid), cars_(std::move(cars)) {}

  static std::unique_ptr<LotReader> Read(const LoadScene& scene, bool atStart, std::string& why);
  // Why the cars are not those the image draws (their number, axes and lengths, and with
  // atStart their places), or empty.
  static std::string Mismatch(const solver::Lot& lot, const LotGrid& grid,
                              const std::vector<engine::Ref<Car>>& cars, bool atStart);

  solver::Lot lot_;
  LotGrid grid_;
  std::vector<engine::Ref<Car>> cars_;
};
