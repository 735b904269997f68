/*
 * Pins down when a Scene calls the hooks of its components, and checks the object tree, the angle
 * helpers and Random beside it. Recorder appends each hook to the list behind gCalls, which
 * LifeCycleTest points at its own vector for the length of a test. The tests then create,
 * activate, destroy or adopt objects, run frames, and compare the list with the expected order,
 * often clearing it first to leave only the step in question.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Null outside a running LifeCycleTest, in which case Recorder drops its notes.
std::vector<std::string>* gCalls = nullptr;

// Records every hook with its object's name.
class Recorder : public Component {
 public:
  ENGINE_COMPONENT(Recorder)
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // The check matters after TearDown: the fixture's scene is destroyed later than that and may
  // still call hooks.
  void Note(const char* hook) {
    if (gCalls) gCalls->push_back(gameObject().name() + "." + hook);
  }
};

class LifeCycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls = &calls; }
  void TearDown() override { gCalls = nullptr; }
  // Declared before the scene, so it is destroyed after it.
  std::vector<std::string> calls;
  Scene scene;
};

TEST_F(LifeCycleTest, FrameRunsHooksInOrder) {
  scene.CreateObject("A").AddComponent<Recorder>();
  // Awake and OnEnable run inside AddComponent, while Start waits for the first frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  calls.clear();
  scene.Frame(0.02f);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifeCycleTest, FixedStepsFollowAccumulatedTime) {
  scene.CreateObject("A").AddComponent<Recorder>();
  int fixed = 0;
  // A frame of 1/60 s is shorter than a fixed step, so some frames run no FixedUpdate: 60 frames
  // give 50 calls.
  for (int i = 0; i < 60; ++i) scene.Frame(1.0f / 60.0f);
  for (const auto& c : calls) fixed += c == "A.FixedUpdate";
  EXPECT_EQ(fixed, 50);  // one second of 0.02 s steps
}

TEST_F(LifeCycleTest, InactiveObjectWakesOnFirstActivation) {
  GameObject& parent = scene.CreateObject("P");
  parent.SetActive(false);
  // The child is active itself but sits under an inactive parent, which is enough to hold back
  // even Awake.
  GameObject& child = scene.CreateObject("C", &parent);
  child.AddComponent<Recorder>();
  scene.Frame(0.02f);
  EXPECT_TRUE(calls.empty());
  parent.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
  calls.clear();
  parent.SetActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"C.OnDisable"}));
}

TEST_F(LifeCycleTest, DestructionIsDeferredAndHandlesExpire) {
  GameObject& a = scene.CreateObject("A");
  a.AddComponent<Recorder>();
  GameObject& child = scene.CreateObject("B", &a);
  Ref<GameObject> handle(&child);
  scene.Frame(0.02f);
  calls.clear();
  // Destroying the parent takes the child along. Only "A" carries a Recorder, so its OnDestroy is
  // the last entry although "B" goes too.
  scene.Destroy(a);
  EXPECT_TRUE(handle);  // still there until the end of the frame
  scene.Frame(0.02f);
  EXPECT_FALSE(handle);
  EXPECT_EQ(calls.back(), "A.OnDestroy");
  EXPECT_EQ(scene.Root().ChildCount(), 0u);
}

TEST_F(LifeCycleTest, SceneTeardownDisablesAndDestroysEveryComponent) {
  {
    Scene doomed;
    doomed.CreateObject("A").AddComponent<Recorder>();
    doomed.Frame(0.02f);
    // Cleared just before the scope ends, so the list holds only what the scene's destructor
    // causes.
    calls.clear();
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifeCycleTest, DetachedTreeWakesOnlyWhenAdopted) {
  auto detached = scene.CreateDetached("D");
  detached->AddComponent<Recorder>();
  EXPECT_TRUE(calls.empty());
  GameObject& parent = scene.CreateObject("P");
  // Ownership moves into the scene here, and the hooks held back since AddComponent run before
  // Adopt returns.
  scene.Adopt(std::move(detached), &parent);
  EXPECT_EQ(calls, (std::vector<std::string>{"D.Awake", "D.OnEnable"}));
  EXPECT_EQ(parent.Child(0)->name(), "D");
}

TEST(HierarchyTest, SiblingOrderPathsAndWorldPlacement) {
  Scene scene;
  GameObject& root = scene.CreateObject("Root");
  GameObject& a = scene.CreateObject("A", &root);
  GameObject& b = scene.CreateObject("B", &root);
  GameObject& deep = scene.CreateObject("Deep", &b);
  EXPECT_EQ(root.Find("B/Deep"), &deep);
  EXPECT_EQ(scene.FindObject("Deep"), &deep);
  EXPECT_EQ(deep.PathFrom(&root), "B/Deep");
  // The children go from A, B to B, A, which puts A at index 1.
  a.SetAsLastSibling();
  EXPECT_EQ(root.Child(1), &a);

  root.transform().SetPosition(Vec3(10, 0, 0));
  root.transform().SetEulerAngles(Vec3(0, 90, 0));
  deep.transform().SetLocalPosition(Vec3(0, 0, 1));
  // Yaw 90 turns local +z towards world +x.
  EXPECT_TRUE(ApproxEqual(deep.transform().Position(), Vec3(11, 0, 0)));
  // The flag true keeps the world position across the change of parent. Without a parent, as
  // below, world and local position must agree.
  deep.SetParent(&a, true);
  EXPECT_TRUE(ApproxEqual(deep.transform().Position(), Vec3(11, 0, 0)));
  deep.SetParent(nullptr, false);
  EXPECT_TRUE(ApproxEqual(deep.transform().Position(), deep.transform().LocalPosition()));
}

TEST(MathTest, EulerRoundTripsAndWrapsToPositive) {
  const Vec3 cases[] = {{0, 90, 0}, {0, -90, 0}, {30, 45, 60}, {0, 180, 0}, {10, 0, 350}};
  for (const Vec3& e : cases) {
    const Quat q = QuatFromEuler(e);
    const Quat back = QuatFromEuler(EulerFromQuat(q));
    // Several angle triples can describe one rotation, so quaternions are compared instead. The
    // absolute value is needed because q and -q are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
  }
  EXPECT_NEAR(EulerFromQuat(QuatFromEuler({0, -90, 0})).y, 270.0f, 1e-3f);
  // The difference goes across the wrap at 360: 20 degrees, not -340.
  EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
}

TEST(RandomTest, RangesKeepTheirEnds) {
  Random random(7);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.Range(0, 7);
    ASSERT_GE(v, 0);
    // The integer range leaves out its upper end, while the float range below may return it. An
    // empty integer range such as 5 to 5 gives its lower end.
    ASSERT_LT(v, 7);
    sawLow |= v == 0;
    const float f = random.Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawLow);
  EXPECT_EQ(random.Range(5, 5), 5);
  Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
}  // namespace engine
