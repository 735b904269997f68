/*
 * Checks what is seen and heard when a car runs into another car or an obstacle: sound, smoke,
 * jolt, tilt and the face over the car that was hit. Tests boot the game, load a small drawn lot,
 * flick a car or call the reaction directly, and then sample the scene frame by frame. Lots are
 * drawn with digits for cars, and CarAt takes the same number. Because reactions are short, a test
 * first waits for the impact and measures from there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "HomeScenario.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/HomePage.h"
#include "game/play/Prop.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// How far a body is turned from its rest, in degrees.
float TurnDegrees(const engine::GameObject& object) {
  // A quaternion's w is the cosine of half the angle: a 10 degree turn has w = cos 5 = 0.996, and
  // doubling the acos gives 10 back. The absolute value is needed because q and -q are the same
  // rotation, and the cap at 1 keeps rounding from pushing acos out of its range.
  const engine::Quat q = object.transform().LocalRotation();
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(q.w))));
}

bool EffectPlaying(const Car& car, size_t child) {
  auto* effect = car.gameObject().Child(child)->GetComponent<engine::ParticleSystem>();
  return effect && effect->IsPlaying();
}

// Two X cars in one row, one cell apart: car 0 on the right, car 1 on the left.
const std::vector<std::string> kRow = {
    "#...........#",  //
    ".............",  //
    "..111.000....",  //
    "..111.000....",  //
    ".............",  //
    "#...........#",
};

// Two Z cars in one column, one cell apart: car 0 below, car 1 above.
const std::vector<std::string> kColumn = {
    "#......#",  //
    "........",  //
    "...11...",  //
    "...11...",  //
    "........",  //
    "...00...",  //
    "...00...",  //
    "........",  //
    "#......#",
};

// The middle X car between two others, one cell from each: car 0 right, 1 middle, 2 left.
const std::vector<std::string> kSandwich = {
    "#...............#",  //
    ".................",  //
    "..222.111.000....",  //
    "..222.111.000....",  //
    ".................",  //
    "#...............#",
};

// An X car with an obstacle two cells to its left.
const std::vector<std::string> kObstacle = {
    "#..........#",  //
    "............",  //
    "....#..000..",  //
    ".......000..",  //
    "............",  //
    "#..........#",
};

// The lot must hold exactly cars 0 and 1 and the effect must be child 1 or 2, because the test
// finds the other car as 1 - hitter and the other effect as 3 - effect.
struct CollisionCase {
  const char* name;
  std::vector<std::string> lot;
  size_t hitter;
  Vec2 flick;
  // The effect child that plays at the end that struck.
  size_t effect;
};

// Each flick sends the hitter towards the other car; flicked the other way it would meet nothing
// and no face would appear.
const std::vector<CollisionCase> kCollisions = {
    {"XCarMovingMinusX", kRow, 0, {-20.0f, 10.0f}, 2},
    {"XCarMovingPlusX", kRow, 1, {20.0f, -10.0f}, 1},
    {"ZCarMovingPlusZ", kColumn, 0, {10.0f, 20.0f}, 2},
    {"ZCarMovingMinusZ", kColumn, 1, {-10.0f, -20.0f}, 1},
};

// gtest finds this by argument-dependent lookup and prints the case's name on failure instead of
// its raw bytes.
void PrintTo(const CollisionCase& c, std::ostream* os) {
  *os << c.name;
}

}  // namespace

class Collision : public HomeScenario, public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(Collision, HitterJoltsAndSmokesAtItsFrontAndTheHitCarTiltsAndPullsAFace) {
  const CollisionCase& c = GetParam();
  Start();
  Load(c.lot);
  Car& hitter = CarAt(c.hitter);
  Car& hit = CarAt(1 - c.hitter);
  Flick(hitter, c.flick);
  ASSERT_TRUE(game->RunUntil([this] { return !FacesShown().empty(); }, 1.0f)) << "no face";

  // The wait ended on the frame the face appeared, so these checks see the impact while the smoke
  // and the jolt are still running.
  EXPECT_EQ(PlayedCount("carHit"), 1u);
  EXPECT_TRUE(EffectPlaying(hitter, c.effect));
  EXPECT_FALSE(EffectPlaying(hitter, 3 - c.effect)) << "only the end that struck";
  EXPECT_TRUE(hitter.animationSelf->IsPlaying("YSelf"));
  EXPECT_FALSE(hit.animationSelf->IsPlaying());
  ASSERT_EQ(FacesShown().size(), 1u);
  const Vec2 face = engine::RectTransform::Require(*FacesShown()[0]).ScreenPosition();
  EXPECT_LT(glm::distance(face, game->ScreenPointOf(hit.transform().Position())), 1.0f)
      << "the face shows over the car that was hit";

  // The loop keeps the largest angle because the tilt rises and falls again. Thirty frames outlast
  // it, so the body must be back at rest afterwards.
  float tilt = 0.0f;
  for (int frame = 0; frame < 30; ++frame) {
    game->RunFrames(1);
    tilt = std::max(tilt, TurnDegrees(*hit.Body()));
    EXPECT_LT(TurnDegrees(*hitter.Body()), 0.01f) << "the hitter does not tilt";
  }
  EXPECT_NEAR(tilt, 10.0f, 0.5f) << "axis of length 2, 5 degrees per unit";
  EXPECT_LT(TurnDegrees(*hit.Body()), 0.01f) << "back at rest after 0.4 s";
  EXPECT_FALSE(hit.canMove) << "the hit car is not pushed";
}

// The case name becomes part of the test name, so it may hold only letters, digits and underscores
// and must be unique.
INSTANTIATE_TEST_SUITE_P(Reactions, Collision, ::testing::ValuesIn(kCollisions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeScenario, CarHitTwiceWithinTheTiltTiltsOnceAndShowsOneFace) {
  Start();
  Load(kSandwich);
  Car& middle = CarAt(1);
  Flick(CarAt(2), kEast);
  Flick(CarAt(0), kWest);
  // The two strike 0.05 s apart.
  ASSERT_TRUE(game->RunUntil([this] { return PlayedCount("carHit") == 2; }, 0.5f))
      << "both hitters struck";
  // Faces are counted before each frame runs, so the moment of the second strike is included, and
  // the maximum catches a second face even if it shows only briefly.
  size_t faces = 0;
  for (int frame = 0; frame < 40; ++frame) {
    faces = std::max(faces, FacesShown().size());
    game->RunFrames(1);
  }
  EXPECT_EQ(faces, 1u);
  EXPECT_LT(TurnDegrees(*middle.Body()), 0.01f);
  EXPECT_FALSE(middle.hitTwee.IsActive()) << "no second tilt was started";
}

TEST_F(HomeScenario, WithEveryFaceInUseTheHitCarStillTilts) {
  Start();
  Load(kRow);
  Car& hit = CarAt(1);
  // No frame runs between these calls, so no face can time out and free its image before the ninth
  // asks for one.
  for (int i = 0; i < 9; ++i) Home().ShowExpressionImg(false, &hit, Vec3(0.0f));
  ASSERT_EQ(FacesShown().size(), 8u) << "eight faces, the ninth had no image";
  Flick(CarAt(0), kWest);
  // The strike has to come within 0.3 s, before the faces time out at half a second; otherwise the
  // count of eight below would no longer hold.
  ASSERT_TRUE(game->RunUntil([&hit] { return hit.hitTwee.IsPlaying(); }, 0.3f));
  EXPECT_EQ(FacesShown().size(), 8u);
  game->RunSeconds(0.1f);
  EXPECT_GT(TurnDegrees(*hit.Body()), 1.0f);
}

TEST_F(HomeScenario, AfterAnAccidentTheCarMakesNoReaction) {
  Start();
  Load(kRow);
  Car& hitter = CarAt(0);
  hitter.ifPlayAnimation = false;  // as a pedestrian accident leaves it
  Flick(hitter, kWest);
  // The face over the other car marks the impact here, since the hitter's own sound is expected to
  // be missing. The further 0.3 s would show a reaction that came late.
  ASSERT_TRUE(game->RunUntil([this] { return !FacesShown().empty(); }, 1.0f))
      << "the car it ran into still reacts";
  game->RunSeconds(0.3f);
  EXPECT_EQ(PlayedCount("carHit"), 0u);
  EXPECT_FALSE(EffectPlaying(hitter, 1));
  EXPECT_FALSE(EffectPlaying(hitter, 2));
  EXPECT_FALSE(hitter.animationSelf->IsPlaying());
}

TEST_F(HomeScenario, CarsOnTheSameSpotGiveNoTiltToTurnAbout) {
  Start();
  Load(kRow);
  Car& car = CarAt(0);
  car.BeHit(Vec3(0.0f));
  game->RunSeconds(0.1f);
  const engine::Quat q = car.Body()->transform().LocalRotation();
  // The NaN check cannot be left to TurnDegrees: std::min(1.0f, NaN) returns 1, so a broken
  // rotation would read as 0 degrees and pass. A zero vector has no direction, which is how a NaN
  // could arise.
  EXPECT_FALSE(std::isnan(q.w) || std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z));
  EXPECT_LT(TurnDegrees(*car.Body()), 0.01f);
}

// ---------------------------------------------------------------------------------------
// Props

class PropWobble : public HomeScenario, public ::testing::WithParamInterface<bool> {
 protected:
  Prop& Obstacle() {
    // The loop returns on its first pass, so it yields the first prop found and falls through to
    // the throw only when there is none.
    for (Prop* prop : LoadScene::Instance->gameObject().GetComponentsInChildren<Prop>())
      return *prop;
    throw std::runtime_error("no obstacle in the lot");
  }
};

TEST_P(PropWobble, ObstacleRunIntoTipsAwayAndBackOnlyWhenItMayMove) {
  Start();
  Load(kObstacle);
  Prop& prop = Obstacle();
  prop.canAnimation = GetParam();
  // The tip is measured on the prop's first child, not on the prop object itself.
  engine::GameObject& part = *prop.gameObject().Child(0);
  Flick(CarAt(0), kWest);
  float peak = 0.0f;
  Vec3 peakEuler(0.0f);
  for (int frame = 0; frame < 40; ++frame) {
    game->RunFrames(1);
    // The Euler angles are kept from the frame of the largest turn, as the direction of the tip
    // can no longer be read once the part is upright.
    if (TurnDegrees(part) > peak) {
      peak = TurnDegrees(part);
      peakEuler = part.transform().LocalEulerAngles();
    }
  }
  ASSERT_EQ(PlayedCount("carHit"), 1u) << "the car ran into the obstacle";
  // With canAnimation false the car still strikes and sounds, but the part must stay still, so
  // there is no direction to check.
  if (!GetParam()) {
    EXPECT_LT(peak, 0.01f);
    return;
  }
  // An Euler angle of -5 may be reported as 355; std::remainder(355, 360) folds it to -5, which
  // passes the -4.7 limit, while a tip the other way gives +5 and fails.
  EXPECT_NEAR(peak, 5.0f, 0.3f);
  // The car came from +x: the obstacle tips about -x.
  EXPECT_LT(std::remainder(peakEuler.x, 360.0f), -4.7f);
  EXPECT_LT(TurnDegrees(part), 0.01f) << "back at rest";
}

INSTANTIATE_TEST_SUITE_P(Reactions, PropWobble, ::testing::Bool());

TEST_F(HomeScenario, KnocksInQuickSuccessionLeaveAPropUpright) {
  Start();
  Load(kObstacle);
  Prop* prop = LoadScene::Instance->gameObject().GetComponentInChildren<Prop>();
  ASSERT_NE(prop, nullptr);
  prop->canAnimation = true;
  engine::GameObject& part = *prop->gameObject().Child(0);
  // The second knock comes 0.15 s after the first, about another axis. If it took a half-tipped
  // pose as its rest, the part would end up leaning.
  prop->BeHit({-1.0f, 0.0f, 0.0f});
  game->RunSeconds(0.15f);
  prop->BeHit({0.0f, 0.0f, 1.0f});
  game->RunSeconds(0.6f);
  EXPECT_LT(TurnDegrees(part), 0.01f);
}

// ---------------------------------------------------------------------------------------
// Faces

TEST_F(HomeScenario, FacesUseTheirOwnSpritesAtNativeSize) {
  Start();
  Load(kRow);
  std::set<std::string> happy;
  std::set<std::string> unhappy;
  // Four faces of each kind use all eight images in a round, and twenty rounds give eighty picks
  // per kind, so that every sprite gets a chance to appear.
  for (int round = 0; round < 20; ++round) {
    for (int i = 0; i < 4; ++i) Home().ShowExpressionImg(true, &CarAt(0), Vec3(0.0f));
    for (int i = 0; i < 4; ++i) Home().ShowExpressionImg(false, &CarAt(1), Vec3(0.0f));
    for (engine::GameObject* face : FacesShown()) {
      auto* image = face->GetComponent<engine::Image>();
      ASSERT_TRUE(image->sprite);
      EXPECT_EQ(engine::RectTransform::Require(*face).Size(), Vec2(128.0f));
      const Vec2 at = engine::RectTransform::Require(*face).ScreenPosition();
      // FacesShown does not tell which call made a face, so its kind is told by position: those
      // over car 0 were asked for as happy.
      const bool overFirst =
          glm::distance(at, game->ScreenPointOf(CarAt(0).transform().Position())) < 1.0f;
      (overFirst ? happy : unhappy).insert(image->sprite->path);
    }
    // Waiting until all have hidden frees the eight images for the next round.
    game->RunSeconds(0.6f);
    ASSERT_TRUE(FacesShown().empty()) << "every face hides after half a second";
  }
  std::set<std::string> good, bad;
  for (int k = 1; k <= 5; ++k) good.insert("Img/Good/" + std::to_string(k));
  for (int k = 1; k <= 8; ++k) bad.insert("Img/Bad/" + std::to_string(k));
  // Comparing whole sets fails both for a sprite that never appeared and for one from the wrong
  // folder.
  EXPECT_EQ(happy, good);
  EXPECT_EQ(unhappy, bad);
}

TEST_F(HomeScenario, FaceShrinksAwayAndAReusedOneStartsAtFullSize) {
  Start();
  Load(kRow);
  Home().ShowExpressionImg(false, &CarAt(0), Vec3(0.0f));
  ASSERT_EQ(FacesShown().size(), 1u);
  // The reference stays usable after the face hides because its image is only deactivated, which
  // lets the address be compared later.
  engine::GameObject& face = *FacesShown()[0];
  game->RunSeconds(0.2f);
  EXPECT_NEAR(face.transform().LocalEulerAngles().z, 10.0f, 0.5f) << "turned at 0.2 s";
  // Now 0.55 s in all, just past the half second a face lasts.
  game->RunSeconds(0.35f);
  EXPECT_FALSE(face.activeSelf());
  EXPECT_NEAR(face.transform().LocalScale().x, 0.3f, 1e-4f) << "hidden at its shrunk size";
  EXPECT_NEAR(face.transform().LocalEulerAngles().z, 0.0f, 0.01f);

  Home().ShowExpressionImg(true, &CarAt(1), Vec3(0.0f));
  ASSERT_EQ(FacesShown().size(), 1u);
  EXPECT_EQ(FacesShown()[0], &face) << "the first hidden image is used again";
  // No frame has run since the face was shown again, so the scale must have gone from 0.3 back to
  // 1 in the call itself.
  EXPECT_NEAR(face.transform().LocalScale().x, 1.0f, 1e-4f);
  game->RunSeconds(0.25f);
  EXPECT_LT(face.transform().LocalScale().x, 0.9f) << "and shrinks again";
}
