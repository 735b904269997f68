#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/GameStatics.h"
#include "game/bridge/AdControl.h"
#include "game/bridge/AdManagers.h"
#include "game/level/LoadScene.h"
#include "game/meta/HouseCamra.h"
#include "game/meta/SignPage.h"
#include "game/play/Car.h"
#include "game/play/HomePage.h"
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
  if (LoadScene::Instance && !LoadScene::Instance->cars.empty()) {
    Car& car = *LoadScene::Instance->cars.front();
    const engine::Vec2 at = game.ScreenPointOf(car.transform().Position());
    game.Flick(at, at + engine::Vec2(0.0f, -200.0f));
  }
  game.RunSeconds(3.0f);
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
  if (LoadScene::Instance && !LoadScene::Instance->cars.empty())
    Car::nowSelectCar = LoadScene::Instance->cars.front().get();
  HouseCamra::isOn = true;
  SignPage::signNum = SignPage::kSeventhDay;
  EXPECT_FALSE(GameStatics::Leftovers().empty());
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
  ASSERT_NE(first.find("ShopPage"), std::string::npos) << "the shop was never opened";
  AGameThatLeavesItsMark();
  const std::string again = FirstSeconds();
  EXPECT_EQ(first == again, true) << "the second run differs from the first";
  if (first != again) {
    std::istringstream a(first), b(again);
    std::string lineA, lineB;
    while (std::getline(a, lineA) && std::getline(b, lineB)) {
      if (lineA == lineB) continue;
      ADD_FAILURE() << "first difference:\n  " << lineA << "\n  " << lineB;
      break;
    }
  }
}

}  // namespace
