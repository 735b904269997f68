#include "game/core/HouseData.h"

HouseData::HouseData() {
  hDatas.reserve(kHouseCount);
  for (int sideItems : {5, 4, 4, 5}) hDatas.emplace_back(-1, -1, sideItems);
}

std::string HouseData::Problem() const {
  if (hDatas.size() < kHouseCount) {
    return "hDatas has " + std::to_string(hDatas.size()) + " houses, the game needs " +
           std::to_string(kHouseCount);
  }
  for (std::size_t i = 0; i < hDatas.size(); ++i) {
    // Stages are indices into the house's configuration; -1 means none.
    if (hDatas[i].houseLevelNum < -1 || hDatas[i].houseTwoNum < -1) {
      return "house " + std::to_string(i) + " has a stage index below -1";
    }
    if (hDatas[i].houseLevelNum >= kStageCount) {
      return "house " + std::to_string(i) + " is at stage " +
             std::to_string(hDatas[i].houseLevelNum) + ", beyond its " +
             std::to_string(kStageCount) + " stages";
    }
  }
  return {};
}
