#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/StartLevel.h"
#include "game/core/SaveCodec.h"

namespace unpark {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class StartLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("unpark-start-level-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(StartLevelTest, WritesFreshSavesOnTheLevel) {
  ASSERT_EQ(WriteStartLevel(dir_, 103), "");
  auto play = SaveCodec::DecodePlayData(Bytes(dir_ / "Car.bin"));
  ASSERT_TRUE(play) << play.error;
  EXPECT_EQ(play.value->Level(), 103);
  EXPECT_EQ(play.value->Coin(), 0);
  auto house = SaveCodec::DecodeHouseData(Bytes(dir_ / "House.bin"));
  EXPECT_TRUE(house) << house.error;
}

// A folder with either save file in it is a player's: nothing there changes.
TEST_F(StartLevelTest, NeverReplacesProgress) {
  for (const char* name : {"Car.bin", "House.bin"}) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / name, std::ios::binary) << "players bytes";
    const std::string problem = WriteStartLevel(dir_, 5);
    EXPECT_NE(problem.find(name), std::string::npos) << problem;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    const std::vector<std::uint8_t> kept = Bytes(dir_ / name);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "players bytes");
  }
}

}  // namespace
}  // namespace unpark
