#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenFixture.h"

namespace engine {
namespace {

using TransformTweensTest = TweenTest;

// The yaw of a rotation in (-180, 180], read from where it turns the forward axis.
float Yaw(const Quat& q) {
  const Vec3 f = q * Vec3(0, 0, 1);
  return glm::degrees(std::atan2(f.x, f.z));
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortWay) {
  DoLocalRotate(transform, Vec3(0, 270, 0), 1.0f).SetEase(Ease::Linear);
  std::vector<float> yaws;
  for (int i = 0; i < 4; ++i) {
    Run(15);
    yaws.push_back(Yaw(transform.LocalRotation()));
  }
  // 270 is -90 the short way: a quarter turn backwards, not three quarters forwards.
  EXPECT_NEAR(yaws[0], -22.5f, 1e-2f);
  EXPECT_NEAR(yaws[1], -45.0f, 1e-2f);
  EXPECT_NEAR(yaws[2], -67.5f, 1e-2f);
  EXPECT_NEAR(yaws[3], -90.0f, 1e-2f);
}

TEST_F(TransformTweensTest, FastRotationReachesACompoundTargetExactly) {
  transform.SetLocalEulerAngles(Vec3(10, 200, 5));
  const Vec3 target(-30, 45, 60);
  DoLocalRotate(transform, target, 0.5f);
  Run(30);
  const Quat reached = transform.LocalRotation();
  EXPECT_NEAR(std::fabs(glm::dot(reached, QuatFromEuler(target))), 1.0f, 1e-5f);
}

TEST_F(TransformTweensTest, BeyondThreeSixtyTurnsEveryDegree) {
  // Two and a half turns about the depth axis, as a thrown car body spins.
  DoLocalRotate(transform, Vec3(0, 0, 900), 3.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  const Vec3 up(0, 1, 0);
  float turned = 0.0f;
  Vec3 previous = transform.LocalRotation() * up;
  for (int i = 0; i < 180; ++i) {
    Run(1);
    const Vec3 now = transform.LocalRotation() * up;
    // Signed angle about +z between consecutive frames.
    turned += glm::degrees(std::atan2(glm::cross(previous, now).z, glm::dot(previous, now)));
    previous = now;
  }
  EXPECT_NEAR(turned, 900.0f, 0.1f);
  EXPECT_THAT(transform.LocalRotation() * up, NearVec(Vec3(0, -1, 0)));
}

TEST_F(TransformTweensTest, RotationInWorldSpaceUnderATurnedParent) {
  GameObject& child = scene.CreateObject("Child", &object);
  transform.SetLocalEulerAngles(Vec3(0, 90, 0));
  DoRotate(child.transform(), Vec3(0, 180, 0), 0.25f);
  Run(15);
  EXPECT_NEAR(std::fabs(Yaw(child.transform().Rotation())), 180.0f, 1e-3f);
  EXPECT_NEAR(Yaw(child.transform().LocalRotation()), 90.0f, 1e-3f);
}

TEST_F(TransformTweensTest, RelativeRotationThereAndBackEndsAtRest) {
  // A tilt by a few degrees and back, as a hit car's body shakes.
  transform.SetLocalEulerAngles(Vec3(0, 90, 0));
  const Quat rest = transform.LocalRotation();
  Tween tilt =
      DoLocalRotate(transform, Vec3(5, 0, 0), 0.2f).SetRelative().SetLoops(2, LoopType::Yoyo);
  Run(12);
  EXPECT_NEAR(transform.LocalEulerAngles().x, 5.0f, 1e-3f);
  EXPECT_NEAR(transform.LocalEulerAngles().y, 90.0f, 1e-3f);
  Run(12);
  EXPECT_FALSE(tilt.IsPlaying());
  EXPECT_NEAR(std::fabs(glm::dot(transform.LocalRotation(), rest)), 1.0f, 1e-6f);
}

TEST_F(TransformTweensTest, PathRunsThroughEveryPointAtConstantSpeed) {
  // From the start, 3 along x, 4 up and 1 back along z: 8 units in 8 s.
  transform.SetLocalEulerAngles(Vec3(0, 30, 0));
  const Quat heading = transform.Rotation();
  DoPath(transform, {{3, 0, 0}, {3, 4, 0}, {3, 4, -1}}, 8.0f).SetEase(Ease::Linear);
  const std::vector<Vec3> expected = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0},
                                      {3, 2, 0}, {3, 3, 0}, {3, 4, 0}, {3, 4, -1}};
  for (const Vec3& point : expected) {
    Run(1, 1.0f);
    EXPECT_THAT(transform.Position(), NearVec(point));
  }
  EXPECT_EQ(transform.Rotation(), heading);  // the path does not turn the object
  EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TransformTweensTest, PathStartsWhereTheObjectStandsAndMayBeRelative) {
  transform.SetPosition(Vec3(10, 0, 0));
  DoPath(transform, {{0, 0, 2}, {0, 0, 4}}, 2.0f).SetRelative().SetEase(Ease::Linear);
  Run(1, 1.0f);
  EXPECT_THAT(transform.Position(), NearVec(Vec3(10, 0, 2)));
  Run(1, 1.0f);
  EXPECT_THAT(transform.Position(), NearVec(Vec3(10, 0, 4)));

  // Repeated points and an empty path stay put rather than fail.
  DoPath(transform, {{10, 0, 4}, {10, 0, 4}}, 1.0f);
  DoPath(transform, {}, 1.0f);
  Run(2, 1.0f);
  EXPECT_THAT(transform.Position(), NearVec(Vec3(10, 0, 4)));
}

TEST_F(TransformTweensTest, WorldMoveUnderAMovedParent) {
  GameObject& child = scene.CreateObject("Child", &object);
  transform.SetLocalPosition(Vec3(100, 0, 0));
  DoMove(child.transform(), Vec3(0, 0, 5), 0.5f);
  Run(30);
  EXPECT_THAT(child.transform().Position(), NearVec(Vec3(0, 0, 5)));
  EXPECT_THAT(child.transform().LocalPosition(), NearVec(Vec3(-100, 0, 5)));
}

TEST_F(TransformTweensTest, SingleAxisMovesLeaveTheOtherAxesFree) {
  transform.SetLocalPosition(Vec3(1, 2, 3));
  DoLocalMoveX(transform, -228.0f, 1.0f);
  DoLocalMoveZ(transform, 9.0f, 1.0f);
  Run(60);
  EXPECT_THAT(Position(), NearVec(Vec3(-228, 2, 9)));
}

TEST_F(TransformTweensTest, ScaleUniformAndPerAxis) {
  transform.SetLocalScale(Vec3(0.0f));
  DoScale(transform, 1.0f, 0.5f);
  Run(30);
  EXPECT_THAT(transform.LocalScale(), NearVec(Vec3(1.0f)));
  DoScale(transform, Vec3(0.3f, 0.3f, 1.0f), 0.5f).SetEase(Ease::OutBack);
  Run(15);
  EXPECT_NEAR(transform.LocalScale().x, 1.0f - 0.7f * 1.0876975f, 1e-4f);  // past the end
  Run(15);
  EXPECT_THAT(transform.LocalScale(), NearVec(Vec3(0.3f, 0.3f, 1.0f)));
}

TEST_F(TransformTweensTest, LaterTweenOnTheSameValueHasTheLastWord) {
  // A fold-out that starts opening and is told to close in the same frame closes.
  transform.SetLocalPosition(Vec3(0, 698, 0));
  DoLocalMoveY(transform, 586.0f, 0.5f);
  DoLocalMoveY(transform, 698.0f, 0.5f);
  Run(30);
  EXPECT_NEAR(Position().y, 698.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
