/*
 * Writes scene files to an asset folder, loads them with SceneLoader into a Scene and checks the
 * resulting object tree and the captured log. The fixture points the scene's own Resources at that
 * folder, so a path such as "Scenes/Small" is read from "Scenes/Small.json" there. A test writes
 * its files first, then loads, then inspects. Faults in the file's overall form refuse the whole
 * scene, while a fault within one object costs only that part.
 */
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "TestPart.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using testing::TestPart;

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    testing::RegisterTestComponents();
    resources.SetRoot(folder.Root());
  }
  void TearDown() override { Log::SetEchoToStderr(true); }

  testing::AssetFolder folder;
  Scene scene;
  // Bound while the fixture is constructed, so scene has to stay declared above it.
  Resources& resources = scene.System<Resources>();
  LogCapture log;
};

// The manager comes first in the file and refers to objects that follow it.
constexpr const char* kMain = R"({"objects": [
  {"name": "GameManager", "components": [{"type": "TestPart", "target": "Canvas/HomePage",
    "partner": "Canvas", "colors": [[1, 0, 0, 1], [0, 0.5, 1, 1]]}]},
  {"name": "Canvas", "components": [{"type": "TestPart"}],
   "children": [{"name": "HomePage"}, {"template": "UI/Label", "name": "Hint"}]}
]})";

TEST_F(SceneLoaderTest, ObjectsJoinTheRootWithFieldsAndReferencesSet) {
  folder.Write("Main.json", kMain);
  folder.Write("UI/Label.json", R"({"components": [{"type": "TestPart", "target": ""}]})");
  // With no path given, Load reads the scene called "Main", hence the file name above.
  ASSERT_TRUE(SceneLoader::Load(scene, resources));
  // A reference that could not be resolved would leave a line here, so an empty log covers the
  // lookup of "Canvas/HomePage" too.
  EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Texts());
  ASSERT_EQ(scene.Root().ChildCount(), 2u);
  GameObject* manager = scene.Root().Child(0);
  GameObject* homePage = scene.FindObject("Canvas/HomePage");
  ASSERT_TRUE(homePage);
  auto* part = manager->GetComponent<TestPart>();
  EXPECT_EQ(part->target.get(), homePage);
  // The path "Canvas" names an object, but a component reference ends up holding that object's
  // TestPart.
  EXPECT_EQ(part->partner.get(), scene.FindObject("Canvas")->GetComponent<TestPart>());
  EXPECT_EQ(part->colors, (std::vector<Vec4>{{1, 0, 0, 1}, {0, 0.5f, 1, 1}}));
  // Everything was in the scene and set when the first component woke.
  EXPECT_TRUE(part->targetAtAwake);
  // Awake looks "Canvas" up by name. The manager precedes it in the file, so this holds only if
  // waking waits until the later objects exist.
  EXPECT_TRUE(part->canvasAtAwake);
  EXPECT_EQ(part->enables, 1);
  GameObject* hint = scene.FindObject("Canvas/Hint");
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->GetComponent<TestPart>()->target.get(), hint);  // its own root
}

TEST_F(SceneLoaderTest, AcceptsAPlainListAndAnotherPath) {
  folder.Write("Scenes/Small.json", R"([{"name": "A"}, {"name": "B", "active": false}])");
  ASSERT_TRUE(SceneLoader::Load(scene, resources, "Scenes/Small"));
  EXPECT_TRUE(scene.FindObject("A"));
  EXPECT_FALSE(scene.FindObject("B"));  // inactive objects are not found by name
  // B is counted here although the lookup above cannot see it: inactive objects are still created.
  EXPECT_EQ(scene.Root().ChildCount(), 2u);
  EXPECT_TRUE(scene.Root().activeSelf());
}

TEST_F(SceneLoaderTest, MissingOrMalformedSceneLoadsNothing) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {nullptr, "no such file"},
      {"{\"objects\": [", "malformed JSON"},
      {R"({"things": []})", "a scene file is"},
      {R"({"objects": {}})", "the objects must be an array"},
      {R"({"objects": [{"name": "A"}, {"children": 1}]})", "[1]: 'children' must be an array"},
  };
  // The null case must come first, because the following ones leave a Main.json in the folder. The
  // scene is shared by the cases, so a child count of 0 also shows that no earlier case left
  // objects behind.
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text ? text : "missing");
    if (text) folder.Write("Main.json", text);
    log.Clear();
    EXPECT_FALSE(SceneLoader::Load(scene, resources));
    EXPECT_TRUE(log.Contains("'Main'")) << ::testing::PrintToString(log.Texts());
    EXPECT_TRUE(log.Contains(reason)) << ::testing::PrintToString(log.Texts());
    EXPECT_EQ(scene.Root().ChildCount(), 0u);
  }
}

TEST_F(SceneLoaderTest, ProblemsOfOneObjectLeaveTheRestOfTheScene) {
  folder.Write("Main.json", R"({"objects": [
    {"name": "A", "components": [{"type": "TestPart", "target": "Nowhere/X", "count": 4}]},
    {"name": "B", "components": [{"type": "Missing"}]},
    {"template": "Scene/None"}]})");
  ASSERT_TRUE(SceneLoader::Load(scene, resources));
  EXPECT_TRUE(log.Contains("Main: A: TestPart.target: no object at path 'Nowhere/X'"));
  EXPECT_TRUE(log.Contains("Main: B: unknown component type 'Missing'; skipped"));
  // A node without a name is reported under the last part of its template path, here "None".
  EXPECT_TRUE(log.Contains("Main: None: cannot load template 'Scene/None'; skipped"));
  EXPECT_EQ(scene.FindObject("A")->GetComponent<TestPart>()->count, 4);
  EXPECT_TRUE(scene.FindObject("B"));
  // Three nodes less the skipped template leaves A and B. B stays even though its only component
  // was dropped.
  EXPECT_EQ(scene.Root().ChildCount(), 2u);
}

}  // namespace
}  // namespace engine
