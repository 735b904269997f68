#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "HomeScenario.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/HomePage.h"
#include "game/play/TipManager.h"
#include "game/play/UITip.h"
#include "game/play/Woman.h"
#include "game/screens/QuitPage.h"
#include "game/ui/UIManager.h"

namespace {

using engine::Vec2;

// A hint the hand shows: the car (its index in the lot) and whether it points towards +x or
// +z (true) or the other way.
struct Hint {
  size_t car;
  bool isRightOrUp;
};

struct HintCase {
  const char* name;
  std::vector<std::string> lot;
  std::optional<Hint> expected;
};

// The on-screen way the hand slides for a hint (the lot is seen at a slant).
Vec2 ScreenWay(CarState axis, bool isRightOrUp) {
  const Vec2 way = axis == CarState::X ? Vec2(1.0f, -0.5f) : Vec2(0.5f, 1.0f);
  return isRightOrUp ? way : -way;
}

// Cars are numbered as the lot is scanned: columns from the right, each from the bottom up.
// '#' inside the lot is an obstacle, on its border a fence piece.
const std::vector<HintCase> kHints = {
    {"OneCarFreeTowardsPlusX",
     {
         "#..........#",  //
         "............",  //
         "............",  //
         "......#.PPP.",  //
         "........PPP.",  //
         "............",  //
         "............",  //
         "#..........#",
     },
     Hint{0, true}},
    {"LastFreeCarInListOrderWins",
     {
         "#..........#",  //
         "............",  //
         "............",  //
         "......#.PPP.",  //
         "........PPP.",  //
         "...#........",  //
         "............",  //
         "...QQ.......",  //
         "...QQ.......",  //
         "............",  //
         "............",  //
         "#..........#",
     },
     Hint{1, false}},
    {"CarFreeBothWaysIsHintedTheNegativeWay",
     {
         "#......#",  //
         "........",  //
         "...AA...",  //
         "...AA...",  //
         "........",  //
         "#......#",
     },
     Hint{0, false}},
    // A (an X car) is walled in by the fence on its left and by B (a Z car, one unit above
    // A's middle) on its right; B clears A's lane going down by more than 3 or up by more
    // than 1. The pieces in B's column set its room: 4.05 down here, 0.05 up.
    {"ZBlockerWithRoomBelowIsHintedDown",
     {
         "#..........#",  //
         "............",  //
         "............",  //
         "............",  //
         ".......#....",  //
         ".......BB...",  //
         "#.AAA..BB...",  //
         "..AAA.......",  //
         "............",  //
         "............",  //
         "............",  //
         "#......#...#",
     },
     Hint{0, false}},
    // Room 2.05 down (not more than 3), 2.05 up (more than 1).
    {"ZBlockerWithRoomAboveOnlyIsHintedUp",
     {
         "#..........#",  //
         "............",  //
         ".......#....",  //
         "............",  //
         "............",  //
         ".......BB...",  //
         "#.AAA..BB...",  //
         "..AAA.......",  //
         "............",  //
         ".......#....",  //
         "............",  //
         "#..........#",
     },
     Hint{0, true}},
    // Room 2.05 down, 0.05 up: B cannot clear the lane.
    {"ZBlockerWithoutRoomIsNotHinted",
     {
         "#..........#",  //
         "............",  //
         "............",  //
         "............",  //
         ".......#....",  //
         ".......BB...",  //
         "#.AAA..BB...",  //
         "..AAA.......",  //
         "............",  //
         ".......#....",  //
         "............",  //
         "#..........#",
     },
     std::nullopt},
    // A (a Z car) is shut in by the fence below and by B (an X car of length 3 whose centre
    // lies 1.5 to +x of A's) above; B clears the lane going -x by more than 3.5 or +x by more
    // than 1.5. Obstacles in B's row set its room: 4.55 down here, 0.55 up.
    {"XBlockerWithRoomTowardsMinusXIsHintedThatWay",
     {
         "#..........#",  //
         "............",  //
         "............",  //
         "............",  //
         "#....BBB#...",  //
         ".....BBB....",  //
         "............",  //
         "............",  //
         "....AA......",  //
         "....AA......",  //
         "............",  //
         "#...#......#",
     },
     Hint{0, false}},
    // Room 2.55 towards -x, 2.55 towards +x.
    {"XBlockerWithRoomTowardsPlusXOnlyIsHintedThatWay",
     {
         "#..........#",  //
         "............",  //
         "............",  //
         "............",  //
         "..#..BBB..#.",  //
         ".....BBB....",  //
         "............",  //
         "............",  //
         "....AA......",  //
         "....AA......",  //
         "............",  //
         "#...#......#",
     },
     Hint{0, true}},
    // Room 2.55 towards -x, 0.55 towards +x.
    {"XBlockerWithoutRoomIsNotHinted",
     {
         "#..........#",  //
         "............",  //
         "............",  //
         "............",  //
         "..#..BBB#...",  //
         ".....BBB....",  //
         "............",  //
         "............",  //
         "....AA......",  //
         "....AA......",  //
         "............",  //
         "#...#......#",
     },
     std::nullopt},
};

const std::vector<std::string>& LotOf(const char* name) {
  for (const HintCase& c : kHints)
    if (std::string(c.name) == name) return c.lot;
  throw std::runtime_error(std::string("no lot ") + name);
}

// Two Z cars abreast, each free both ways: car 0 on the right, car 1 on the left.
const std::vector<std::string> kTwoFreeCars = {
    "#........#",  //
    "..........",  //
    "...AA.BB..",  //
    "...AA.BB..",  //
    "...AA.BB..",  //
    "..........",  //
    "#........#",
};

void PrintTo(const HintCase& c, std::ostream* os) {
  *os << c.name;
}

}  // namespace

class HintTable : public HomeScenario, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTable, CompletedVideoPutsTheHandOnTheCarTheRulesChoose) {
  Start();
  Load(GetParam().lot);
  Tap(Home().adTipBtn);
  EXPECT_EQ(HostCalls("showRwAd", "point_video"), 1);
  EXPECT_EQ(HostCalls("umengOnEvent", "point"), 1);
  EXPECT_FALSE(HandShown()) << "nothing before the video is watched";

  Answer("AdCompleteCallback");
  ASSERT_TRUE(TipManager::Instance->isTip());
  EXPECT_TRUE(HandShown());
  engine::RectTransform& hand = engine::RectTransform::Require(Hand().gameObject());
  const std::optional<Hint> expected = GetParam().expected;
  if (!expected) {
    EXPECT_FALSE(Hand().tween.IsActive()) << "no car to hint: the hand is not moved";
    return;
  }
  const Car& car = CarAt(expected->car);
  const Vec2 over = game->ScreenPointOf(car.transform().Position());
  EXPECT_NEAR(glm::distance(hand.ScreenPosition(), over), 0.0f, 1.0f)
      << "the hand stands on car " << expected->car;
  const Vec2 start = hand.anchoredPosition;
  game->RunSeconds(1.0f);
  const Vec2 moved = hand.anchoredPosition - start;
  const Vec2 way = glm::normalize(ScreenWay(car.carState, expected->isRightOrUp));
  EXPECT_GT(glm::length(moved), 5.0f);
  EXPECT_GT(glm::dot(glm::normalize(moved), way), 0.999f) << "the hand slides the way to flick";
}

INSTANTIATE_TEST_SUITE_P(Hints, HintTable, ::testing::ValuesIn(kHints),
                         [](const auto& info) { return std::string(info.param.name); });

class HintScenario : public HomeScenario {
 protected:
  // Buys the hint through the button and the host's completed video.
  void BuyHint() {
    Tap(Home().adTipBtn);
    Answer("AdCompleteCallback");
  }
  // The car the hand stands on, or -1 when it stands on none.
  int HintedCar() {
    const Vec2 hand = engine::RectTransform::Require(Hand().gameObject()).ScreenPosition();
    for (size_t i = 0; i < LoadScene::Instance->cars.size(); ++i)
      if (glm::distance(hand, game->ScreenPointOf(CarAt(i).transform().Position())) < 1.0f)
        return static_cast<int>(i);
    return -1;
  }
};

TEST_F(HintScenario, ClosedOrFailedVideoLeavesTheHintOff) {
  for (const char* answer : {"AdCloseCallback", "AdErrorCallback"}) {
    Start();
    Load(LotOf("OneCarFreeTowardsPlusX"));
    Tap(Home().adTipBtn);
    Answer(answer);
    game->RunSeconds(0.5f);
    EXPECT_FALSE(TipManager::Instance->isTip()) << answer;
    EXPECT_FALSE(HandShown()) << answer;
    EXPECT_EQ(HostCalls("umengOnEvent", "point"), 1) << "the request is counted: " << answer;
  }
}

TEST_F(HintScenario, HandMovesOnAsCarsReachTheRoadAndHidesWhenAllHave) {
  Start();
  Load(kTwoFreeCars);
  BuyHint();
  ASSERT_EQ(HintedCar(), 1) << "both are free both ways: the last one, downwards";
  Flick(CarAt(1), kDown);
  ASSERT_TRUE(game->RunUntil([this] { return CarAt(1).isInRoad; }, 3.0f));
  game->RunFrames(1);
  EXPECT_EQ(HintedCar(), 0) << "the hint moved on to the car left in the lot";
  EXPECT_TRUE(HandShown());

  Flick(CarAt(0), kDown);
  ASSERT_TRUE(game->RunUntil([this] { return CarAt(0).isInRoad; }, 3.0f));
  EXPECT_TRUE(game->RunUntil([this] { return !HandShown(); }, 2.1f))
      << "hidden at the end of the loop after the last car reached the road";
}

// A car whose only way out crosses her walk: the hand says "wait" by fading while she stands
// in that way, and shows at full strength again once she has walked on.
TEST_F(HintScenario, TheHandFadesWhileThePedestrianStandsInTheHintedWay) {
  Start();
  Load({
      "#........#",  //
      ".....*....",  //
      ".....*....",  //
      "#AAA.*....",  //
      "#AAA.*....",  //
      ".....*....",  //
      ".....*....",  //
      "#........#",
  });
  BuyHint();
  ASSERT_EQ(HintedCar(), 0);
  ASSERT_TRUE(HandShown());
  const auto* hand = Hand().gameObject().GetComponent<engine::Image>();
  ASSERT_NE(hand, nullptr);
  const Car& car = CarAt(0);
  Woman* woman = nullptr;
  for (const auto& child : LoadScene::Instance->gameObject().Children())
    if (!woman) woman = child->GetComponentInChildren<Woman>();
  ASSERT_NE(woman, nullptr);
  // Her distance from the middle of the car's two-cell lane: in it on one of its rows, clear of
  // it two cells on.
  const auto fromTheLane = [&] {
    return std::abs(woman->transform().Position().z - car.transform().Position().z);
  };
  for (bool waiting : {true, false, true}) {
    SCOPED_TRACE(waiting ? "she steps into the lane" : "she walks out of it");
    ASSERT_TRUE(game->RunUntil(
        [&] { return waiting ? fromTheLane() < 0.6f : fromTheLane() > 2.0f; }, 8.0f));
    game->RunFrames(1);
    EXPECT_FLOAT_EQ(hand->color.a, waiting ? UITip::kWaitAlpha : 1.0f);
  }
}

TEST_F(HintScenario, HintBoughtAgainIsWorkedOutAfresh) {
  Start();
  Load(LotOf("LastFreeCarInListOrderWins"));
  // Suggestions left from earlier in the level that no longer fit it.
  TipManager::Instance->tipCar = &CarAt(0);
  TipManager::Instance->tipMoveCar = &CarAt(0);
  BuyHint();
  EXPECT_EQ(HintedCar(), 1);
  EXPECT_FALSE(TipManager::Instance->isRightOrUp);
}

TEST_F(HintScenario, SkipEndsTheHintAndHidesTheHand) {
  // Past level 1, whose own first-launch hint would come back over the rebuilt lot.
  Start([](PlayData& data) { data.Level(2); });
  BuyHint();
  ASSERT_TRUE(HandShown());
  Tap(Home().skipBtn);
  Answer("AdCompleteCallback");
  EXPECT_FALSE(TipManager::Instance->isTip());
  EXPECT_FALSE(HandShown());
}

TEST_F(HintScenario, RestartEndsTheHintButTheHandLoopsOnUntilTheScreenIsResumed) {
  Start([](PlayData& data) { data.Level(2); });
  BuyHint();
  ASSERT_TRUE(HandShown());
  const Vec2 before = engine::RectTransform::Require(Hand().gameObject()).anchoredPosition;
  Tap(Home().reStartBtn);
  EXPECT_FALSE(TipManager::Instance->isTip());
  game->RunSeconds(0.5f);
  EXPECT_TRUE(HandShown()) << "the hand keeps looping at its last place";
  EXPECT_LT(
      glm::distance(engine::RectTransform::Require(Hand().gameObject()).anchoredPosition, before),
      40.0f);
  // The quit screen over the level and back: the in-level screen is resumed.
  game->PressKey(engine::Key::Back);
  game->RunFrames(1);
  ASSERT_TRUE(IsOnTop(UIPanelType::QUIT_PAGE));
  game->RunSeconds(0.5f);
  Tap(dynamic_cast<QuitPage&>(*UIManager::Instance->GetPanel(UIPanelType::QUIT_PAGE)).btnBack);
  ASSERT_TRUE(IsOnTop(UIPanelType::HOME_PAGE));
  EXPECT_FALSE(HandShown()) << "hidden once the screen is resumed";
}

TEST_F(HintScenario, KeyTComputesTheHintWithoutAVideo) {
  Start();
  Load(LotOf("LastFreeCarInListOrderWins"));
  game->PressKey(engine::Key::T);
  game->RunFrames(1);
  EXPECT_TRUE(TipManager::Instance->isTip());
  EXPECT_EQ(TipManager::Instance->tipCar.get(), &CarAt(1));
  EXPECT_FALSE(TipManager::Instance->isRightOrUp);
  EXPECT_EQ(HostCalls("showRwAd"), 0);
}
