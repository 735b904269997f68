#include "game/bot/LotReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "solver/LotDecoder.h"
#include "solver/RgbaImage.h"

namespace {

uint8_t Channel(float value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The image the lot was built from, as far as the game keeps it: every non-black cell in its
// colour, on a black lot of the size the game measured.
solver::RgbaImage ImageOf(const LoadScene& scene) {
  solver::RgbaImage image(static_cast<int>(scene.xMax) + 1, static_cast<int>(scene.yMax) + 1);
  for (const auto& [cell, color] : scene.textureInfoDic)
    image.Set({static_cast<int>(cell.x), static_cast<int>(cell.y)},
              {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)});
  return image;
}

solver::Axis SolverAxisOf(const Car& car) {
  return car.carState == CarState::X ? solver::Axis::X : solver::Axis::Z;
}

std::string CarName(int index) {
  return "car " + std::to_string(index);
}

}  // namespace

std::unique_ptr<LotReader> LotReader::Read(const LoadScene& scene, std::string& why) {
  return Read(scene, true, why);
}

std::unique_ptr<LotReader> LotReader::ReadNow(const LoadScene& scene, std::string& why) {
  return Read(scene, false, why);
}

std::unique_ptr<LotReader> LotReader::Read(const LoadScene& scene, bool atStart, std::string& why) {
  if (scene.textureInfoDic.empty()) {
    why = "the lot is empty";
    return nullptr;
  }
  solver::Result<solver::Lot> lot = solver::LotDecoder::Decode(ImageOf(scene));
  if (!lot) {
    why = "the lot cannot be read as a puzzle: " + lot.error();
    return nullptr;
  }
  const LotGrid grid(scene.xMax, scene.yMax);
  why = Mismatch(lot.value(), grid, scene.cars, atStart);
  if (!why.empty()) return nullptr;
  return std::unique_ptr<LotReader>(new LotReader(std::move(lot).value(), grid, scene.cars));
}

std::string LotReader::Mismatch(const solver::Lot& lot, const LotGrid& grid,
                                const std::vector<engine::Ref<Car>>& cars, bool atStart) {
  if (static_cast<int>(cars.size()) != lot.CarCount())
    return "the image draws " + std::to_string(lot.CarCount()) + " cars but the lot has " +
           std::to_string(cars.size());
  for (int k = 0; k < lot.CarCount(); ++k) {
    const Car* car = cars[k].get();
    const solver::LotCar& drawn = lot.Car(k);
    if (!car) return CarName(k) + " is gone";
    if (SolverAxisOf(*car) != drawn.axis || car->carLenth != drawn.length)
      return CarName(k) + " is not built as its image draws it";
    if (!atStart) continue;
    const auto place = grid.PlaceOf(drawn, car->transform().Position());
    if (!place || place->position != drawn.start)
      return CarName(k) + " does not stand where its image draws it";
  }
  return {};
}

LotReader::Reading LotReader::Now() const {
  Reading reading;
  const int count = lot_.CarCount();
  reading.state.positions.assign(count, 0);
  reading.state.left.assign(count, false);
  for (int k = 0; k < count && reading.problem.empty(); ++k) {
    const Car* car = cars_[k].get();
    if (!car) {
      reading.problem = CarName(k) + " is gone";
    } else if (car->isInRoad || car->isPass) {
      reading.state.left[k] = true;
    } else if (const auto place = grid_.PlaceOf(lot_.Car(k), car->transform().Position())) {
      reading.state.positions[k] = place->position;
      reading.largestOffset = std::max(reading.largestOffset, std::abs(place->offset));
    } else {
      reading.problem = CarName(k) + " is off its lane";
    }
  }
  if (reading.problem.empty()) reading.problem = reading.state.Problem(lot_);
  return reading;
}

std::vector<solver::Cell> LotReader::WaitingCells() const {
  std::vector<solver::Cell> cells;
  for (int k = 0; k < lot_.CarCount(); ++k) {
    const Car* car = cars_[k].get();
    if (!car || !car->isInRoad || car->moveInRoad || car->isPass) continue;
    const solver::LotCar& lotCar = lot_.Car(k);
    const auto covered =
        LotGrid::Footprint(lotCar, grid_.LowerLeftAt(lotCar, car->transform().Position()));
    cells.insert(cells.end(), covered.begin(), covered.end());
  }
  return cells;
}

std::string LotReader::Whereabouts() const {
  // The cars on the road are what a stuck level is usually waiting for; of the cars still in
  // the lot the first few are named, so a lot of a thousand cars gives a line, not a page.
  constexpr int kNamedInLot = 8;
  std::string text;
  int inLot = 0;
  for (int k = 0; k < lot_.CarCount(); ++k) {
    const Car* car = cars_[k].get();
    if (car && car->isPass) continue;
    const bool onRoad = car && (car->moveInRoad || car->isInRoad);
    if (car && !onRoad && ++inLot > kNamedInLot) continue;
    if (!text.empty()) text += "; ";
    text += CarName(k);
    if (!car) {
      text += " is gone";
      continue;
    }
    text += car->moveInRoad ? " drives" : car->isInRoad ? " waits at the road" : " is in the lot";
    const engine::Vec3 at = car->transform().Position();
    char where[64];
    std::snprintf(where, sizeof where, " (%.2f, %.2f, %.2f)", at.x, at.y, at.z);
    text += where;
  }
  if (inLot > kNamedInLot)
    text += "; and " + std::to_string(inLot - kNamedInLot) + " more in the lot";
  return text.empty() ? "every car has passed the exit" : text;
}
