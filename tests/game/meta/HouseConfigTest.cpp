#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SourcePaths.h"
#include "engine/base/Log.h"
#include "engine/base/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/meta/HouseManager.h"

using Json = nlohmann::json;

namespace {

// An entry whose coin is its own index in the list, so a slice shows where it came from.
Json Entry(int index) {
  return {{"buildLevelNum", 0},  {"condition", 1}, {"level", 0},       {"coin", index},
          {"experience", index}, {"profit", 0},    {"cooling", 240.0}, {"sprite", nullptr}};
}

Json HouseJson(std::vector<int> ints, int entries) {
  Json list = Json::array();
  for (int i = 0; i < entries; ++i) list.push_back(Entry(i));
  return {{"bulidsList", list}, {"ints", ints}};
}

// Four houses that each fit their saved record: 3 annex stages, 2 side items.
Json SmallConfig() {
  Json houses = Json::array();
  for (int i = 0; i < 4; ++i) houses.push_back(HouseJson({0, 3, 8, 9}, 10));
  return {{"levelNum", {100, 300, 600}}, {"dataArray", houses}};
}

HouseManager Read(const Json& json) {
  std::string error;
  auto manager = HouseManager::FromJson(json, nullptr, error);
  EXPECT_TRUE(manager) << error;
  return manager ? std::move(*manager) : HouseManager{};
}

std::vector<int> Coins(const std::vector<Bulid>& entries) {
  std::vector<int> coins;
  for (const Bulid& entry : entries) coins.push_back(entry.coin);
  return coins;
}

}  // namespace

TEST(HouseSlices, AnnexAndSideItemsFollowTheFiveStages) {
  const House house = Read(SmallConfig()).dataArray[0];
  EXPECT_EQ(Coins(house.GetHouse()), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Coins(house.GetTwo()), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(house.GetOther(2).coin, 8);
  EXPECT_EQ(house.GetOther(3).coin, 9);
  EXPECT_EQ(house.GetNum(), 4);
}

TEST(HouseSlices, StagesAreFiveHoweverLongTheList) {
  Json config = SmallConfig();
  config["dataArray"][1] = HouseJson({0, 3, 8, 9}, 14);
  const House house = Read(config).dataArray[1];
  EXPECT_EQ(Coins(house.GetHouse()), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(HouseSlices, EachCallCopiesAndLogsTheAnnexLength) {
  const House house = Read(SmallConfig()).dataArray[2];
  engine::LogCapture log;
  std::vector<Bulid> first = house.GetTwo();
  first[0].coin = 999;
  const std::vector<Bulid> second = house.GetTwo();
  EXPECT_EQ(Coins(second), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(house.bulidsList[5].coin, 5);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"3", "3"}));
}

TEST(HouseSlices, ABrokenHouseIsReadOnlyWithinItsList) {
  House tooFewInts;
  tooFewInts.ints = {0, 5};
  tooFewInts.bulidsList.resize(3);
  tooFewInts.bulidsList[2].coin = 7;
  EXPECT_EQ(Coins(tooFewInts.GetHouse()), (std::vector<int>{0, 0, 7, 0, 0}));
  EXPECT_TRUE(tooFewInts.GetTwo().empty());
  EXPECT_EQ(tooFewInts.GetOther(2).coin, 0);

  House shortList;
  shortList.ints = {0, 3, 9, 10};  // four annex stages, two side items, but six entries
  shortList.bulidsList.resize(6);
  EXPECT_EQ(shortList.GetTwo().size(), 4u);
  EXPECT_EQ(shortList.GetOther(3).coin, 0);
  EXPECT_EQ(shortList.GetOther(-50).coin, 0);
}

TEST(HouseConfig, ReadsEveryFieldAndAsksForEachPicture) {
  Json config = SmallConfig();
  Json& entry = config["dataArray"][3]["bulidsList"][6];
  entry = {{"buildLevelNum", 2}, {"condition", 14},
           {"level", 3},         {"coin", 120},
           {"experience", 12},   {"profit", 25},
           {"cooling", 240.5},   {"sprite", "House/Picture/3/Annex1"}};
  std::vector<std::string> asked;
  std::string error;
  auto manager = HouseManager::FromJson(
      config,
      [&asked](const std::string& path) {
        asked.push_back(path);
        return std::make_shared<engine::Sprite>();
      },
      error);
  ASSERT_TRUE(manager) << error;
  const Bulid& read = manager->dataArray[3].bulidsList[6];
  EXPECT_EQ(read.buildLevelNum, 2);
  EXPECT_EQ(read.condition, 14);
  EXPECT_EQ(read.level, 3);
  EXPECT_EQ(read.coin, 120);
  EXPECT_EQ(read.experience, 12);
  EXPECT_EQ(read.profit, 25);
  EXPECT_FLOAT_EQ(read.cooling, 240.5f);
  EXPECT_NE(read.sprite, nullptr);
  EXPECT_EQ(manager->dataArray[3].bulidsList[5].sprite, nullptr);  // null in the file
  EXPECT_EQ(asked, (std::vector<std::string>{"House/Picture/3/Annex1"}));
  EXPECT_EQ(manager->levelNum, (std::vector<int>{100, 300, 600}));
}

struct FaultyConfig {
  const char* what;
  std::function<void(Json&)> spoil;
  const char* message;  // a part of the error, naming the place
};

class HouseConfigFaults : public ::testing::TestWithParam<FaultyConfig> {};

TEST_P(HouseConfigFaults, AreRefusedWithWhereAndWhat) {
  Json config = SmallConfig();
  GetParam().spoil(config);
  std::string error;
  EXPECT_FALSE(HouseManager::FromJson(config, nullptr, error));
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HouseConfigFaults,
    ::testing::Values(
        FaultyConfig{"missing field",
                     [](Json& c) { c["dataArray"][1]["bulidsList"][4].erase("coin"); },
                     "dataArray[1].bulidsList[4].coin: is missing"},
        FaultyConfig{"text for a number",
                     [](Json& c) { c["dataArray"][0]["bulidsList"][2]["condition"] = "7"; },
                     "dataArray[0].bulidsList[2].condition: expected an integer"},
        FaultyConfig{"fraction for an integer",
                     [](Json& c) { c["dataArray"][0]["bulidsList"][2]["coin"] = 1.5; },
                     "dataArray[0].bulidsList[2].coin: expected an integer"},
        FaultyConfig{"picture not a path",
                     [](Json& c) { c["dataArray"][2]["bulidsList"][0]["sprite"] = 3; },
                     "dataArray[2].bulidsList[0].sprite"},
        FaultyConfig{"three houses", [](Json& c) { c["dataArray"].erase(3); },
                     "dataArray: needs exactly 4 houses, has 3"},
        FaultyConfig{"no annex bounds",
                     [](Json& c) {
                       c["dataArray"][0]["ints"] = {0, 3};
                     },
                     "dataArray[0].ints: needs 3 to 7 entries"},
        FaultyConfig{"more rows than the drawer",
                     [](Json& c) { c["dataArray"][0]["ints"] = {0, 3, 8, 9, 10, 11, 12, 13}; },
                     "dataArray[0].ints: needs 3 to 7 entries"},
        FaultyConfig{"negative annex length",
                     [](Json& c) {
                       c["dataArray"][2]["ints"] = {0, 3, 4, 5};
                     },
                     "dataArray[2].ints: ints[2] - ints[1] must be at least 2"},
        FaultyConfig{"more side items than saved",
                     [](Json& c) {
                       c["dataArray"][1] = HouseJson({0, 3, 8, 9, 10, 11, 12}, 13);
                     },
                     "dataArray[1]: has 5 side items, the saved house holds 4"},
        FaultyConfig{"list too short",
                     [](Json& c) {
                       c["dataArray"][3] = HouseJson({0, 3, 8, 9}, 9);
                     },
                     "dataArray[3].bulidsList: has 9 entries, the layout needs 10"},
        FaultyConfig{"thresholds not rising",
                     [](Json& c) {
                       c["levelNum"] = {100, 100, 600};
                     },
                     "levelNum[1]: must be above the one before"},
        FaultyConfig{"no thresholds", [](Json& c) { c["levelNum"] = Json::array(); },
                     "levelNum: needs at least one threshold"},
        FaultyConfig{"not an object", [](Json& c) { c = Json::array(); },
                     "expected a JSON object"}),
    [](const ::testing::TestParamInfo<FaultyConfig>& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(HouseLevel, IsTheFirstThresholdAboveTheExperience) {
  HouseManager manager;
  manager.levelNum = {100, 300, 600};
  EXPECT_EQ(manager.HouseLevel(0, 0), 0);
  EXPECT_EQ(manager.HouseLevel(99, 0), 0);
  EXPECT_EQ(manager.HouseLevel(100, 0), 1);
  EXPECT_EQ(manager.HouseLevel(150, 0), 1);
  EXPECT_EQ(manager.HouseLevel(599, 1), 2);
  // Beyond the last threshold the level stays where it was.
  EXPECT_EQ(manager.HouseLevel(600, 2), 2);
  EXPECT_EQ(manager.HouseLevel(5000, 1), 1);
}

class HouseConfigLoad : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEchoToStderr(false); }

  engine::Resources& ResourcesAt(const std::string& root) {
    auto& resources = scene.System<engine::Resources>();
    resources.SetRoot(root);
    return resources;
  }

  engine::LogCapture log;
  engine::Scene scene;
};

TEST_F(HouseConfigLoad, TheGamesAssetLoadsWithEveryPicture) {
  auto manager = HouseManager::Load(ResourcesAt(UNPARK_SOURCE_ASSETS));
  ASSERT_EQ(manager->dataArray.size(), 4u);
  for (size_t i = 0; i < manager->dataArray.size(); ++i) {
    const House& house = manager->dataArray[i];
    EXPECT_GE(house.GetNum(), 3) << "house " << i;
    for (size_t k = 0; k < house.bulidsList.size(); ++k) {
      ASSERT_NE(house.bulidsList[k].sprite, nullptr) << "house " << i << " entry " << k;
      EXPECT_GT(house.bulidsList[k].sprite->Size().x, 0.0f);
    }
  }
  for (const engine::LogLine& line : log.Lines())
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(HouseConfigLoad, AMissingOrBrokenAssetOffersNothingToBuild) {
  const auto folder = std::filesystem::temp_directory_path() / "unpark-house-config-test";
  std::filesystem::create_directories(folder / "Config");
  auto& resources = ResourcesAt(folder.string());

  auto missing = HouseManager::Load(resources);
  EXPECT_EQ(missing->dataArray.size(), 4u);
  for (const House& house : missing->dataArray) EXPECT_EQ(house.GetNum(), 0);

  { std::ofstream(folder / "Config/House.json") << "{\"levelNum\": [1, 2], \"dataArray\": ["; }
  resources.ClearCache();
  log.Clear();
  auto malformed = HouseManager::Load(resources);
  EXPECT_EQ(malformed->dataArray[0].GetNum(), 0);
  EXPECT_TRUE(log.Contains("Config/House"));

  { std::ofstream(folder / "Config/House.json") << "{\"levelNum\": [], \"dataArray\": []}"; }
  resources.ClearCache();
  log.Clear();
  auto unusable = HouseManager::Load(resources);
  EXPECT_EQ(unusable->dataArray[3].GetNum(), 0);
  EXPECT_TRUE(log.Contains("Config/House: levelNum: needs at least one threshold"));
  std::filesystem::remove_all(folder);
}
