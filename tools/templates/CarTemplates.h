#pragma once

#include "TemplateSet.h"

// The car objects "Car/<length>x2": what the play code needs of a car (its collider and
// rigid body, the body holder with its drive-time collider and trigger, the two impact
// effects, the "YSelf" clip), sized to the grid. The model's length runs along local x.
class CarTemplates {
 public:
  static constexpr int kMinLength = 2;
  static constexpr int kMaxLength = 6;

  // Across the car the box leaves 0.2 of each lane cell free, more than a car drifts when it
  // backs off a neighbour, so a car standing a fraction of a cell off its place never
  // reaches into the next lane. Along it the box is 0.05 short at each end, so cars parked
  // end to end on the grid do not touch and a car stopped by another rests beside it.
  static constexpr float kBoxWidth = 1.6f;
  static constexpr float kEndMargin = 0.1f;

  static void AddAll(TemplateSet& set);
  static Node Car(int length);
};
