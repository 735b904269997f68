#include "game/bot/LotGrid.h"

#include <cmath>

namespace {

// A car's box is a little smaller than its cells, so a body this far into a neighbouring
// cell does not yet touch what stands there.
constexpr float kBodyInset = 0.05f;

}  // namespace

engine::Vec3 LotGrid::CellCentre(solver::Cell cell) const {
  return {static_cast<float>(cell.x) - center_.x, 0.0f, static_cast<float>(cell.y) - center_.y};
}

solver::Cell LotGrid::CellAt(const engine::Vec3& world) const {
  return {static_cast<int>(std::lround(world.x + center_.x)),
          static_cast<int>(std::lround(world.z + center_.y))};
}

engine::Vec2 LotGrid::LowerLeftAt(const solver::LotCar& car, const engine::Vec3& world) const {
  const float half = (car.length - 1) * 0.5f;
  const float halfWidth = (solver::LotCar::kWidth - 1) * 0.5f;
  const engine::Vec2 mean(world.x + center_.x, world.z + center_.y);
  return car.axis == solver::Axis::X ? engine::Vec2(mean.x - half, mean.y - halfWidth)
                                     : engine::Vec2(mean.x - halfWidth, mean.y - half);
}

std::optional<LotGrid::CarPlace> LotGrid::PlaceOf(const solver::LotCar& car,
                                                  const engine::Vec3& world) const {
  const engine::Vec2 corner = LowerLeftAt(car, world);
  const bool alongX = car.axis == solver::Axis::X;
  const float along = alongX ? corner.x : corner.y;
  const float across = alongX ? corner.y : corner.x;
  if (std::abs(across - static_cast<float>(car.lane)) > 0.5f) return std::nullopt;
  CarPlace place;
  place.position = static_cast<int>(std::lround(along));
  place.offset = along - static_cast<float>(place.position);
  return place;
}

std::vector<solver::Cell> LotGrid::Footprint(const solver::LotCar& car, engine::Vec2 lowerLeft) {
  const bool alongX = car.axis == solver::Axis::X;
  const engine::Vec2 size = alongX ? engine::Vec2(car.length, solver::LotCar::kWidth)
                                   : engine::Vec2(solver::LotCar::kWidth, car.length);
  // Cell c spans c - 0.5 .. c + 0.5; the body spans lowerLeft - 0.5 .. lowerLeft + size - 0.5.
  const engine::Vec2 low = lowerLeft - 0.5f + kBodyInset;
  const engine::Vec2 high = lowerLeft + size - 0.5f - kBodyInset;
  std::vector<solver::Cell> cells;
  for (int x = static_cast<int>(std::lround(low.x)); x <= static_cast<int>(std::lround(high.x));
       ++x)
    for (int y = static_cast<int>(std::lround(low.y)); y <= static_cast<int>(std::lround(high.y));
         ++y)
      cells.push_back({x, y});
  return cells;
}
