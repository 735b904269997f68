#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/OrientedBox.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

OrientedBox MakeBox(const Vec3& center, const Vec3& size, const Vec3& eulerDegrees = Vec3(0.0f)) {
  OrientedBox box;
  box.center = center;
  box.halfExtents = size * 0.5f;
  const glm::mat3 frame = glm::mat3_cast(QuatFromEuler(eulerDegrees));
  for (int i = 0; i < 3; ++i) box.axes[i] = frame[i];
  return box;
}

Vec3 Corner(const OrientedBox& box, int signs) {
  Vec3 corner = box.center;
  for (int i = 0; i < 3; ++i)
    corner += box.axes[i] * box.halfExtents[i] * ((signs >> i) & 1 ? 1.0f : -1.0f);
  return corner;
}

struct ChainCase {
  const char* name;
  Vec3 parentPosition, parentEuler, parentScale;
  Vec3 childPosition, childEuler, childScale;
  Vec3 center, size;
};

// The corners of the world box are where the transform chain puts the local corners, for
// rotations and scales at either level (shear-free chains).
TEST(OrientedBoxTest, WorldBoxFollowsTheTransformChain) {
  const ChainCase cases[] = {
      {"identity", Vec3(0), Vec3(0), Vec3(1), Vec3(0), Vec3(0), Vec3(1), Vec3(0), Vec3(1)},
      {"offset centre", Vec3(3, 0, -2), Vec3(0), Vec3(1), Vec3(1, 0, 0), Vec3(0), Vec3(1),
       Vec3(0.5f, 0.25f, 0), Vec3(1, 2, 3)},
      {"parent turned and stretched", Vec3(1, 2, 3), Vec3(0, 90, 0), Vec3(2, 1, 1), Vec3(1, 0, 0),
       Vec3(0), Vec3(1), Vec3(0.5f, 0, 0), Vec3(1, 2, 3)},
      {"child turned under a stretched parent", Vec3(0), Vec3(0), Vec3(2, 1, 3), Vec3(0, 0, 1),
       Vec3(0, 90, 0), Vec3(1), Vec3(0), Vec3(2, 1, 4)},
      {"both turned, child scaled", Vec3(-4, 0, 5), Vec3(0, 30, 0), Vec3(1.5f), Vec3(2, 1, 0),
       Vec3(20, 45, 10), Vec3(1, 2, 0.5f), Vec3(0.1f, 0.2f, 0.3f), Vec3(2, 1, 4)},
      {"mirrored child", Vec3(0), Vec3(0), Vec3(1), Vec3(1, 1, 1), Vec3(0, 0, 0), Vec3(-1, 1, 1),
       Vec3(0.5f, 0, 0), Vec3(1, 1, 2)},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    GameObject& parent = scene.CreateObject("Parent");
    parent.transform().SetLocalPosition(c.parentPosition);
    parent.transform().SetLocalEulerAngles(c.parentEuler);
    parent.transform().SetLocalScale(c.parentScale);
    GameObject& child = scene.CreateObject("Child", &parent);
    child.transform().SetLocalPosition(c.childPosition);
    child.transform().SetLocalEulerAngles(c.childEuler);
    child.transform().SetLocalScale(c.childScale);

    const OrientedBox box = OrientedBox::FromTransform(child.transform(), c.center, c.size);
    // Each local corner must land on some corner of the world box (mirroring swaps them).
    for (int local = 0; local < 8; ++local) {
      Vec3 offset(0.0f);
      for (int i = 0; i < 3; ++i) offset[i] = c.size[i] * 0.5f * ((local >> i) & 1 ? 1.0f : -1.0f);
      const Vec3 expected = child.transform().TransformPoint(c.center + offset);
      float nearest = INFINITY;
      for (int world = 0; world < 8; ++world)
        nearest = std::min(nearest, glm::length(Corner(box, world) - expected));
      EXPECT_LT(nearest, 1e-4f) << "local corner " << local;
    }
  }
}

struct OverlapCase {
  const char* name;
  OrientedBox a, b;
  bool overlaps;
};

TEST(OrientedBoxTest, OverlapIsStrictAndUsesEveryAxis) {
  const float root2 = std::sqrt(2.0f);
  const OverlapCase cases[] = {
      {"faces touching", MakeBox(Vec3(0), Vec3(2)), MakeBox(Vec3(2, 0, 0), Vec3(2)), false},
      {"within the slop", MakeBox(Vec3(0), Vec3(2)), MakeBox(Vec3(2 - 5e-5f, 0, 0), Vec3(2)),
       false},
      {"just beyond the slop", MakeBox(Vec3(0), Vec3(2)), MakeBox(Vec3(2 - 1e-3f, 0, 0), Vec3(2)),
       true},
      {"gap", MakeBox(Vec3(0), Vec3(2)), MakeBox(Vec3(0, 0, 2.5f), Vec3(2)), false},
      {"one inside the other", MakeBox(Vec3(0), Vec3(4)), MakeBox(Vec3(0.5f), Vec3(1)), true},
      {"quarter-turned car end to side", MakeBox(Vec3(0), Vec3(2, 1, 4)),
       MakeBox(Vec3(3, 0, 0), Vec3(2, 1, 4), Vec3(0, 90, 0)), false},
      // Bounds overlap, yet a face of the turned box separates them.
      {"turned box off the corner", MakeBox(Vec3(0), Vec3(2)),
       MakeBox(Vec3(2.3f, 0, 2.3f), Vec3(2), Vec3(0, 45, 0)), false},
      {"turned box corner inside", MakeBox(Vec3(0), Vec3(2)),
       MakeBox(Vec3(2.3f, 0, 0), Vec3(2), Vec3(0, 45, 0)), true},
      // Two ridges crossing one above the other: only the axis across both edges separates.
      {"crossed ridges apart", MakeBox(Vec3(0), Vec3(2), Vec3(45, 0, 0)),
       MakeBox(Vec3(0, 2 * root2 + 0.05f, 0), Vec3(2), Vec3(0, 0, 45)), false},
      {"crossed ridges touching deep", MakeBox(Vec3(0), Vec3(2), Vec3(45, 0, 0)),
       MakeBox(Vec3(0, 2 * root2 - 0.05f, 0), Vec3(2), Vec3(0, 0, 45)), true},
      {"flat box through a box", MakeBox(Vec3(0), Vec3(2)), MakeBox(Vec3(0.5f), Vec3(3, 0, 3)),
       true},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a.Overlaps(c.b, Physics::kContactSlop), c.overlaps);
    EXPECT_EQ(c.b.Overlaps(c.a, Physics::kContactSlop), c.overlaps);
  }
}

struct RayCase {
  const char* name;
  Ray ray;
  std::optional<float> entry;
};

TEST(OrientedBoxTest, RayEntersFromOutsideOnly) {
  const OrientedBox box = MakeBox(Vec3(0), Vec3(4, 2, 2));
  const Vec3 x(1, 0, 0), z(0, 0, 1);
  const RayCase cases[] = {
      {"head on along the length", {Vec3(-10, 0, 0), x}, 8.0f},
      {"across the width", {Vec3(0.5f, 0, -5), z}, 4.0f},
      {"origin inside", {Vec3(1.5f, 0, 0), x}, std::nullopt},
      {"origin on the surface", {Vec3(-2, 0, 0), x}, std::nullopt},
      {"box behind", {Vec3(5, 0, 0), x}, std::nullopt},
      {"parallel beside", {Vec3(-10, 0, 1.5f), x}, std::nullopt},
      // Running along a face or touching an edge is not crossing, as touching is not contact.
      {"along a face", {Vec3(-10, 0, 1), x}, std::nullopt},
      {"touching an edge only", {Vec3(-3, 0, 0), glm::normalize(Vec3(1, 0, -1))}, std::nullopt},
      {"diagonal", {Vec3(-3, 0, -1.5f), glm::normalize(Vec3(1, 0, 1))}, std::sqrt(2.0f)},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<float> entry = box.RayEntry(c.ray);
    ASSERT_EQ(entry.has_value(), c.entry.has_value());
    if (entry) {
      EXPECT_NEAR(*entry, *c.entry, 1e-5f);
    }
  }
}

}  // namespace
}  // namespace engine
