#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "game/GameStatics.h"
#include "game/bot/FlickDriver.h"
#include "game/bot/LotReader.h"
#include "game/bridge/AdControl.h"
#include "game/bridge/AdManagers.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/meta/HouseCamra.h"
#include "game/meta/SignPage.h"
#include "game/play/Car.h"
#include "game/play/HomePage.h"
#include "game/ui/UIManager.h"
#include "solver/FlickPlan.h"
#include "support/ScreenDriver.h"

namespace {

// The scene as text: every object's path, whether it is active, where it stands and what its
// text says. Two runs that show the player the same thing give the same text.
void Describe(const engine::GameObject& object, const std::string& path, std::ostream& out) {
  const engine::Vec3 at = object.transform().LocalPosition();
  out << path << (object.activeSelf() ? " on " : " off ") << std::lround(at.x * 100) << ','
      << std::lround(at.y * 100) << ',' << std::lround(at.z * 100);
  if (const auto* text = object.GetComponent<engine::Text>()) out << " \"" << text->text << '"';
  out << '\n';
  for (const auto& child : object.Children()) Describe(*child, path + '/' + child->name(), out);
}

std::string SaveFileBytes(const GameHarness& game) {
  std::string bytes;
  for (const char* name : {"Car.bin", "House.bin"}) {
    std::ifstream file(game.dataDir() / name, std::ios::binary);
    bytes += std::string(name) + ':' +
             std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return bytes;
}

// Flicks the car the shortest way out names first, as the bot finds it; false, with the
// reason, when there is none.
bool FlickTheWayOut(GameHarness& game, std::string& why) {
  why = "no level is loaded";
  const auto reader = LoadScene::Instance ? LotReader::Read(*LoadScene::Instance, why) : nullptr;
  if (!reader) return false;
  solver::FlickPlan plan(reader->lot());
  const auto flick = plan.Next(reader->Now().state);
  if (!flick) return (why = "no way out"), false;
  const int sign = flick->direction == solver::Direction::Positive ? 1 : -1;
  const auto gesture = FlickDriver::Gesture(game.scene(), *reader->GameCar(flick->car), sign, why);
  if (!gesture) return false;
  game.Flick(gesture->press, gesture->drag);
  return true;
}

// A player's first seconds on a fresh save: the calendar of the first launch, the shop, a
// flick on the in-level screen. What the scene and the save files show at the end.
std::string FirstSeconds() {
  GameHarness game(GameHarness::Options::WithScriptedHost());
  EXPECT_TRUE(game.booted());
  game.RunSeconds(1.0f);
  std::ostringstream seen;
  Describe(game.scene().Root(), "", seen);
  screens::BackToLevel(game);
  screens::Tap(game, screens::TopPanel<HomePage>()->shopBtn->gameObject());
  game.RunSeconds(2.0f);
  Describe(game.scene().Root(), "", seen);
  screens::BackToLevel(game);
  game.RunSeconds(1.0f);
  std::string why;
  if (!FlickTheWayOut(game, why)) {
    ADD_FAILURE() << "no flick on level 1: " << why;
    return seen.str();
  }
  // The car drives round to the exit; the win screen comes up once it has passed.
  game.RunUntil([] { return screens::StackNames().back() == "WinPage"; }, 10.0f);
  game.RunSeconds(0.5f);
  Describe(game.scene().Root(), "", seen);
  for (const auto& call : game.host()->Calls()) seen << "host " << call.method << '\n';
  return seen.str() + SaveFileBytes(game);
}

// A game that leaves behind all the game keeps beyond a scene: the bridge's instances with a
// host, a selected car, the house camera's drawer open, the seventh sign-in day.
void AGameThatLeavesItsMark() {
  GameHarness game(GameHarness::Options::WithScriptedHost());
  ASSERT_TRUE(game.booted());
  game.RunFrames(5);
  AdControl::Instance()->Init();
  ASSERT_TRUE(LoadScene::Instance && !LoadScene::Instance->cars.empty()) << "no car to select";
  Car::nowSelectCar = LoadScene::Instance->cars.front().get();
  HouseCamra::isOn = true;
  SignPage::signNum = SignPage::kSeventhDay;
  EXPECT_FALSE(GameStatics::Leftovers().empty());
}

// The first line where two descriptions differ, both versions; empty when they are the same.
std::string FirstDifference(const std::string& first, const std::string& second) {
  std::istringstream a(first), b(second);
  std::string lineA, lineB;
  while (true) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return {};
    if (!moreA || !moreB || lineA != lineB)
      return "first run: " + (moreA ? lineA : "<end>") +
             "\nlater run: " + (moreB ? lineB : "<end>");
  }
}

class GameStaticsTest : public ::testing::Test {
 protected:
  // Undoes the mark by hand, not through the reset under test, so that a broken reset fails
  // only the test that shows it and does not leave the same mark on both runs of the next.
  void TearDown() override {
    AndroidControl::Depose();
    AdControl::Depose();
    AdManager::Depose();
    Car::nowSelectCar.reset();
    HouseCamra::isOn = false;
    SignPage::signNum = 0;
  }
};

TEST_F(GameStaticsTest, ResetLeavesEveryOneAsAFreshProcessHasIt) {
  AGameThatLeavesItsMark();
  EXPECT_EQ(GameStatics::Leftovers(), std::vector<std::string>{})
      << "a game's end left these for the next";
  // Looked at one by one as well, not only through the reset's own list.
  const std::vector<std::pair<const char*, bool>> fresh = {
      {"AndroidControl", !AndroidControl::Exists()},
      {"AdControl", !AdControl::Exists()},
      {"AdManager", !AdManager::Exists()},
      {"SignPage::signNum", SignPage::signNum == 0},
      {"HouseCamra::isOn", !HouseCamra::isOn},
      {"HouseCamra::houseCamera", !HouseCamra::houseCamera},
      {"GameManager::HouseManager", !GameManager::HouseManager},
      {"GameManager::Instance", GameManager::Instance == nullptr},
      {"UIManager::Instance", UIManager::Instance == nullptr},
      {"LoadScene::Instance", LoadScene::Instance == nullptr},
  };
  for (const auto& [name, isFresh] : fresh) EXPECT_TRUE(isFresh) << name << " outlived its game";
  SignPage::signNum = SignPage::kSeventhDay;
  HouseCamra::isOn = true;
  AndroidControl::Instance();
  ASSERT_EQ(GameStatics::Leftovers(),
            (std::vector<std::string>{"AndroidControl", "SignPage::signNum", "HouseCamra::isOn"}));
  GameStatics::Reset();
  EXPECT_EQ(GameStatics::Leftovers(), std::vector<std::string>{});
}

// Whatever an earlier game in the same process did, the next one plays as on a new start: a
// static that outlives the runtime and is not reset shows here as a different scene or save.
TEST_F(GameStaticsTest, AGamePlaysTheSameAfterAnyEarlierOne) {
  const std::string first = FirstSeconds();
  ASSERT_NE(first.find("/Canvas/ShopPage"), std::string::npos) << "the shop was never opened";
  ASSERT_NE(first.find("/Canvas/WinPage"), std::string::npos) << "the flick did not win level 1";
  AGameThatLeavesItsMark();
  EXPECT_EQ(FirstDifference(first, FirstSeconds()), "");
}

}  // namespace
