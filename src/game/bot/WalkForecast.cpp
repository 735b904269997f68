#include "game/bot/WalkForecast.h"

#include <algorithm>

namespace {

void AddOnce(std::vector<int>& list, int value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

int WalkForecast::NextWaypoint(int nowIndex, bool& isAddIndex, int waypoints) {
  const int last = waypoints - 1;
  if (nowIndex >= last)
    isAddIndex = false;
  else if (nowIndex <= 0)
    isAddIndex = true;
  return nowIndex + (isAddIndex ? 1 : -1);
}

std::vector<int> WalkForecast::Within(const Walker& walker, float seconds) {
  std::vector<int> reach;
  for (int index : walker.standing) AddOnce(reach, index);
  // A single waypoint is no walk: she stands where she is.
  if (walker.waypoints < 2) return reach;
  AddOnce(reach, walker.lastIndex);
  AddOnce(reach, walker.nowIndex);
  int heading = walker.nowIndex;
  bool adding = walker.isAddIndex;
  // A round trip visits every waypoint, so more steps than that add nothing.
  const int steps = 2 * walker.waypoints;
  float stepAt = std::max(0.0f, kStepSeconds - walker.moveTime);
  for (int step = 0; step < steps && stepAt <= seconds; ++step, stepAt += kStepSeconds) {
    heading = NextWaypoint(heading, adding, walker.waypoints);
    AddOnce(reach, heading);
  }
  return reach;
}
