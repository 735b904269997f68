#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Writes "<own object> enter|stay <other object>" for every contact it hears, then runs an
// optional reaction.
class ContactLog : public Component {
 public:
  ENGINE_COMPONENT(ContactLog)
  explicit ContactLog(Lines& lines) : lines_(lines) {}
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }

  std::function<void(Collider& other)> reaction;

 private:
  void Note(const char* kind, Collider& other) {
    lines_.push_back(gameObject().name() + " " + kind + " " + other.gameObject().name());
    if (reaction) reaction(other);
  }
  Lines& lines_;
};

class ContactTest : public ::testing::Test, protected PhysicsTestScene {
 protected:
  ContactLog& Listen(GameObject& object) { return *object.AddComponent<ContactLog>(lines); }
  Lines StepAndTake(int steps = 1) {
    Step(steps);
    Lines taken = std::move(lines);
    lines.clear();
    return taken;
  }
  Lines lines;
};

TEST_F(ContactTest, EnterOnTheFirstStepThenStayOnEveryLaterOne) {
  GameObject& a = AddBox("A", Vec3(0), Vec3(2, 1, 2));
  GameObject& b = AddBox("B", Vec3(1.5f, 0, 0), Vec3(2, 1, 2), /*withBody=*/false);
  Listen(a);
  Listen(b);
  EXPECT_EQ(StepAndTake(), (Lines{"A enter B", "B enter A"}));
  EXPECT_EQ(StepAndTake(2), (Lines{"A stay B", "B stay A", "A stay B", "B stay A"}));

  b.transform().SetLocalPosition(Vec3(5, 0, 0));
  EXPECT_EQ(StepAndTake(), Lines{});
  b.transform().SetLocalPosition(Vec3(1.5f, 0, 0));
  EXPECT_EQ(StepAndTake(), (Lines{"A enter B", "B enter A"}));
}

TEST_F(ContactTest, NoContactWithoutARigidbody) {
  Listen(AddBox("A", Vec3(0), Vec3(2), false));
  Listen(AddBox("B", Vec3(0.5f, 0, 0), Vec3(2), false));
  EXPECT_EQ(StepAndTake(3), Lines{});
}

TEST_F(ContactTest, AParentsBodyCountsAndTheCollidersOwnObjectHears) {
  GameObject& car = scene.CreateObject("Car");
  car.AddComponent<Rigidbody>();
  Listen(car);
  Listen(AddBox("Bumper", Vec3(0), Vec3(2), /*withBody=*/false, &car));
  Listen(AddBox("Post", Vec3(1, 0, 0), Vec3(1), false));
  EXPECT_EQ(StepAndTake(), (Lines{"Bumper enter Post", "Post enter Bumper"}));
}

TEST_F(ContactTest, BodiesAddedOrRemovedLaterCount) {
  GameObject& a = AddBox("A", Vec3(0), Vec3(2), /*withBody=*/false);
  Listen(a);
  AddBox("B", Vec3(1, 0, 0), Vec3(2), false);
  EXPECT_EQ(StepAndTake(), Lines{});
  Rigidbody* body = a.AddComponent<Rigidbody>();
  EXPECT_EQ(StepAndTake(), Lines{"A enter B"});
  scene.Destroy(*body);
  EXPECT_EQ(StepAndTake(2), Lines{});
}

TEST_F(ContactTest, CollidersOfOneBodyNeverTouchEachOther) {
  GameObject& car = AddBox("Car", Vec3(0), Vec3(2, 1, 4));
  Listen(car);
  Listen(AddBox("Body", Vec3(0), Vec3(2, 1, 4), /*withBody=*/false, &car));
  EXPECT_EQ(StepAndTake(2), Lines{});
}

TEST_F(ContactTest, DisabledCollidersAndInactiveObjectsTakeNoPart) {
  Listen(AddBox("A", Vec3(0), Vec3(2)));
  GameObject& b = AddBox("B", Vec3(1, 0, 0), Vec3(2));
  Listen(b);
  auto* collider = b.GetComponent<BoxCollider>();

  collider->SetEnabled(false);
  EXPECT_EQ(StepAndTake(2), Lines{});
  collider->SetEnabled(true);
  EXPECT_EQ(StepAndTake(), (Lines{"A enter B", "B enter A"}));

  // Leaving and coming back between two steps is a new contact, not a continued one.
  b.SetActive(false);
  b.SetActive(true);
  EXPECT_EQ(StepAndTake(), (Lines{"A enter B", "B enter A"}));
  b.SetActive(false);
  EXPECT_EQ(StepAndTake(), Lines{});
}

TEST_F(ContactTest, OnlyEnabledComponentsHear) {
  GameObject& a = AddBox("A", Vec3(0), Vec3(2));
  Listen(a).SetEnabled(false);
  Listen(a);
  AddBox("B", Vec3(1, 0, 0), Vec3(2), false);
  EXPECT_EQ(StepAndTake(), Lines{"A enter B"});
}

TEST_F(ContactTest, PairsArriveInTheOrderTheCollidersWereEnabled) {
  GameObject& c = AddBox("C", Vec3(0), Vec3(2));
  AddBox("A", Vec3(0.5f, 0, 0), Vec3(2));
  AddBox("B", Vec3(0, 0, 0.5f), Vec3(2));
  c.GetComponent<BoxCollider>()->SetEnabled(false);
  c.GetComponent<BoxCollider>()->SetEnabled(true);
  for (GameObject* o : {scene.FindObject("A"), scene.FindObject("B"), &c}) Listen(*o);
  EXPECT_EQ(StepAndTake(),
            (Lines{"A enter B", "B enter A", "A enter C", "C enter A", "B enter C", "C enter B"}));
}

// Cars two cells wide parked edge to edge, at positions that are not exact in binary, and a
// turned car across the ends of a row: faces touch, nothing overlaps.
TEST_F(ContactTest, CarsParkedEdgeToEdgeDoNotTouch) {
  const float offset = 0.3f;  // like a lot whose centre is not on a cell corner
  std::vector<GameObject*> cars;
  auto park = [&](const std::string& name, Vec3 position, float yaw, float length) {
    GameObject& car = AddBox(name, position + Vec3(offset, 0, offset), Vec3(2, 1, length));
    car.transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
    Listen(car);
    cars.push_back(&car);
  };
  for (int i = 0; i < 5; ++i) {
    park("Row" + std::to_string(i), Vec3(-4.0f + 2.0f * i, 0, 0), 0, 3);
    park("Back" + std::to_string(i), Vec3(-4.0f + 2.0f * i, 0, 3.0f), 180, 3);
  }
  park("Across", Vec3(-2, 0, -2.5f), 90, 4);
  park("Side", Vec3(-7, 0, 0.5f), 270, 4);
  EXPECT_EQ(StepAndTake(3), Lines{});

  // A hundredth of a unit closer is an overlap.
  cars[0]->transform().Translate(Vec3(0.01f, 0, 0));
  EXPECT_EQ(StepAndTake(), (Lines{"Row0 enter Row1", "Row1 enter Row0"}));
}

struct RemovalCase {
  const char* name;
  // What A does on its first contact, given the scene, A and the other collider.
  std::function<void(Scene&, GameObject& self, Collider& other)> act;
  Lines firstStep;
  const char* gone;  // the object no later line may name
};

// A collider that leaves during a callback gets no further callbacks, nor does its partner;
// the pairs that do not involve it carry on.
TEST(ContactRemovalTest, CallbacksMayDisableOrDestroyColliders) {
  const RemovalCase cases[] = {
      {"destroys its own collider",
       [](Scene& s, GameObject& self, Collider&) { s.Destroy(*self.GetComponent<BoxCollider>()); },
       {"A enter B", "B enter C", "C enter B"},
       "A"},
      {"destroys its own object",
       [](Scene& s, GameObject& self, Collider&) { s.Destroy(self); },
       {"A enter B", "B enter C", "C enter B"},
       "A"},
      {"deactivates its own object",
       [](Scene&, GameObject& self, Collider&) { self.SetActive(false); },
       {"A enter B", "B enter C", "C enter B"},
       "A"},
      {"disables the other collider",
       [](Scene&, GameObject&, Collider& other) { other.SetEnabled(false); },
       {"A enter B", "A enter C", "A enter C", "C enter A"},
       "B"},
      {"destroys the other object",
       [](Scene& s, GameObject&, Collider& other) { s.Destroy(other.gameObject()); },
       {"A enter B", "A enter C", "A enter C", "C enter A"},
       "B"},
  };
  for (const RemovalCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsTestScene world;
    Lines lines;
    GameObject& a = world.AddBox("A", Vec3(0), Vec3(2));
    GameObject& b = world.AddBox("B", Vec3(0.5f, 0, 0), Vec3(2));
    GameObject& cObject = world.AddBox("C", Vec3(0, 0, 0.5f), Vec3(2));
    ContactLog& first = *a.AddComponent<ContactLog>(lines);
    a.AddComponent<ContactLog>(lines);  // hears nothing once A's own collider has left
    b.AddComponent<ContactLog>(lines);
    cObject.AddComponent<ContactLog>(lines);
    bool acted = false;
    first.reaction = [&](Collider& other) {
      if (acted) return;
      acted = true;
      c.act(world.scene, a, other);
    };
    world.Step();
    EXPECT_EQ(lines, c.firstStep);
    lines.clear();
    world.Step(2);
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines) EXPECT_EQ(line.find(c.gone), line.npos) << line;
  }
}

// Hears only the first step of each overlap.
class EnterLog : public Component {
 public:
  ENGINE_COMPONENT(EnterLog)
  explicit EnterLog(Lines& lines) : lines_(lines) {}
  void OnTriggerEnter(Collider& other) override {
    lines_.push_back(gameObject().name() + " first " + other.gameObject().name());
  }

 private:
  Lines& lines_;
};

// The physics step passes over the hooks a component does not use, hook by hook and component
// by component: the other hook, and the same hook on other components, still hear.
TEST_F(ContactTest, EachHookAComponentUsesStillHears) {
  GameObject& a = AddBox("A", Vec3(0), Vec3(2));
  GameObject& b = AddBox("B", Vec3(1.5f, 0, 0), Vec3(2), /*withBody=*/false);
  a.AddComponent<EnterLog>(lines);
  EXPECT_EQ(StepAndTake(), Lines{"A first B"});
  EXPECT_EQ(StepAndTake(2), Lines{});
  Listen(a);
  EXPECT_EQ(StepAndTake(), Lines{"A stay B"});
  b.transform().SetLocalPosition(Vec3(5, 0, 0));
  EXPECT_EQ(StepAndTake(), Lines{});
  b.transform().SetLocalPosition(Vec3(1.5f, 0, 0));
  EXPECT_EQ(StepAndTake(), (Lines{"A first B", "A enter B"}));
}

TEST_F(ContactTest, MovesMadeInACallbackShowOnTheNextStep) {
  GameObject& a = AddBox("A", Vec3(0), Vec3(2));
  Listen(a).reaction = [&a](Collider&) { a.transform().SetLocalPosition(Vec3(10, 0, 0)); };
  Listen(AddBox("B", Vec3(1, 0, 0), Vec3(2)));
  EXPECT_EQ(StepAndTake(), (Lines{"A enter B", "B enter A"}));
  EXPECT_EQ(StepAndTake(), Lines{});
}

}  // namespace
}  // namespace engine
