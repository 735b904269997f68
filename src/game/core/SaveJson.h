#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/core/HouseData.h"
#include "game/core/PlayData.h"
#include "storage/ReadResult.h"

// The saved progress as JSON, with the members' own names ("level", "daysList", "hDatas"), for
// looking into save files and writing them by hand. A list read from JSON has the capacity and
// change count that adding its entries one by one gives.
class SaveJson {
 public:
  static nlohmann::ordered_json ToJson(const PlayData& data);
  static nlohmann::ordered_json ToJson(const HouseData& houseData);

  // Fields left out keep their fresh values; unknown fields, wrong types and values the game
  // cannot use are errors that name the field.
  static ReadResult<PlayData> PlayDataFromJson(const nlohmann::json& document);
  static ReadResult<HouseData> HouseDataFromJson(const nlohmann::json& document);
};
