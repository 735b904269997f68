// The property rule: every property write of the game manager's progress saves both files at
// once; changes inside arrays, lists, tasks and houses wait for the next save.

#include <gtest/gtest.h>

#include <functional>

#include "SaveScenario.h"
#include "SaveTestFiles.h"
#include "TempFolder.h"
#include "game/core/GameManager.h"
#include "game/core/NrbfReader.h"
#include "game/core/SaveCodec.h"

using save_test::Bytes;
using save_test::ReadBytes;

namespace {

class PropertyRule : public ::testing::Test {
 protected:
  void SetUp() override {
    manager.saveStore = SaveStore(folder.Path(), [](SaveStore::LogLevel, const std::string&) {});
    GameManager::Instance = &manager;
    manager.LoadData();
  }
  void TearDown() override { GameManager::Instance = nullptr; }

  Bytes Car() { return ReadBytes(folder / "Car.bin"); }
  Bytes House() { return ReadBytes(folder / "House.bin"); }
  std::string SavedData() {
    auto data = SaveCodec::DecodePlayData(Car());
    return data ? SaveScenario::Dump(*data.value) : data.error;
  }
  std::string SavedHouses() {
    auto houses = SaveCodec::DecodeHouseData(House());
    return houses ? SaveScenario::Dump(*houses.value) : houses.error;
  }

  TempFolder folder;
  GameManager manager;
  PlayData& data = manager.data;
};

TEST_F(PropertyRule, EveryPropertyWriteSavesBothFiles) {
  std::vector<bool> twelve(12, true);
  const std::vector<std::pair<const char*, std::function<void()>>> writes{
      {"Level", [&] { data.Level(2); }},
      {"Coin", [&] { data.Coin(500); }},
      {"NowCar", [&] { data.NowCar(4); }},
      {"NowHouse", [&] { data.NowHouse(3); }},
      {"Cars", [&] { data.Cars(twelve); }},
      {"House", [&] { data.House(std::vector<bool>(9, true)); }},
      {"Days", [&] { data.Days(std::vector<bool>(7, true)); }},
      {"SkinProgress", [&] { data.SkinProgress(0.75f); }},
      {"DaysList",
       [&] {
         StringList days;
         days.Add("12/5");
         data.DaysList(std::move(days));
       }},
      {"HouseExperience", [&] { data.HouseExperience(40); }},
      {"IsSound", [&] { data.IsSound(false); }},
      {"IsShock", [&] { data.IsShock(true); }},
      {"Key", [&] { data.Key(2); }},
  };
  int round = 0;
  for (const auto& [property, write] : writes) {
    // A house change waiting for the next save rides along with every property write.
    manager.houseData.hDatas[0].lastTime = std::to_string(round++);
    Bytes before = Car();
    write();
    EXPECT_NE(Car(), before) << property << " did not save Car.bin";
    EXPECT_EQ(SavedData(), SaveScenario::Dump(data)) << property;
    EXPECT_EQ(SavedHouses(), SaveScenario::Dump(manager.houseData)) << property;
  }
}

TEST_F(PropertyRule, ElementWritesSaveNothingUntilTheNextPropertyWrite) {
  Bytes car = Car();
  Bytes house = House();
  data.Cars()[3] = true;
  data.DaysList().Add("12/5");
  data.tasks[0].progress = 3;
  manager.houseData.hDatas[1].lastTime = "5/14/30";
  EXPECT_EQ(Car(), car);
  EXPECT_EQ(House(), house);

  data.Coin(10);
  auto saved = SaveCodec::DecodePlayData(Car());
  ASSERT_TRUE(saved) << saved.error;
  EXPECT_TRUE(saved.value->Cars()[3]);
  EXPECT_TRUE(saved.value->DaysList().Contains("12/5"));
  EXPECT_EQ(saved.value->tasks[0].progress, 3);
  EXPECT_EQ(SavedHouses(), SaveScenario::Dump(manager.houseData));
}

TEST_F(PropertyRule, NowHouseIsSavedAsTheMemberNowTheme) {
  data.NowHouse(5);
  auto graph = NrbfReader::Read(Car());
  ASSERT_TRUE(graph) << graph.error;
  EXPECT_EQ(graph.value->Root().Member("nowTheme")->AsInt32(), 5);
}

TEST_F(PropertyRule, WritesToAnotherPlayDataSaveNothing) {
  Bytes car = Car();
  PlayData other;
  other.Coin(999);
  EXPECT_EQ(Car(), car);
}

TEST_F(PropertyRule, ClearingTheDayKeysWritesAShorterFileThatReadsBack) {
  for (const char* day : {"12/1", "12/2", "12/3", "12/4", "12/5"}) data.DaysList().Add(day);
  data.Coin(1);
  std::size_t withDays = Car().size();
  data.DaysList().Clear();
  data.Coin(2);
  EXPECT_LT(Car().size(), withDays);
  EXPECT_EQ(SavedData(), SaveScenario::Dump(data));
  EXPECT_EQ(Car().size(), SaveCodec().Encode(data).size()) << "no stale bytes after the message";
}

}  // namespace
