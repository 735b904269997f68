#pragma once

#include <vector>

// When the pedestrian can be where. She walks her waypoints back and forth: every time she has
// counted a second she heads for the next one (turning at either end), leans for half a
// second and then covers the step in another half. While a car stands on the waypoint she
// heads for she waits, and counts on once it has gone.
//
// The forecast takes every step as early as it can come, so the waypoints it lists are all
// she can reach in the time given; a step that comes later only leaves her further back
// along the same list.
class WalkForecast {
 public:
  static constexpr float kStepSeconds = 1.0f;

  // What her component shows now.
  struct Walker {
    int waypoints = 0;
    int lastIndex = 0;
    int nowIndex = 0;
    bool isAddIndex = true;
    float moveTime = 0.0f;      // seconds counted towards her next step
    std::vector<int> standing;  // the waypoints her body covers now
  };

  // The waypoint a step from nowIndex heads for; flips isAddIndex at the ends as she does.
  static int NextWaypoint(int nowIndex, bool& isAddIndex, int waypoints);
  // Every waypoint she stands on, is stepping onto, or can step onto within `seconds`.
  static std::vector<int> Within(const Walker& walker, float seconds);
};
