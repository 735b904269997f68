#include "game/bot/WalkReader.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/play/Woman.h"

namespace {

// Her body is within one cell; between two waypoints she covers both. Standing on one she is
// a whole unit from its neighbours, so anything closer than this means she is between.
constexpr float kBetweenWaypoints = 0.95f;

float GroundDistance(const engine::Vec3& a, const engine::Vec3& b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

WalkReader::WalkReader(Woman& woman, const LotGrid& grid) : woman_(&woman), grid_(grid) {
  for (const engine::Vec3& waypoint : woman.posList) cells_.push_back(grid_.CellAt(waypoint));
}

WalkForecast::Walker WalkReader::Now() const {
  WalkForecast::Walker walker;
  const Woman* woman = woman_.get();
  if (!woman) return walker;
  walker.waypoints = static_cast<int>(woman->posList.size());
  walker.lastIndex = woman->lastIndex;
  walker.nowIndex = woman->nowIndex;
  walker.isAddIndex = woman->isAddIndex;
  walker.moveTime = woman->moveTime;
  const engine::Vec3 at = woman->transform().Position();
  for (int k = 0; k < walker.waypoints; ++k)
    if (GroundDistance(woman->posList[k], at) < kBetweenWaypoints) walker.standing.push_back(k);
  return walker;
}

bool WalkReader::StaysOff(const std::vector<solver::Cell>& cells, float seconds) const {
  for (int index : WalkForecast::Within(Now(), seconds)) {
    if (index < 0 || index >= static_cast<int>(cells_.size())) continue;
    if (std::find(cells.begin(), cells.end(), cells_[index]) != cells.end()) return false;
  }
  return true;
}
