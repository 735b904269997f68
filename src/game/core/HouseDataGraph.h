#pragma once

#include <memory>

#include "game/core/HouseData.h"
#include "game/core/NrbfGraph.h"
#include "game/core/SaveFormat.h"
#include "storage/ReadResult.h"

// Turns a HouseData into the object graph "House.bin" holds and back.
class HouseDataGraph {
 public:
  explicit HouseDataGraph(const SaveFormat& format = {});

  NrbfGraph ToGraph(const HouseData& houseData) const;
  // Requires a root of class HouseData whose houses the game can use.
  static ReadResult<HouseData> FromGraph(const NrbfGraph& graph);

 private:
  std::shared_ptr<const NrbfClassLayout> houseData_;
  std::shared_ptr<const NrbfClassLayout> house_;
  std::shared_ptr<const NrbfArrayShape> houseArray_;
};
