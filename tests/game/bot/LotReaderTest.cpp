#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "BotScenario.h"
#include "game/bot/AutoplayBot.h"
#include "game/bot/FlickDriver.h"
#include "game/bot/LotReader.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "solver/FlickPlan.h"

namespace {

// Three cars, each in another's way: B stands under A, C beside B's lane.
const std::vector<std::string> kCrowdedLot = {
    "#........#",  //
    "..........",  //
    "..AAA.....",  //
    "..AAA.....",  //
    "...BB.....",  //
    "...BB.CC..",  //
    "...BB.CC..",  //
    "......CC..",  //
    "..........",  //
    "#........#",
};

class LotReaderTest : public BotScenario {
 protected:
  void SetUp() override {
    Boot(1);
    SettleOnLot();
    ShowLot(kCrowdedLot);
  }

  // Asks the reader afresh, as the page's test query does, and plays the flick it advises with
  // the pointer; false once every car has left. The reason of a refusal fails the test.
  bool PlayTheNextFlick() {
    std::string why;
    const std::unique_ptr<LotReader> reader = LotReader::ReadNow(*LoadScene::Instance, why);
    EXPECT_NE(reader, nullptr) << why;
    if (!reader) return false;
    const LotReader::Reading reading = reader->Now();
    EXPECT_EQ(reading.problem, "") << reader->Whereabouts();
    if (!reading.problem.empty() || reading.state.AllLeft()) return false;
    solver::FlickPlan plan(reader->lot());
    const std::optional<solver::Flick> flick = plan.Next(reading.state);
    EXPECT_TRUE(flick) << "no flick from here: " << plan.LastSearch().reason;
    if (!flick) return false;
    const int sign = flick->direction == solver::Direction::Positive ? 1 : -1;
    FlickDriver pointer;
    const bool started = pointer.Start(game->scene(), *reader->GameCar(flick->car), sign, why);
    EXPECT_TRUE(started) << why;
    if (!started) return false;
    drive = [&pointer](engine::Scene& scene) { pointer.Step(scene.input()); };
    game->RunUntil([&pointer] { return !pointer.Busy(); }, 1.0f);
    drive = nullptr;
    // The car slides until it stops or reaches the road.
    game->RunSeconds(1.5f);
    return true;
  }
};

TEST_F(LotReaderTest, ALotIsReadWhereverItsCarsStandSoItCanBePlayedOutFlickByFlick) {
  std::string why;
  ASSERT_NE(LotReader::Read(*LoadScene::Instance, why), nullptr) << why;
  int flicks = 0;
  while (flicks < 10 && PlayTheNextFlick()) {
    ++flicks;
    if (flicks == 1) {
      // A level under way is no longer the level as built.
      EXPECT_EQ(LotReader::Read(*LoadScene::Instance, why), nullptr);
      EXPECT_NE(why.find("does not stand where its image draws it"), std::string::npos) << why;
    }
  }
  EXPECT_GE(flicks, 3) << "each car takes at least one flick";
  ASSERT_NE(LotReader::ReadNow(*LoadScene::Instance, why), nullptr) << why;
  EXPECT_TRUE(LotReader::ReadNow(*LoadScene::Instance, why)->Now().state.AllLeft());
}

}  // namespace
