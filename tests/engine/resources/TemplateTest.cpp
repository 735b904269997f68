/*
 * Writes template files, loads them through Resources, instantiates them into a Scene and checks
 * the objects, fields, references and errors that result. Loading and instantiating fail
 * differently: a malformed file yields no template, while a bad component or nested template is
 * logged during building and skipped. The Instantiate helper runs both stages, and Errors picks
 * the error lines out of the captured log. TestPart notes what it saw in Awake, which shows
 * whether fields were set before waking. Loops that rewrite one path clear the cache and the log
 * in between.
 */
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "TestPart.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using testing::TestMarker;
using testing::TestPart;

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    testing::RegisterTestComponents();
    resources.SetRoot(folder.Root());
  }
  void TearDown() override { Log::SetEchoToStderr(true); }

  // Loads and instantiates in one step. Null means that either the template did not load or its
  // root could not be built, so tests that need to know which also look at Errors.
  GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr,
                          bool keepLocal = true) {
    std::shared_ptr<Template> loaded = resources.LoadTemplate(path);
    return loaded ? loaded->Instantiate(scene, parent, keepLocal) : nullptr;
  }
  // Copies out the texts of error lines only, in logged order, so messages of other levels do not
  // disturb the exact counts and comparisons in the tests.
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const LogLine& line : log.Lines())
      if (line.level == LogLevel::Error) errors.push_back(line.text);
    return errors;
  }

  testing::AssetFolder folder;
  Scene scene;
  // Taken from scene during construction, so it must stay declared below it.
  Resources& resources = scene.System<Resources>();
  LogCapture log;
};

// Reference paths start at the template's root, whichever object holds the component. On Body, ""
// therefore means Car, and "Body/Fx" is found from Car, not from Body.
constexpr const char* kCar = R"({
  "name": "Car", "tag": "Car",
  "components": [{"type": "TestPart", "target": "Body/Fx", "partner": "Body", "count": 2}],
  "children": [
    {"name": "Body", "position": [0, 0.5, 0],
     "components": [{"type": "TestPart", "partner": "", "label": "body",
                     "targets": ["", "Body", "Body/Fx"]}],
     "children": [{"name": "Fx"}]}
  ]})";

TEST_F(TemplateTest, ReferencesResolveWithinEachInstance) {
  folder.Write("Car/3x2.json", kCar);
  // Two instances of one template are built before either is checked, so a reference leading into
  // the other instance would show up in the loop below.
  GameObject* first = Instantiate("Car/3x2");
  GameObject* second = Instantiate("Car/3x2");
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
  for (GameObject* car : {first, second}) {
    auto* root = car->GetComponent<TestPart>();
    GameObject* body = car->Find("Body");
    ASSERT_TRUE(root && body);
    auto* bodyPart = body->GetComponent<TestPart>();
    EXPECT_EQ(root->target.get(), car->Find("Body/Fx"));
    EXPECT_EQ(root->partner.get(), bodyPart);
    // Root and Body refer to each other, so neither order of creating them could satisfy both
    // references. They can be resolved only once both components exist.
    EXPECT_EQ(bodyPart->partner.get(), root);
    EXPECT_EQ(bodyPart->label, "body");
    ASSERT_EQ(bodyPart->targets.size(), 3u);
    EXPECT_EQ(bodyPart->targets[2].get(), car->Find("Body/Fx"));
    // Every field, references included, was in place when the components woke.
    EXPECT_EQ(root->countAtAwake, 2);
    EXPECT_TRUE(root->targetAtAwake);
    EXPECT_TRUE(root->partnerAtAwake);
    EXPECT_TRUE(bodyPart->partnerAtAwake);
  }
  EXPECT_NE(first->Find("Body/Fx"), second->Find("Body/Fx"));
  EXPECT_EQ(first->name(), "Car");
  EXPECT_TRUE(first->CompareTag("Car"));
  // A null parent places the instance directly under the scene's root.
  EXPECT_EQ(first->Parent(), &scene.Root());
}

TEST_F(TemplateTest, ObjectSettingsAndEnabledFlagsAreApplied) {
  folder.Write("Scene/Piece.json", R"({
    "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
    "components": [{"type": "TestPart", "enabled": false}, {"type": "TestMarker", "note": "n"}],
    "children": [{"active": false, "components": [{"type": "TestPart"}]}]})");
  GameObject* piece = Instantiate("Scene/Piece");
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->name(), "Piece");  // the file's name when the node gives none
  EXPECT_EQ(piece->tag(), "Untagged");
  EXPECT_TRUE(ApproxEqual(piece->transform().LocalPosition(), {1, 2, 3}));
  EXPECT_TRUE(ApproxEqual(piece->transform().LocalEulerAngles(), {0, 90, 0}));
  EXPECT_TRUE(ApproxEqual(piece->transform().LocalScale(), {2, 2, 2}));
  auto* part = piece->GetComponent<TestPart>();
  EXPECT_FALSE(part->enabled());
  // A component disabled in the file never receives OnEnable, but it still wakes: countAtAwake
  // moves from its initial -1 to the count of 0.
  EXPECT_EQ(part->enables, 0);
  EXPECT_EQ(part->countAtAwake, 0);  // woke, but was never enabled
  EXPECT_EQ(piece->GetComponent<TestMarker>()->note, "n");
  GameObject* child = piece->Child(0);
  // Only the root borrows the file's name; an unnamed child gets the general default.
  EXPECT_EQ(child->name(), "GameObject");
  EXPECT_FALSE(child->activeSelf());
  // The initial -1 is what tells "Awake has not run" apart from "Awake saw a count of 0".
  EXPECT_EQ(child->GetComponent<TestPart>()->countAtAwake, -1);  // not woken while inactive
}

// The file's position is read relative to the parent when keepLocal is true and as a world
// position when it is false. With the canvas at x = 10 and the panel at x = 1, the first lands at
// 10 + 1 = 11 and the second stays at 1.
TEST_F(TemplateTest, KeepLocalChoosesLocalOrWorldPlacement) {
  folder.Write("UI/Panel.json", R"({"position": [1, 2, 3]})");
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.transform().SetLocalPosition({10, 0, 0});
  GameObject* local = Instantiate("UI/Panel", &canvas, true);
  GameObject* world = Instantiate("UI/Panel", &canvas, false);
  EXPECT_TRUE(ApproxEqual(local->transform().Position(), {11, 2, 3}));
  EXPECT_TRUE(ApproxEqual(world->transform().Position(), {1, 2, 3}));
  EXPECT_EQ(world->Parent(), &canvas);
}

// Two scopes of paths meet here. References written inside Car/Body start at the nested root,
// while those in the outer file, including the ones under "fields", start at Car. An outer path
// may also reach into a nested template, as "Body/Wheel" does.
TEST_F(TemplateTest, NestedTemplatesResolveTheirOwnReferences) {
  folder.Write("Car/Body.json", R"({
    "name": "Model", "position": [0, 9, 0],
    "components": [{"type": "TestPart", "target": "Wheel", "count": 1, "label": "model"}],
    "children": [{"name": "Wheel"}]})");
  folder.Write("Car/4x2.json", R"({
    "name": "Car",
    "components": [{"type": "TestPart", "target": "Body/Wheel", "partner": "Body"}],
    "children": [
      {"template": "Car/Body", "name": "Body", "position": [0, 1, 0],
       "fields": {"TestPart": {"count": 7, "partner": "Door"}}},
      {"template": "Car/Body"},
      {"name": "Door", "components": [{"type": "TestPart"}]}]})");
  GameObject* car = Instantiate("Car/4x2");
  ASSERT_TRUE(car);
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
  ASSERT_EQ(car->ChildCount(), 3u);
  // Children keep the file's order, so index 0 is the node with overrides and index 1 the same
  // template used plainly.
  GameObject* body = car->Child(0);
  GameObject* plain = car->Child(1);
  EXPECT_EQ(body->name(), "Body");
  EXPECT_TRUE(ApproxEqual(body->transform().LocalPosition(), {0, 1, 0}));
  auto* bodyPart = body->GetComponent<TestPart>();
  EXPECT_EQ(bodyPart->count, 7);
  // The override of 7 replaced the template's 1 before the component woke, so Awake never saw the
  // old value.
  EXPECT_EQ(bodyPart->countAtAwake, 7);
  // Fields that the override does not mention keep the nested template's values.
  EXPECT_EQ(bodyPart->label, "model");
  EXPECT_EQ(bodyPart->target.get(), body->Find("Wheel"));  // within the nested template
  // "Door" exists only in the outer template, so this override could not be resolved from the
  // nested root.
  EXPECT_EQ(bodyPart->partner.get(), car->Find("Door")->GetComponent<TestPart>());
  // The plain use still has the name, position and count from the file, which shows that the
  // overrides beside it did not alter the loaded template.
  EXPECT_EQ(plain->name(), "Model");
  EXPECT_TRUE(ApproxEqual(plain->transform().LocalPosition(), {0, 9, 0}));
  EXPECT_EQ(plain->GetComponent<TestPart>()->count, 1);
  EXPECT_EQ(plain->GetComponent<TestPart>()->target.get(), plain->Find("Wheel"));
  auto* root = car->GetComponent<TestPart>();
  // The path uses the overriding name "Body"; the nested file itself calls that object "Model".
  EXPECT_EQ(root->target.get(), car->Find("Body/Wheel"));
  EXPECT_EQ(root->partner.get(), bodyPart);
}

TEST_F(TemplateTest, ARootMayItselfNestATemplate) {
  folder.Write("Car/Body.json", R"({"components": [{"type": "TestPart", "count": 1}]})");
  folder.Write("Car/Red.json",
               R"({"template": "Car/Body", "name": "Red", "fields": {"TestPart": {"count": 5}}})");
  // The file parses well, so the cycle comes to light only when it is instantiated.
  folder.Write("Car/Self.json", R"({"template": "Car/Self"})");
  GameObject* red = Instantiate("Car/Red");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->name(), "Red");
  EXPECT_EQ(red->GetComponent<TestPart>()->count, 5);
  // Here the skipped node is the root, so nothing remains to return. Further down a tree, the same
  // problem costs only the nested node.
  EXPECT_EQ(Instantiate("Car/Self"), nullptr);
  EXPECT_EQ(
      Errors(),
      (std::vector<std::string>{"Car/Self: Self: template 'Car/Self' includes itself; skipped"}));
  // Only Red is in the scene; the refused template left no partly built object.
  EXPECT_EQ(scene.Root().ChildCount(), 1u);
}

TEST_F(TemplateTest, AssetFieldsLoadThroughTheScenesResources) {
  // An image of 2 by 2 needs exactly four pixels.
  folder.WritePng("Img/Good/1.png", 2, 2, std::vector<Rgba8>(4, {5, 6, 7, 8}));
  folder.Write("Car/Skin.json", R"({"name": "Skin"})");
  folder.Write("Car/3x2.json", R"({"components": [
      {"type": "TestPart", "icon": "Img/Good/1", "spawn": "Car/Skin"}]})");
  GameObject* car = Instantiate("Car/3x2");
  ASSERT_TRUE(car);
  auto* part = car->GetComponent<TestPart>();
  // Comparing the pointers shows that the field holds the very sprite Resources hands out for that
  // path, not a second copy. The next line does the same for the template.
  EXPECT_EQ(part->icon, resources.LoadSprite("Img/Good/1"));
  EXPECT_EQ(part->spawn, resources.LoadTemplate("Car/Skin"));
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// One faulty template and the errors it must produce. The errors are fragments in logged order;
// each has to occur within the line at the same position, so they may leave out text such as a
// library's exception message.
struct ComponentProblem {
  const char* what;
  const char* node;  // the root node's text, named "Car"
  std::vector<std::string> errors;
};

// Each problem is logged with the template's path, the object's path and the field, and the
// rest of the tree is still built.
TEST_F(TemplateTest, ComponentProblemsAreLoggedAndSkipped) {
  folder.Write("Car/Body.json", R"({"components": [{"type": "TestPart"}]})");
  // Instantiating Car/Loop meets Car/Loop again in its child. When Car/Bad nests it, the outer
  // Loop is built and the inner one refused, so the error names Car/Loop as the template and
  // "Loop/Loop" as the object's path.
  folder.Write("Car/Loop.json", R"({"children": [{"template": "Car/Loop"}]})");
  // A failed load inside a template gives two errors: first the loader's own, then one that tells
  // which object and field or node asked for it. The "strict" case has no "value" member, so the
  // setter throws, and the exception is turned into an ordinary field error.
  const std::vector<ComponentProblem> cases = {
      {"wrong type",
       R"("components": [{"type": "TestPart", "count": "three", "speed": 2}])",
       {"Car/Bad: Car: TestPart.count: expected an integer"}},
      {"wrong vector",
       R"("children": [{"name": "Body", "components": [
          {"type": "TestPart", "offset": [1, 2]}]}])",
       {"Car/Bad: Car/Body: TestPart.offset: expected an array of 3 numbers"}},
      {"unknown field",
       R"("components": [{"type": "TestPart", "speeed": 2}])",
       {"Car/Bad: Car: TestPart.speeed: unknown field"}},
      {"unknown type",
       R"("components": [{"type": "Nope", "x": 1}, {"type": "TestPart"}])",
       {"Car/Bad: Car: unknown component type 'Nope'; skipped"}},
      {"enabled not a flag",
       R"("components": [{"type": "TestPart", "enabled": 1}])",
       {"Car/Bad: Car: TestPart.enabled: expected true or false"}},
      {"reference to nothing",
       R"("components": [{"type": "TestPart", "target": "Missing"}])",
       {"Car/Bad: Car: TestPart.target: no object at path 'Missing'"}},
      {"reference without the component",
       R"("components": [{"type": "TestPart", "partner": "Fx"}], "children": [{"name": "Fx"}])",
       {"Car/Bad: Car: TestPart.partner: the object at 'Fx' has no such component"}},
      {"throwing setter",
       R"("components": [{"type": "TestPart", "strict": {"v": 1}}])",
       {"Car/Bad: Car: TestPart.strict: bad value ("}},
      {"missing asset",
       R"("components": [{"type": "TestPart", "icon": "Img/None"}])",
       {"cannot load texture 'Img/None'", "Car/Bad: Car: TestPart.icon: cannot load 'Img/None'"}},
      {"missing nested template",
       R"("children": [{"template": "Car/None"}])",
       {"cannot load template 'Car/None'",
        "Car/Bad: Car/None: cannot load template 'Car/None'; skipped"}},
      {"override of an absent component",
       R"("children": [{"template": "Car/Body", "name": "B", "fields": {"TestMarker": {}}}])",
       {"Car/Bad: Car/B: TestMarker: no such component on the template's root; skipped"}},
      {"override of the wrong type",
       R"("children": [{"template": "Car/Body", "fields": {"TestPart": {"flag": 0}}}])",
       {"Car/Bad: Car/Body: TestPart.flag: expected true or false"}},
      {"template that includes itself",
       R"("children": [{"template": "Car/Loop"}])",
       {"Car/Loop: Loop/Loop: template 'Car/Loop' includes itself; skipped"}},
  };
  for (const ComponentProblem& c : cases) {
    SCOPED_TRACE(c.what);
    // The node text is a list of members without braces, which are added here together with the
    // name.
    folder.Write("Car/Bad.json", std::string(R"({"name": "Car", )") + c.node + "}");
    // The same path gets new content each round. Without clearing, the template cached from the
    // round before could be returned and the new text never read.
    resources.ClearCache();
    log.Clear();
    GameObject* car = Instantiate("Car/Bad");
    // Even with the problem the tree is built, so the result is not null in any of these cases.
    ASSERT_TRUE(car);
    const std::vector<std::string> errors = Errors();
    // This must stop the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(errors.size(), c.errors.size()) << ::testing::PrintToString(errors);
    for (size_t i = 0; i < errors.size(); ++i)
      EXPECT_NE(errors[i].find(c.errors[i]), std::string::npos) << errors[i];
  }
}

// Reading goes on after a bad field: speed and label are taken although count is wrong, and the
// child node is still built. The bad count leaves the member at its initial 0.
TEST_F(TemplateTest, OtherFieldsOfAComponentSurviveABadOne) {
  folder.Write("Car/Bad.json", R"({"components": [
      {"type": "TestPart", "count": "three", "speed": 2.5, "label": "ok", "target": 4}],
      "children": [{"name": "Next", "components": [{"type": "TestMarker", "note": "here"}]}]})");
  GameObject* car = Instantiate("Car/Bad");
  ASSERT_TRUE(car);
  auto* part = car->GetComponent<TestPart>();
  EXPECT_EQ(part->count, 0);
  EXPECT_EQ(part->speed, 2.5f);
  EXPECT_EQ(part->label, "ok");
  EXPECT_EQ(car->Find("Next")->GetComponent<TestMarker>()->note, "here");
  // Compared whole, so the order counts as well. The object is called "Bad" after the file because
  // its node has no name.
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "Car/Bad: Bad: TestPart.count: expected an integer",
                          "Car/Bad: Bad: TestPart.target: expected a path string or null"}));
}

TEST_F(TemplateTest, MalformedTemplateYieldsNothingAndNamesItsPath) {
  std::string deep = R"({"name": "x"})";
  // Each round wraps the text in one more parent, giving 80 levels around the innermost node, well
  // past the limit of 64.
  for (int i = 0; i < 80; ++i) deep = R"({"children": [)" + deep + "]}";
  // Faults are located by a path of indices counted from zero: "children[0].children[0]" is the
  // first child of the first child. Template "A" is never written, yet only its bad "fields" is
  // reported, so this check does not depend on loading the nested file.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"name": "Car", )", "malformed JSON"},
      {"", "malformed JSON"},
      {"[1, 2]", "root: a node must be an object"},
      {R"({"name": 3})", "root: 'name' must be a string"},
      {R"({"name": "a/b"})", "root: 'name' must not contain '/'"},
      {R"({"active": "yes"})", "root: 'active' must be true or false"},
      {R"({"scale": [1, 1, "1"]})", "root: 'scale' must be an array of 3 numbers"},
      {R"({"children": {}})", "root: 'children' must be an array"},
      {R"({"children": [{"children": [3]}]})", "children[0].children[0]: a node must be an object"},
      {R"({"components": [{"count": 1}]})", "components[0]: 'type' must be a string"},
      {R"({"components": [3]})", "components[0]: a component must be an object"},
      {R"({"children": [{"template": 7}]})", "children[0]: 'template' must be a string"},
      {R"({"children": [{"template": "A", "fields": {"T": 1}}]})",
       "children[0].fields.T: must be an object of field values"},
      {deep, "nested deeper than 64"},
  };
  for (const auto& [text, reason] : cases) {
    // Shortened because the deeply nested text would swamp the failure message.
    SCOPED_TRACE(text.substr(0, 60));
    folder.Write("UI/Broken.json", text);
    resources.ClearCache();
    log.Clear();
    EXPECT_FALSE(resources.LoadTemplate("UI/Broken"));
    const std::vector<std::string> errors = Errors();
    // Loading stops at the first fault, so one file gives exactly one error.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    // The message carries both the path that was asked for and the file on disk, followed by the
    // reason.
    EXPECT_NE(
        errors[0].find("cannot load template 'UI/Broken' (" + folder.Root() + "/UI/Broken.json): "),
        std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
  }
  EXPECT_EQ(scene.Root().ChildCount(), 0u);
}

// A misspelled member is logged at error level but does not refuse the file, unlike a known member
// of the wrong type. The messages locate the node by index, as load errors do, and not by object
// name.
TEST_F(TemplateTest, UnknownNodeMembersAreReportedButTheTemplateLoads) {
  folder.Write("Car/Typo.json", R"({"postion": [1, 2, 3], "children": [{"tga": "Car"}]})");
  GameObject* car = Instantiate("Car/Typo");
  ASSERT_TRUE(car);
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{"Car/Typo: root: 'postion': unknown member, ignored",
                                      "Car/Typo: children[0]: 'tga': unknown member, ignored"}));
  EXPECT_EQ(car->ChildCount(), 1u);
}

}  // namespace
}  // namespace engine
