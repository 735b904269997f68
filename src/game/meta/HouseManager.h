#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/meta/House.h"

namespace engine {
class Resources;
struct Sprite;
}  // namespace engine

// The read-only table behind house building: the four houses and the experience thresholds
// of the house level. Loaded once from "Config/House" (JSON with these field names; each
// entry's "sprite" is the resource path of its row picture, or null).
class HouseManager {
 public:
  static constexpr int kHouseCount = 4;
  static constexpr std::string_view kResourcePath = "Config/House";

  using SpriteLoader = std::function<std::shared_ptr<engine::Sprite>(const std::string& path)>;

  // Ascending thresholds: the house level is the index of the first one above the experience.
  std::vector<int> levelNum;
  // The houses, by house number.
  std::vector<House> dataArray = std::vector<House>(kHouseCount);

  // Reads a configuration and checks that the game can use it: every field of the right
  // kind, four houses, each laid out as House describes with no more side items than its
  // saved record holds and no more rows than the drawer has, and levelNum rising. Nothing,
  // with what was wrong and where in error, otherwise.
  static std::optional<HouseManager> FromJson(const nlohmann::json& json,
                                              const SpriteLoader& loadSprite, std::string& error);
  // The configuration at kResourcePath with its pictures. When it is missing or unusable the
  // reason is logged and the table has four empty houses, which offer nothing to build.
  static std::shared_ptr<const HouseManager> Load(engine::Resources& resources);

  // The first index whose threshold is above experience; previous when none is.
  int HouseLevel(int experience, int previous) const;
};
