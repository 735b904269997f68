#pragma once

#include <string>
#include <vector>

#include "game/core/HouseData.h"
#include "game/core/PlayData.h"

// The progress the reference program (tests/mono/SaveReference.cs) builds for each scenario,
// built here the same way, and the one-value-per-line dump both sides print.
struct SaveScenario {
  PlayData data;
  HouseData houseData;

  static const std::vector<std::string>& Names();
  static SaveScenario Build(const std::string& name);

  static std::string Dump(const PlayData& data);
  static std::string Dump(const HouseData& houseData);
};
