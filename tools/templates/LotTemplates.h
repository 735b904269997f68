#pragma once

#include "TemplateSet.h"

// The pieces the lot is built from besides cars and themes: the road segments (a straight
// one unit long along its z axis, stretched by its scale; a 3 x 3 corner), the bay strips
// and the ground, the fence pieces and the seven obstacles, and the pedestrian.
class LotTemplates {
 public:
  static constexpr int kObstacleKinds = 7;
  // An obstacle or fence piece fills its cell but for 0.05 at each side: a car reaches it
  // only from its own lane and stops beside it, not inside it.
  static constexpr float kCellBox = 0.9f;

  static void AddAll(TemplateSet& set);

  static Node Road();
  static Node RoadCorner();
  static Node BayStrip();
  static Node Ground();
  static Node Railing();
  static Node Obstacle(int kind);
  static Node Woman();

 private:
  static Node PropShell(const std::string& name, bool wobbles, const Node& model);
};
