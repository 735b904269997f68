#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/app/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/GameComponents.h"
#include "game/core/GameManager.h"
#include "game/level/InitCarColor.h"
#include "game/level/LoadScene.h"
#include "game/play/Barrier.h"
#include "game/play/Car.h"
#include "game/play/CarTrigger.h"
#include "game/play/Prop.h"
#include "game/play/Road.h"
#include "game/play/RoadManager.h"
#include "game/play/TipManager.h"
#include "game/play/Woman.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kMinLength = 2;
constexpr int kMaxLength = 6;

// The templates placed by hand in a bare scene, in a frame where cell (i, j) spans world
// x from i to i + 1 and z from j to j + 1.
class TemplateFitTest : public testing::Test {
 protected:
  void SetUp() override {
    // A scene torn down earlier may have left its services named.
    GameManager::Instance = nullptr;
    LoadScene::Instance = nullptr;
    RoadManager::Instance = nullptr;
    TipManager::Instance = nullptr;
    engine::RegisterEngineComponents();
    RegisterGameComponents();
  }

  GameObject* Place(const std::string& path, Vec3 position = Vec3(0), float yaw = 0) {
    auto prefab = scene.System<engine::Resources>().LoadTemplate(path);
    if (!prefab) return nullptr;
    GameObject* object = prefab->Instantiate(scene);
    if (!object) return nullptr;
    object->transform().SetEulerAngles({0, yaw, 0});
    object->transform().SetPosition(position);
    return object;
  }

  // A car of the length whose lower-left cell is (column, row): along x, or along z.
  GameObject* XCar(int length, float column, float row) {
    return Place("Car/" + std::to_string(length) + "x2", {column + length / 2.0f, 0.5f, row + 1});
  }
  GameObject* ZCar(int length, float column, float row) {
    return Place("Car/" + std::to_string(length) + "x2", {column + 1, 0.5f, row + length / 2.0f},
                 90);
  }

  static bool Touch(GameObject* a, GameObject* b) {
    return a->GetComponent<engine::BoxCollider>()->WorldBox().Overlaps(
        b->GetComponent<engine::BoxCollider>()->WorldBox(), engine::Physics::kContactSlop);
  }

  engine::Scene scene;
};

TEST_F(TemplateFitTest, CarsCarryWhatThePlayNeeds) {
  for (int length = kMinLength; length <= kMaxLength; ++length) {
    SCOPED_TRACE("length " + std::to_string(length));
    GameObject* car = Place("Car/" + std::to_string(length) + "x2");
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->CompareTag("Car"));
    ASSERT_NE(car->GetComponent<Car>(), nullptr);
    EXPECT_EQ(car->GetComponent<Car>()->carLenth, length);
    EXPECT_NE(car->GetComponent<engine::Rigidbody>(), nullptr);
    auto* box = car->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->enabled());
    ASSERT_GE(car->ChildCount(), 3u);
    GameObject* body = car->Child(0);
    auto* bodyBox = body->GetComponent<engine::BoxCollider>();
    ASSERT_NE(bodyBox, nullptr);
    EXPECT_FALSE(bodyBox->enabled());
    EXPECT_EQ(bodyBox->size, box->size);
    ASSERT_NE(body->GetComponent<CarTrigger>(), nullptr);
    EXPECT_FALSE(body->GetComponent<CarTrigger>()->enabled());
    EXPECT_NE(car->Child(1)->GetComponent<engine::ParticleSystem>(), nullptr);
    EXPECT_NE(car->Child(2)->GetComponent<engine::ParticleSystem>(), nullptr);
    // The impact effect of the +x end is the second child, that of the -x end the third.
    EXPECT_GT(car->Child(1)->transform().LocalPosition().x, 0.0f);
    EXPECT_LT(car->Child(2)->transform().LocalPosition().x, 0.0f);
    auto* animation = car->GetComponentInChildren<engine::Animation>(true);
    ASSERT_NE(animation, nullptr);
    EXPECT_NE(animation->GetClip("YSelf"), nullptr);
    EXPECT_FALSE(animation->playAutomatically);
  }
}

TEST_F(TemplateFitTest, CarsOnTheGridDoNotTouch) {
  for (int length = kMinLength; length <= kMaxLength; ++length) {
    SCOPED_TRACE("length " + std::to_string(length));
    GameObject* car = XCar(length, 0, 0);
    EXPECT_FALSE(Touch(car, XCar(3, length, 0))) << "end to end";
    EXPECT_FALSE(Touch(car, XCar(length, 0, 2))) << "side by side";
    EXPECT_FALSE(Touch(car, ZCar(2, length, -1))) << "across its front";
    GameObject* z = ZCar(length, 0, 0);
    EXPECT_FALSE(Touch(z, ZCar(2, 0, length))) << "end to end";
    EXPECT_FALSE(Touch(z, ZCar(length, 2, 0))) << "side by side";
    EXPECT_FALSE(Touch(z, XCar(3, -1, length))) << "across its front";
  }
}

// A car that backed off stands up to a tenth of a unit off its cells along its axis; the car
// crossing in the next lane must still pass it, wherever along that lane it is.
TEST_F(TemplateFitTest, ADriftedCarStaysOutOfTheNextLane) {
  for (int length = kMinLength; length <= kMaxLength; ++length) {
    SCOPED_TRACE("length " + std::to_string(length));
    for (float drift : {0.1f, 0.15f}) {
      GameObject* x = XCar(length, drift, 0);
      GameObject* z = ZCar(length, 0, drift);
      for (float along = -4.0f; along <= 4.0f; along += 0.25f) {
        GameObject* crossingX = ZCar(3, length, along);
        GameObject* crossingZ = XCar(3, along, length);
        EXPECT_FALSE(Touch(x, crossingX)) << "drift " << drift << " at " << along;
        EXPECT_FALSE(Touch(z, crossingZ)) << "drift " << drift << " at " << along;
        scene.Destroy(*crossingX);
        scene.Destroy(*crossingZ);
      }
      scene.Destroy(*x);
      scene.Destroy(*z);
      scene.FlushDestroyed();
    }
    // A car really entering the next lane meets what stands there.
    EXPECT_TRUE(Touch(XCar(length, 0.3f, 0), ZCar(3, length, -1)));
    EXPECT_TRUE(Touch(ZCar(length, 0, 0.3f), XCar(3, -1, length)));
  }
}

TEST_F(TemplateFitTest, ObstaclesAndFencesFillTheirCell) {
  std::vector<std::string> pieces{"Scene/Railing"};
  for (int kind = 0; kind < 7; ++kind) pieces.push_back("Scene/Scene/" + std::to_string(kind));
  for (const std::string& path : pieces) {
    SCOPED_TRACE(path);
    GameObject* piece = Place(path, {3.5f, 0, 0.5f});
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->CompareTag("Prop"));
    EXPECT_GE(piece->ChildCount(), 1u);
    if (path != "Scene/Railing") {
      EXPECT_NE(piece->GetComponent<Prop>(), nullptr);
    }
    // In the car's lane: beside it at rest, met when the car moves on.
    EXPECT_FALSE(Touch(piece, XCar(3, 0, 0)));
    EXPECT_TRUE(Touch(piece, XCar(3, 0.15f, 0)));
    EXPECT_FALSE(Touch(piece, ZCar(2, 2, 1)));
    // In the next lane: never, wherever the car is along it.
    for (float along = -1.0f; along <= 4.0f; along += 0.25f) {
      EXPECT_FALSE(Touch(piece, XCar(3, along, 1)));
      EXPECT_FALSE(Touch(piece, ZCar(3, 4, along - 2)));
    }
  }
}

TEST_F(TemplateFitTest, ThePedestrianIsMetOnlyFromHerOwnLane) {
  GameObject* woman = Place("Scene/Woman", {2.5f, 0, 2.5f});
  ASSERT_NE(woman, nullptr);
  EXPECT_NE(woman->GetComponent<Woman>(), nullptr);
  ASSERT_GE(woman->ChildCount(), 1u);
  auto* animation = woman->GetComponent<engine::Animation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_NE(animation->DefaultClip(), nullptr);
  EXPECT_FALSE(animation->playAutomatically);
  for (float along = -2.0f; along <= 5.0f; along += 0.25f) {
    EXPECT_FALSE(Touch(woman, XCar(3, along, 0))) << along;
    EXPECT_FALSE(Touch(woman, ZCar(3, 3, along))) << along;
  }
  EXPECT_TRUE(Touch(woman, XCar(3, 1, 1)));
  EXPECT_TRUE(Touch(woman, ZCar(3, 2, 1)));
}

TEST_F(TemplateFitTest, RoadSegmentsBeginAtTheLotsEdge) {
  // The east side of a lot whose edge is x = 6, stretched as the lot does it.
  GameObject* road = Place("Scene/Road", {7.5f, 0, 0});
  ASSERT_NE(road, nullptr);
  road->transform().SetLocalScale({3, 1, 10});
  EXPECT_TRUE(road->CompareTag("Road"));
  EXPECT_NE(road->GetComponent<Road>(), nullptr);
  EXPECT_FALSE(Touch(road, XCar(3, 3, -1)));
  EXPECT_TRUE(Touch(road, XCar(3, 3.1f, -1)));
  // The corner piece over the lot's three western columns, whose top edge is z = 5.
  GameObject* corner = Place("Scene/RoadCorner", {1.5f, 0, 6.5f});
  ASSERT_NE(corner, nullptr);
  EXPECT_TRUE(corner->CompareTag("Road"));
  EXPECT_NE(corner->GetComponent<Road>(), nullptr);
  EXPECT_FALSE(Touch(corner, ZCar(2, 0, 3)));
  EXPECT_TRUE(Touch(corner, ZCar(2, 0, 3.1f)));
}

TEST_F(TemplateFitTest, SkinModelsFitTheirCarsCells) {
  for (int skin = 1; skin <= 12; ++skin)
    for (int length = kMinLength; length <= kMaxLength; ++length) {
      const std::string path = "Car/" + std::to_string(skin) + "/" + std::to_string(length) + "x2";
      SCOPED_TRACE(path);
      GameObject* model = Place(path);
      ASSERT_NE(model, nullptr);
      EXPECT_NE(model->GetComponent<engine::MeshRenderer>(), nullptr);
      EXPECT_NE(model->GetComponent<InitCarColor>(), nullptr);
      for (auto* part : model->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Transform& t = part->transform();
        for (int corner = 0; corner < 8; ++corner) {
          const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
          const Vec3 p = t.TransformPoint(part->center + sign * part->size * 0.5f);
          // Within the car's cells, and on or above the ground half a unit below its centre.
          EXPECT_LE(std::abs(p.x), length / 2.0f + 1e-3f) << part->gameObject().name();
          EXPECT_LE(std::abs(p.z), 1.0f + 1e-3f) << part->gameObject().name();
          EXPECT_GE(p.y, -0.5f - 1e-3f) << part->gameObject().name();
        }
      }
    }
}

TEST_F(TemplateFitTest, ThemesHaveTheBarrierAndNoColliders) {
  for (int theme = 1; theme <= 9; ++theme)
    for (int k = 1; k <= 3; ++k) {
      const std::string n = std::to_string(theme);
      const std::string path = "Scene/" + n + "/map_" + n + "/" + std::to_string(k);
      SCOPED_TRACE(path);
      GameObject* piece = Place(path);
      ASSERT_NE(piece, nullptr);
      EXPECT_TRUE(piece->GetComponentsInChildren<engine::Collider>(true).empty());
      if (k == 1) {
        EXPECT_NE(piece->GetComponentInChildren<engine::Animation>(true), nullptr);
        EXPECT_NE(piece->GetComponentInChildren<Barrier>(true), nullptr);
      }
    }
}

}  // namespace
