#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// World values are kept between writes; every kind of write anywhere up the chain, and a
// move to another parent, shows at the next read.
TEST(TransformTest, WorldValuesFollowEveryWriteUpTheChain) {
  Scene scene;
  GameObject& root = scene.CreateObject("Root");
  GameObject& parent = scene.CreateObject("Parent", &root);
  GameObject& child = scene.CreateObject("Child", &parent);
  GameObject& elsewhere = scene.CreateObject("Elsewhere");
  parent.transform().SetLocalPosition(Vec3(1, 0, 0));
  child.transform().SetLocalPosition(Vec3(1, 0, 0));
  ExpectNear(child.transform().Position(), Vec3(2, 0, 0));

  parent.transform().SetLocalPosition(Vec3(3, 0, 0));
  ExpectNear(child.transform().Position(), Vec3(4, 0, 0));
  root.transform().SetLocalScale(Vec3(2));
  ExpectNear(child.transform().Position(), Vec3(8, 0, 0));
  root.transform().SetLocalEulerAngles(Vec3(0, 90, 0));
  ExpectNear(child.transform().Position(), Vec3(0, 0, -8));

  elsewhere.transform().SetLocalPosition(Vec3(0, 5, 0));
  child.SetParent(&elsewhere, /*worldPositionStays=*/false);
  ExpectNear(child.transform().Position(), Vec3(1, 5, 0));
  GameObject& newcomer = scene.CreateObject("Newcomer", &child);
  ExpectNear(newcomer.transform().Position(), Vec3(1, 5, 0));
}

}  // namespace
}  // namespace engine
