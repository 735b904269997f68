#include "game/meta/HouseManager.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Texture.h"
#include "engine/resources/Resources.h"
#include "game/core/HouseData.h"

namespace {

using Json = nlohmann::json;

// The building drawer shows the stage row, the annex row and at most five side-item rows.
constexpr int kDrawerRows = 7;

// Reading problems carry the place they were found at, as "dataArray[2].ints[1]".
struct ReadError {
  std::string where;
  std::string what;
};

const Json& Member(const Json& object, const std::string& name, const std::string& where) {
  auto found = object.find(name);
  if (found == object.end()) throw ReadError{where + "." + name, "is missing"};
  return *found;
}

int ReadInt(const Json& value, const std::string& where) {
  if (!value.is_number_integer()) throw ReadError{where, "expected an integer"};
  const auto n = value.get<long long>();
  if (n < INT32_MIN || n > INT32_MAX) throw ReadError{where, "is out of the 32-bit range"};
  return static_cast<int>(n);
}

std::vector<int> ReadIntList(const Json& value, const std::string& where) {
  if (!value.is_array()) throw ReadError{where, "expected an array of integers"};
  std::vector<int> list;
  for (size_t i = 0; i < value.size(); ++i)
    list.push_back(ReadInt(value[i], where + "[" + std::to_string(i) + "]"));
  return list;
}

const Json& ReadArray(const Json& object, const std::string& name, const std::string& where) {
  const Json& value = Member(object, name, where);
  if (!value.is_array()) throw ReadError{where + "." + name, "expected an array"};
  return value;
}

Bulid ReadBulid(const Json& json, const std::string& where,
                const HouseManager::SpriteLoader& loadSprite) {
  if (!json.is_object()) throw ReadError{where, "expected an object"};
  auto intField = [&](const char* name) {
    return ReadInt(Member(json, name, where), where + "." + name);
  };
  Bulid entry;
  entry.buildLevelNum = intField("buildLevelNum");
  entry.condition = intField("condition");
  entry.level = intField("level");
  entry.coin = intField("coin");
  entry.experience = intField("experience");
  entry.profit = intField("profit");
  const Json& cooling = Member(json, "cooling", where);
  if (!cooling.is_number()) throw ReadError{where + ".cooling", "expected a number"};
  entry.cooling = cooling.get<float>();
  const Json& sprite = Member(json, "sprite", where);
  if (sprite.is_string()) {
    if (loadSprite) entry.sprite = loadSprite(sprite.get<std::string>());
  } else if (!sprite.is_null()) {
    throw ReadError{where + ".sprite", "expected a resource path or null"};
  }
  return entry;
}

// The layout House relies on; sideSlots is the number of side-item flags the saved house holds.
void CheckLayout(const House& house, int sideSlots, const std::string& where) {
  if (house.ints.size() < 3 || static_cast<int>(house.ints.size()) > kDrawerRows)
    throw ReadError{where + ".ints", "needs 3 to " + std::to_string(kDrawerRows) +
                                         " entries (2 rows plus one per side item), has " +
                                         std::to_string(house.ints.size())};
  if (house.ints[2] - house.ints[1] < 2)
    throw ReadError{where + ".ints", "ints[2] - ints[1] must be at least 2 (the annex length + 2)"};
  const int annex = house.TwoCount();
  const int sides = house.OtherCount();
  if (sides > sideSlots)
    throw ReadError{where, "has " + std::to_string(sides) + " side items, the saved house holds " +
                               std::to_string(sideSlots)};
  const int needed = House::kStageCount + annex + sides;
  if (static_cast<int>(house.bulidsList.size()) < needed)
    throw ReadError{where + ".bulidsList", "has " + std::to_string(house.bulidsList.size()) +
                                               " entries, the layout needs " +
                                               std::to_string(needed)};
}

House ReadHouse(const Json& json, const std::string& where, int sideSlots,
                const HouseManager::SpriteLoader& loadSprite) {
  if (!json.is_object()) throw ReadError{where, "expected an object"};
  House house;
  const Json& entries = ReadArray(json, "bulidsList", where);
  for (size_t i = 0; i < entries.size(); ++i)
    house.bulidsList.push_back(
        ReadBulid(entries[i], where + ".bulidsList[" + std::to_string(i) + "]", loadSprite));
  house.ints = ReadIntList(Member(json, "ints", where), where + ".ints");
  CheckLayout(house, sideSlots, where);
  return house;
}

void CheckThresholds(const std::vector<int>& levelNum) {
  if (levelNum.empty()) throw ReadError{"levelNum", "needs at least one threshold"};
  for (size_t i = 1; i < levelNum.size(); ++i)
    if (levelNum[i] <= levelNum[i - 1])
      throw ReadError{"levelNum[" + std::to_string(i) + "]", "must be above the one before"};
}

HouseManager Read(const Json& json, const HouseManager::SpriteLoader& loadSprite) {
  if (!json.is_object()) throw ReadError{"the file", "expected a JSON object"};
  HouseManager manager;
  manager.levelNum = ReadIntList(Member(json, "levelNum", "root"), "levelNum");
  CheckThresholds(manager.levelNum);
  const Json& houses = ReadArray(json, "dataArray", "root");
  if (houses.size() != HouseManager::kHouseCount)
    throw ReadError{"dataArray", "needs exactly " + std::to_string(HouseManager::kHouseCount) +
                                     " houses, has " + std::to_string(houses.size())};
  const HouseData saved;
  for (int i = 0; i < HouseManager::kHouseCount; ++i) {
    const int sideSlots = static_cast<int>(saved.hDatas[i].otherNum.size());
    manager.dataArray[i] =
        ReadHouse(houses[i], "dataArray[" + std::to_string(i) + "]", sideSlots, loadSprite);
  }
  return manager;
}

}  // namespace

std::optional<HouseManager> HouseManager::FromJson(const Json& json, const SpriteLoader& loadSprite,
                                                   std::string& error) {
  try {
    return Read(json, loadSprite);
  } catch (const ReadError& problem) {
    error = problem.where + ": " + problem.what;
    return std::nullopt;
  }
}

std::shared_ptr<const HouseManager> HouseManager::Load(engine::Resources& resources) {
  const std::string path(kResourcePath);
  auto empty = std::make_shared<const HouseManager>();
  auto text = resources.LoadText(path);
  if (!text) return empty;  // the resources have said why
  const Json json = Json::parse(text->text, nullptr, false);
  if (json.is_discarded()) {
    engine::Log::Error(path + ": not valid JSON; no house can be built");
    return empty;
  }
  std::string error;
  auto loaded = FromJson(
      json, [&resources](const std::string& sprite) { return resources.LoadSprite(sprite); },
      error);
  if (!loaded) {
    engine::Log::Error(path + ": " + error + "; no house can be built");
    return empty;
  }
  return std::make_shared<const HouseManager>(std::move(*loaded));
}

int HouseManager::HouseLevel(int experience, int previous) const {
  auto above = std::find_if(levelNum.begin(), levelNum.end(),
                            [experience](int threshold) { return experience < threshold; });
  return above == levelNum.end() ? previous : static_cast<int>(above - levelNum.begin());
}
