#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"

namespace engine {
namespace {

struct HitSummary {
  std::string name;
  float distance;
};

class RaycastTest : public ::testing::Test, protected PhysicsTestScene {
 protected:
  std::vector<HitSummary> CastAll(const Ray& ray, float maxDistance = Physics::kUnlimited) {
    std::vector<HitSummary> found;
    for (const RaycastHit& hit : physics().RaycastAll(ray, maxDistance)) {
      EXPECT_TRUE(
          ApproxEqual(hit.point, ray.origin + glm::normalize(ray.direction) * hit.distance));
      found.push_back({hit.collider->gameObject().name(), hit.distance});
    }
    return found;
  }
  std::vector<std::string> NamesHit(const Ray& ray) {
    std::vector<std::string> names;
    for (const HitSummary& hit : CastAll(ray)) names.push_back(hit.name);
    return names;
  }
};

void ExpectHits(const std::vector<HitSummary>& actual, const std::vector<HitSummary>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].name, expected[i].name) << "hit " << i;
    EXPECT_NEAR(actual[i].distance, expected[i].distance, 1e-5f) << actual[i].name;
  }
}

// A measuring ray from inside a car, offset to one side, along the car's axis.
TEST_F(RaycastTest, ReportsEveryBoxCrossedInEnablingOrderButNotTheOneHoldingTheOrigin) {
  AddBox("Own", Vec3(0), Vec3(2, 1, 4));
  AddBox("Far", Vec3(0, 0, 10), Vec3(2), /*withBody=*/false)
      .GetComponent<BoxCollider>()
      ->isTrigger = true;
  AddBox("Near", Vec3(0, 0, 4), Vec3(2));
  AddBox("Mid", Vec3(0.5f, 0, 7), Vec3(1));
  AddBox("Beside", Vec3(5, 0, 5), Vec3(2));
  AddBox("Behind", Vec3(0, 0, -6), Vec3(2));
  const Ray ray{Vec3(0.7f, 0, 0), Vec3(0, 0, 1)};

  ExpectHits(CastAll(ray), {{"Far", 9.0f}, {"Near", 3.0f}, {"Mid", 6.5f}});
  ExpectHits(CastAll(ray, 6.5f), {{"Near", 3.0f}, {"Mid", 6.5f}});
  ExpectHits(CastAll(ray, 6.0f), {{"Near", 3.0f}});
  // Distances are world units whatever the length of the direction given.
  ExpectHits(CastAll({ray.origin, Vec3(0, 0, 2)}, 6.0f), {{"Near", 3.0f}});

  RaycastHit nearest;
  ASSERT_TRUE(physics().Raycast(ray, nearest));
  EXPECT_EQ(nearest.collider->gameObject().name(), "Near");
  EXPECT_NEAR(nearest.distance, 3.0f, 1e-5f);
  EXPECT_TRUE(ApproxEqual(nearest.point, Vec3(0.7f, 0, 3)));
  EXPECT_FALSE(physics().Raycast(ray, nearest, 2.5f));
  EXPECT_FALSE(physics().Raycast({Vec3(0), Vec3(0, -1, 0)}, nearest));
  EXPECT_TRUE(physics().RaycastAll({ray.origin, Vec3(0)}).empty());
}

struct PlacedBoxCase {
  const char* name;
  Vec3 parentEuler, parentScale;
  Vec3 childEuler, size;
  Ray ray;
  float distance;
};

TEST(RaycastPlacementTest, TurnedAndScaledBoxesAreHitExactly) {
  const float root2 = std::sqrt(2.0f);
  const PlacedBoxCase cases[] = {
      {"turned 45 under a doubled parent",
       Vec3(0),
       Vec3(2),
       Vec3(0, 45, 0),
       Vec3(1),
       {Vec3(-10, 0, 0), Vec3(1, 0, 0)},
       10.0f - root2},
      {"stretched along z",
       Vec3(0),
       Vec3(1, 1, 4),
       Vec3(0),
       Vec3(1),
       {Vec3(0, 0, 10), Vec3(0, 0, -1)},
       8.0f},
      {"pitched 30, hit from above",
       Vec3(0),
       Vec3(1),
       Vec3(30, 0, 0),
       Vec3(1),
       {Vec3(0, 5, 0), Vec3(0, -1, 0)},
       5.0f - 0.5f / std::cos(glm::radians(30.0f))},
      {"parent turned, its stretch follows: along z",
       Vec3(0, 90, 0),
       Vec3(3, 1, 1),
       Vec3(0),
       Vec3(1),
       {Vec3(0, 0, -10), Vec3(0, 0, 1)},
       8.5f},
      {"parent turned, its stretch follows: along x",
       Vec3(0, 90, 0),
       Vec3(3, 1, 1),
       Vec3(0),
       Vec3(1),
       {Vec3(-10, 0, 0), Vec3(1, 0, 0)},
       9.5f},
      {"car turned a quarter, hit end on",
       Vec3(0),
       Vec3(1),
       Vec3(0, 90, 0),
       Vec3(2, 1, 4),
       {Vec3(10, 0, 0.9f), Vec3(-1, 0, 0)},
       8.0f},
  };
  for (const PlacedBoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsTestScene world;
    GameObject& parent = world.scene.CreateObject("Parent");
    parent.transform().SetLocalEulerAngles(c.parentEuler);
    parent.transform().SetLocalScale(c.parentScale);
    world.AddBox("Box", Vec3(0), c.size, true, &parent)
        .transform()
        .SetLocalEulerAngles(c.childEuler);
    RaycastHit hit;
    ASSERT_TRUE(world.physics().Raycast(c.ray, hit));
    EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
    EXPECT_TRUE(ApproxEqual(hit.point, c.ray.At(c.distance)));
  }
}

// World boxes are cached; every kind of change along the chain must still show at once.
TEST_F(RaycastTest, QueriesSeeEveryChangeAtOnce) {
  GameObject& lot = scene.CreateObject("Lot");
  GameObject& other = scene.CreateObject("Other");
  other.transform().SetLocalPosition(Vec3(0, 0, 3));
  GameObject& box = AddBox("Box", Vec3(0, 0, 5), Vec3(1), true, &lot);
  const Ray ray{Vec3(0, 0, -10), Vec3(0, 0, 1)};
  auto distance = [&] {
    RaycastHit hit;
    return physics().Raycast(ray, hit) ? hit.distance : -1.0f;
  };
  EXPECT_NEAR(distance(), 14.5f, 1e-5f);
  box.transform().SetLocalPosition(Vec3(0, 0, 4));
  EXPECT_NEAR(distance(), 13.5f, 1e-5f);
  lot.transform().SetLocalPosition(Vec3(0, 0, -2));
  EXPECT_NEAR(distance(), 11.5f, 1e-5f);
  lot.transform().SetLocalScale(Vec3(1, 1, 2));  // box now at z = 6, two units deep
  EXPECT_NEAR(distance(), 15.0f, 1e-5f);
  box.GetComponent<BoxCollider>()->size = Vec3(1, 1, 2);
  EXPECT_NEAR(distance(), 14.0f, 1e-5f);
  box.GetComponent<BoxCollider>()->center = Vec3(0, 0, 1);
  EXPECT_NEAR(distance(), 16.0f, 1e-5f);
  box.GetComponent<BoxCollider>()->center = Vec3(0);
  box.transform().SetLocalEulerAngles(Vec3(0, 90, 0));  // its length now lies along x
  EXPECT_NEAR(distance(), 15.0f, 1e-5f);
  box.SetParent(&other, /*worldPositionStays=*/false);
  EXPECT_NEAR(distance(), 16.5f, 1e-5f);
}

TEST_F(RaycastTest, CollidersOutOfPlayAreNotReported) {
  AddBox("Disabled", Vec3(0, 0, 2), Vec3(1)).GetComponent<BoxCollider>()->SetEnabled(false);
  AddBox("Inactive", Vec3(0, 0, 4), Vec3(1)).SetActive(false);
  GameObject& doomed = AddBox("Doomed", Vec3(0, 0, 6), Vec3(1));
  GameObject& doomedParent = scene.CreateObject("DoomedParent");
  AddBox("DoomedChild", Vec3(0, 0, 8), Vec3(1), true, &doomedParent);
  AddBox("Kept", Vec3(0, 0, 10), Vec3(1));
  const Ray ray{Vec3(0), Vec3(0, 0, 1)};
  EXPECT_EQ(NamesHit(ray), (std::vector<std::string>{"Doomed", "DoomedChild", "Kept"}));

  // Destruction waits for the end of the frame, but the objects leave the queries at once.
  scene.Destroy(doomed);
  scene.Destroy(doomedParent);
  EXPECT_EQ(NamesHit(ray), std::vector<std::string>{"Kept"});
}

// The physics keeps the world placement of every ancestor; an ancestor deleted after its
// child moved away must not be read again.
TEST_F(RaycastTest, AnAncestorDeletedAfterItsChildMovedIsLetGo) {
  GameObject& oldParent = scene.CreateObject("OldParent");
  oldParent.transform().SetLocalPosition(Vec3(0, 0, 5));
  GameObject& newParent = scene.CreateObject("NewParent");
  newParent.transform().SetLocalPosition(Vec3(0, 0, 8));
  GameObject& box = AddBox("Box", Vec3(0), Vec3(1), true, &oldParent);
  const Ray ray{Vec3(0), Vec3(0, 0, 1)};
  ExpectHits(CastAll(ray), {{"Box", 4.5f}});

  box.SetParent(&newParent, /*worldPositionStays=*/false);
  scene.Destroy(oldParent);
  scene.Frame(0.0f);
  ExpectHits(CastAll(ray), {{"Box", 7.5f}});
}

TEST_F(RaycastTest, ManyCollidersComingAndGoing) {
  std::vector<GameObject*> boxes;
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 40; ++i) {
      GameObject& group = scene.CreateObject("Group");
      boxes.push_back(&AddBox("Box", Vec3(0, 0, 2.0f + i), Vec3(0.5f), true, &group));
    }
    EXPECT_EQ(CastAll({Vec3(0), Vec3(0, 0, 1)}).size(), 40u);
    for (GameObject* box : boxes) scene.Destroy(*box->Parent());
    boxes.clear();
    scene.Frame(0.0f);
    EXPECT_TRUE(CastAll({Vec3(0), Vec3(0, 0, 1)}).empty());
  }
  AddBox("Last", Vec3(0, 0, 3), Vec3(1));
  ExpectHits(CastAll({Vec3(0), Vec3(0, 0, 1)}), {{"Last", 2.5f}});
}

TEST_F(RaycastTest, AKeptHitForgetsADestroyedCollider) {
  GameObject& box = AddBox("Box", Vec3(0, 0, 5), Vec3(1));
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast({Vec3(0), Vec3(0, 0, 1)}, hit));
  scene.Destroy(box);
  scene.Frame(0.0f);
  EXPECT_FALSE(hit.collider);
  EXPECT_EQ(physics().ColliderCount(), 0u);
}

}  // namespace
}  // namespace engine
