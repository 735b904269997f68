#pragma once

#include <memory>

namespace engine {
struct Sprite;
}

// One buildable entry of a house: a house stage, an annex stage or a side item. Which fields
// count depends on the kind of entry (see House); the others are carried as the asset holds
// them.
class Bulid {
 public:
  int buildLevelNum = 0;  // carried, not read
  int condition = 0;      // stages and annex stages: the lowest puzzle level that may buy it
  int level = 0;          // stages: shown on the row; side items: the house level that unlocks it
  int coin = 0;           // price of a stage or an annex stage
  int experience = 0;     // house experience gained when built or unlocked
  int profit = 0;         // stages: coins one collection pays while it is the current stage
  float cooling = 0.0f;   // carried, not read: the cool-down is fixed
  std::shared_ptr<engine::Sprite> sprite;  // picture on the build row
};
