#include <gtest/gtest.h>

#include <algorithm>

#include "LotScenario.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MeshRenderer.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/TipManager.h"
#include "game/ui/UIManager.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A: an X car of length 3 (car 0, met first from the right); B: a Z car of length 3.
const std::vector<std::string> kTwoCars = {
    "#........#",  //
    "..........",  //
    "..BB......",  //
    "..BB......",  //
    "..BB......",  //
    "..........",  //
    "......AAA.",  //
    "......AAA.",  //
    "..........",  //
    "#........#",
};

class FlickScenario : public LotScenario {
 protected:
  void SetUp() override {
    LotScenario::SetUp();
    Load(kTwoCars);
  }
  Car& A() { return CarAt(0); }
  Car& B() { return CarAt(1); }
};

TEST_F(FlickScenario, LotIsBuiltAsDrawn) {
  EXPECT_EQ(A().carState, CarState::X);
  EXPECT_EQ(A().carLenth, 3);
  EXPECT_EQ(B().carState, CarState::Z);
  EXPECT_EQ(B().carLenth, 3);
}

TEST_F(FlickScenario, AMoveInsideTheDragThresholdDoesNotLaunchAndOnePastItLaunchesFifteenUnits) {
  const Vec3 start = A().transform().Position();
  const float threshold = game->scene().DragThresholdPixels();
  Press(A());
  MoveBy({-(threshold - 0.01f), 0.0f});
  game->RunFrames(2);
  EXPECT_FALSE(A().canMove);
  EXPECT_TRUE(engine::ApproxEqual(A().transform().Position(), start));
  MoveBy({-(threshold + 0.01f), 0.0f});
  EXPECT_TRUE(A().canMove);
  EXPECT_TRUE(engine::ApproxEqual(A().endPos - A().startPos, {-15, 0, 0}));
  // Moving on in the same press launches nothing more.
  const Vec3 end = A().endPos;
  MoveBy({40.0f, 0.0f});
  MoveBy({-60.0f, 10.0f});
  Release();
  EXPECT_TRUE(engine::ApproxEqual(A().endPos, end));
  // It slides at 15 units a second: a fifth of a second is 3 units, with room to spare.
  const Vec3 from = A().transform().Position();
  game->RunSeconds(0.2f);
  EXPECT_NEAR(A().transform().Position().x - from.x, -3.0f, 0.01f);
}

TEST_F(FlickScenario, DirectionOfTheLaunchFollowsTheFlickOnScreen) {
  // On screen world +x runs to the lower right and +z to the upper right; the drag counts by
  // its share along the car's axis as drawn, so a drag to the right sends the z car up-right
  // and a drag straight up sends the x car up-left.
  struct Case {
    size_t car;
    Vec2 flick;
    Vec3 offset;
  } cases[] = {
      {0, {20, -10}, {15, 0, 0}}, {0, {-20, 10}, {-15, 0, 0}},  {0, {0, 20}, {-15, 0, 0}},
      {1, {10, 20}, {0, 0, 15}},  {1, {-10, -20}, {0, 0, -15}}, {1, {20, 0}, {0, 0, 15}},
      {1, {20, -3}, {0, 0, 15}},  {1, {-20, 3}, {0, 0, -15}},
  };
  for (const Case& c : cases) {
    Load(kTwoCars);
    Car& car = CarAt(c.car);
    Flick(car, c.flick);
    EXPECT_TRUE(engine::ApproxEqual(car.endPos - car.startPos, c.offset))
        << "car " << c.car << " flicked " << c.flick.x << ", " << c.flick.y;
  }
}

TEST_F(FlickScenario, CarsIgnoreTouchesWhileAnotherScreenIsOnTop) {
  const Vec3 start = A().transform().Position();
  UIManager::Instance->PushPanel(UIPanelType::QUIT_PAGE);
  game->RunFrames(1);
  ASSERT_TRUE(IsOnTop(UIPanelType::QUIT_PAGE));
  // The quit screen covers the lot; call the car directly, as a touch through it would.
  engine::PointerEvent press{game->ScreenPointOf(start), game->ScreenPointOf(start), {0, 0}};
  A().OnPointerDown(press);
  engine::PointerEvent drag = press;
  drag.position += Vec2(30, -15);
  A().OnDrag(drag);
  game->RunSeconds(0.5f);
  EXPECT_FALSE(A().isDrag);
  EXPECT_TRUE(engine::ApproxEqual(A().transform().Position(), start));
}

TEST_F(FlickScenario, CarFlickedFreeBothWaysIsOfferedAsHintAfterRelease) {
  Flick(B(), {-10, -20});
  // A car free both ways is offered in its negative direction.
  EXPECT_EQ(TipManager::Instance->tipCar.get(), &B());
  EXPECT_FALSE(TipManager::Instance->isRightOrUp);
}

TEST_F(FlickScenario, ReleaseDriftsForwardsOnlyWhenTheWayAheadIsFree) {
  // Both cars are free both ways. A free way ahead decides alone: flicked backwards the
  // car makes no drift, and the way behind is not looked at. A wobble that launched nothing
  // makes no drift either, whichever way it went.
  struct Case {
    size_t car;
    Vec2 flick;
    size_t drifts;
  } cases[] = {{0, {20, -10}, 1},  {0, {-20, 10}, 0}, {1, {10, 20}, 1},
               {1, {-10, -20}, 0}, {0, {6, -3}, 0},   {1, {4, 5}, 0}};
  for (const Case& c : cases) {
    Load(kTwoCars);
    const size_t before = PlayedCount("carDrift");
    Flick(CarAt(c.car), c.flick);
    EXPECT_EQ(PlayedCount("carDrift"), before + c.drifts)
        << "car " << c.car << " flicked " << c.flick.x << ", " << c.flick.y;
  }
}

// A slides towards B, which stands across its way two cells off.
const std::vector<std::string> kLane = {
    "#........#",  //
    "..........",  //
    "..........",  //
    ".AAA..BB..",  //
    ".AAA..BB..",  //
    "......BB..",  //
    "..........",  //
    "#........#",
};

TEST_F(LotScenario, CarStoppedByANeighbourBacksOffAndRestsBesideIt) {
  Load(kLane);
  Car& b = CarAt(0);
  Car& a = CarAt(1);
  ASSERT_EQ(a.carState, CarState::X);
  const Vec3 bStart = b.transform().Position();
  EXPECT_TRUE(LoadScene::Instance->isSteady);

  const size_t drifts = PlayedCount("carDrift");
  Flick(a, {20, -10});
  EXPECT_EQ(PlayedCount("carDrift"), drifts) << "B stands in the way";
  std::vector<float> xs;
  for (int frame = 0; frame < 90; ++frame) {
    game->RunFrames(1);
    xs.push_back(a.transform().Position().x);
  }
  EXPECT_FALSE(a.canMove);
  EXPECT_TRUE(engine::ApproxEqual(a.oldPos, a.transform().Position()));
  // A's 2.9-long box against B's 1.6-wide one: beside it, not inside, within a back-off step.
  const float gap = (b.transform().Position().x - 0.8f) - (a.transform().Position().x + 1.45f);
  EXPECT_GE(gap, -1e-4f);
  EXPECT_LT(gap, 0.15f);
  EXPECT_TRUE(engine::ApproxEqual(b.transform().Position(), bStart)) << "the neighbour stays";
  EXPECT_FALSE(LoadScene::Instance->isSteady);
  // It went in and came back in small steps.
  auto deepest = std::max_element(xs.begin(), xs.end());
  EXPECT_GT(*deepest - xs.back(), 0.1f);
  for (auto it = deepest + 1; it != xs.end(); ++it) EXPECT_LE(*(it - 1) - *it, 0.1f);

  // Blocked ahead and free behind, a flick backwards drifts.
  Flick(a, {-20, 10});
  EXPECT_EQ(PlayedCount("carDrift"), drifts + 1);
}

// A stands with its +x end against B, and B with its +z end against an obstacle; both are
// free at their other end.
const std::vector<std::string> kPressedTogether = {
    "#........#",  //
    ".....#....",  //
    ".....BB...",  //
    "..AAABB...",  //
    "..AAABB...",  //
    "..........",  //
    "..........",  //
    "#........#",
};

// The guide's marks that show now, each as its name and the side of the car it lies on along
// the car's axis (+1 or -1).
std::vector<std::pair<std::string, int>> ShownMarks(const Car& car) {
  const Vec3 axis = car.carState == CarState::X ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
  std::vector<std::pair<std::string, int>> shown;
  for (engine::MeshRenderer* mark :
       car.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const std::string& name = mark->gameObject().name();
    const bool guideMark =
        name.starts_with("Lane") || name.starts_with("Arrow") || name.starts_with("Stop");
    if (!guideMark || mark->material().color.a < 0.05f) continue;
    const float side = glm::dot(mark->transform().Position() - car.transform().Position(), axis);
    shown.emplace_back(name.substr(0, name.find_first_of("FB")), side > 0.0f ? 1 : -1);
  }
  std::sort(shown.begin(), shown.end());
  return shown;
}

TEST_F(LotScenario, ThePressGuideMarksAnEndAgainstACarOrAPropAsBlocked) {
  Load(kPressedTogether);
  Car& b = CarAt(0);
  Car& a = CarAt(1);
  ASSERT_EQ(a.carState, CarState::X);
  ASSERT_EQ(b.carState, CarState::Z);
  using Marks = std::vector<std::pair<std::string, int>>;
  struct Case {
    Car& car;
    Marks shown;
  } cases[] = {
      {a, Marks{{"Arrow", -1}, {"Lane", -1}, {"Stop", 1}}},
      {b, Marks{{"Arrow", -1}, {"Lane", -1}, {"Stop", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.car.gameObject().name());
    EXPECT_TRUE(ShownMarks(c.car).empty()) << "unpressed, the guide is unseen";
    Press(c.car);
    game->RunSeconds(0.3f);
    EXPECT_EQ(ShownMarks(c.car), c.shown);
    Release();
    game->RunSeconds(0.3f);
    EXPECT_TRUE(ShownMarks(c.car).empty());
  }
  // Free both ways, a car shows both ways as free.
  Load(kTwoCars);
  Press(CarAt(0));
  game->RunSeconds(0.3f);
  EXPECT_EQ(ShownMarks(CarAt(0)), (Marks{{"Arrow", -1}, {"Arrow", 1}, {"Lane", -1}, {"Lane", 1}}));
}

}  // namespace
