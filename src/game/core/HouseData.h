#pragma once

#include <string>
#include <vector>

#include "game/core/HData.h"

// The saved state of the four houses, indexed by house number; the root of "House.bin".
class HouseData {
 public:
  static constexpr int kHouseCount = 4;
  // Every house is built in this many stages (0 to 4).
  static constexpr int kStageCount = 5;

  // Four houses with nothing built; 5, 4, 4 and 5 side items.
  HouseData();
  // Game code reaches the saved objects by reference; a copy would silently take changes away
  // from what is saved, so there are none.
  HouseData(const HouseData&) = delete;
  HouseData& operator=(const HouseData&) = delete;
  HouseData(HouseData&&) = default;
  HouseData& operator=(HouseData&&) = default;

  // What makes these values unusable by the game (too few houses, a stage outside the five), or
  // empty when they are fine.
  std::string Problem() const;

  std::vector<HData> hDatas;

  bool operator==(const HouseData&) const = default;
};
