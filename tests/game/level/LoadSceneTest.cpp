/*
 * Builds whole parking lots in the running game and checks what stands in them: cars, road, theme,
 * railings, pedestrian and their colours. Build tears the old lot down, loads a test image and
 * runs a frame; the tests then look into the lot's named containers or at the tables that
 * LoadScene keeps. Later groups start a level with a scripted host, feed in images that cannot be
 * used, and follow the car tint through the skins. Theme, skin and level number are read while a
 * level loads, so a test sets them before building.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelImages.h"
#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/MeshRenderer.h"
#include "game/bridge/ScriptedHost.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/Road.h"
#include "game/play/RoadManager.h"
#include "game/play/TipManager.h"
#include "game/play/Woman.h"
#include "support/GameHarness.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The real game, with the lot rebuilt from the test's own images.
class LoadSceneTest : public testing::Test {
 protected:
  // ASSERT ends the set-up here, and the test body is then not run on a game without a lot.
  void SetUp() override {
    ASSERT_TRUE(game.booted());
    game.RunFrames(3);
    ASSERT_NE(LoadScene::Instance, nullptr);
  }

  LoadScene& lot() { return *LoadScene::Instance; }

  // As the screens do it: tear down and build in one frame, then let the frame end.
  void Build(std::shared_ptr<engine::Texture> image) {
    // Tearing down comes first, or the new objects would join the old ones. The frame afterwards
    // lets pending destruction finish.
    lot().ClaenLevel();
    lot().LoadLevel(std::move(image));
    game.RunFrames(1);
  }
  // The ASSERT leaves just this helper: the test goes on with the lot it had before and is marked
  // as failed.
  void Build(const std::string& name) {
    auto image = LevelImages::Read(name);
    ASSERT_TRUE(image) << name;
    Build(image);
  }

  // A missing container gives an empty list, and objects already marked as destroyed are skipped,
  // so the result holds what is really standing.
  std::vector<GameObject*> In(const std::string& container) {
    std::vector<GameObject*> objects;
    GameObject* folder = lot().gameObject().Find(container);
    if (!folder) return objects;
    for (const auto& child : folder->Children())
      if (!child->IsDestroyed()) objects.push_back(child.get());
    return objects;
  }

  size_t ObjectsInLot() {
    size_t count = 0;
    for (const char* container : LoadScene::kContainers) count += In(container).size();
    return count;
  }

  GameHarness game;
};

TEST_F(LoadSceneTest, BuildsCarsInColourOrder) {
  Build("walk");
  ASSERT_EQ(lot().cars.size(), 2u);
  // B reaches the rightmost column, so it is met first.
  Car& b = *lot().cars[0];
  Car& a = *lot().cars[1];
  EXPECT_EQ(b.gameObject().name(), "Car0");
  EXPECT_EQ(a.gameObject().name(), "Car1");
  EXPECT_EQ(b.carState, CarState::X);
  EXPECT_EQ(b.carLenth, 3);
  // Cells are shifted by half of xMax and yMax, here (3.5, 4.5). B's centre at (2.5, -4) is
  // therefore cell position (6, 0.5): columns 5 to 7, rows 0 and 1.
  EXPECT_TRUE(engine::ApproxEqual(b.transform().Position(), {2.5f, 0.5f, -4.0f}));
  EXPECT_TRUE(engine::ApproxEqual(b.transform().EulerAngles(), {0, 0, 0}));
  EXPECT_EQ(a.carState, CarState::Z);
  EXPECT_EQ(a.carLenth, 3);
  EXPECT_TRUE(engine::ApproxEqual(a.transform().Position(), {-3.0f, 0.5f, -3.5f}));
  EXPECT_NEAR(a.transform().EulerAngles().y, 90.0f, 1e-3f);
  // Each car carries the skin model for its length under its body holder.
  for (Car* car : {&a, &b}) {
    GameObject* body = car->Body();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->ChildCount(), 1u);
    EXPECT_EQ(body->Child(0)->name(), "Skin");
  }
  EXPECT_EQ(In("Car").size(), 2u);
  // The road manager lists no cars yet, as none has driven out of the lot.
  EXPECT_TRUE(RoadManager::Instance->cars.empty());
  EXPECT_EQ(lot().v.size(), 6u);
  EXPECT_TRUE(lot().isSteady);
}

// The segments run round the lot from the far side over the right, near and left sides, and the
// ninth, index 8, is marked as the end. The outer lines lie at A + 1.5 = 5.5 and B + 1.5 = 6.5.
// Swapping two indices would break the order of the ring.
TEST_F(LoadSceneTest, LaysTheRoadRoundTheLot) {
  Build("walk");  // xMax 7, yMax 9: A = 4, B = 5
  EXPECT_EQ(lot().xMax, 7.0f);
  EXPECT_EQ(lot().yMax, 9.0f);
  const Vec3 expected[9] = {{-2.5f, 0, 6.5f},  {1.5f, 0, 6.5f},  {5.5f, 0, 6.5f},
                            {5.5f, 0, 0},      {5.5f, 0, -6.5f}, {0, 0, -6.5f},
                            {-5.5f, 0, -6.5f}, {-5.5f, 0, 0},    {-5.5f, 0, 6.5f}};
  for (int i = 0; i < RoadManager::kRoadCount; ++i) {
    SCOPED_TRACE("segment " + std::to_string(i));
    Road* road = RoadManager::Instance->roads[i].get();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->roadIndex, i);
    EXPECT_EQ(road->isOver, i == 8);
    EXPECT_TRUE(engine::ApproxEqual(road->transform().Position(), expected[i]));
    EXPECT_TRUE(road->gameObject().CompareTag("Road"));
  }
  EXPECT_EQ(RoadManager::Instance->roads[1]->transform().LocalScale(), Vec3(3, 1, 5));
  EXPECT_EQ(RoadManager::Instance->roads[5]->eulerAngles, Vec3(0, 0, 0));
  EXPECT_EQ(RoadManager::Instance->roads[0]->eulerAngles, Vec3(0, -180, 0));
  EXPECT_GT(RoadManager::Instance->length, 0.0f);
  // Nine segments, both bay strips (9 rows exceed 8) and the ground.
  const std::vector<GameObject*> road = In("Road");
  ASSERT_EQ(road.size(), 12u);
  // Children stay in the order they were built, so index 9 is the first object after the nine
  // segments.
  auto* nearStrip = road[9]->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(nearStrip, nullptr);
  EXPECT_EQ(nearStrip->material().tiling, Vec2(1, 4));
  EXPECT_TRUE(engine::ApproxEqual(road[9]->transform().Position(), {0, 0, -3}));
}

TEST_F(LoadSceneTest, ThemeRailingsAndPedestrian) {
  Build("walk");
  const std::vector<GameObject*> theme = In("Theme");
  ASSERT_EQ(theme.size(), 3u);
  EXPECT_EQ(theme[0]->name(), "CityWestAndSouth");
  EXPECT_TRUE(engine::ApproxEqual(theme[0]->transform().Position(), {-1.5f, 0, -1}));
  EXPECT_TRUE(engine::ApproxEqual(theme[1]->transform().Position(), {-1.5f, 0, 2.5f}));
  // The barrier must belong to the theme piece just built; a reference left from an earlier lot
  // would fail the ancestor check.
  ASSERT_TRUE(lot().animationBarrier);
  EXPECT_TRUE(theme[0]->IsAncestorOf(lot().animationBarrier->gameObject()));

  // Eight fence pieces along the top edge and one obstacle inside.
  const std::vector<GameObject*> railings = In("Railing");
  ASSERT_EQ(railings.size(), 9u);
  const auto fences = std::count_if(railings.begin(), railings.end(),
                                    [](GameObject* o) { return o->name() == "Railing"; });
  // One fence for each of the columns 0 to 7. The obstacle has another name but carries the same
  // tag.
  EXPECT_EQ(fences, 8);
  for (GameObject* railing : railings) EXPECT_TRUE(railing->CompareTag("Prop"));

  const std::vector<GameObject*> women = In("Woman");
  ASSERT_EQ(women.size(), 1u);
  Woman* woman = women[0]->GetComponent<Woman>();
  ASSERT_NE(woman, nullptr);
  // The same shift as for the cars: cell (4, 2) less (3.5, 4.5) is (0.5, -2.5) in the world, and
  // each step along the path is one unit.
  const std::vector<Vec3> walk{
      {0.5f, 0, -2.5f}, {0.5f, 0, -1.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, 1.5f}};
  EXPECT_EQ(woman->posList, walk);
  EXPECT_EQ(lot().womanList, (std::vector<Vec2>{{4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}}));
}

TEST_F(LoadSceneTest, SelectedThemeChoosesThePieces) {
  // Has to come before Build, because the pieces are chosen while the level loads.
  GameManager::Instance->data.NowHouse(8);
  Build("walk");
  const std::vector<GameObject*> theme = In("Theme");
  ASSERT_EQ(theme.size(), 3u);
  EXPECT_EQ(theme[0]->name(), "CandyWestAndSouth");
  EXPECT_EQ(theme[2]->name(), "CandySurroundings");
}

TEST_F(LoadSceneTest, RebuildingGivesTheSameLot) {
  Build("walk");
  // These are copies, not references, since the second build overwrites the tables they are
  // compared with.
  const auto vectors = lot().textureVectors;
  const auto colors = lot().textureColors;
  const auto carColors = lot().carColors;
  const auto railings = lot().railingList;
  const auto path = lot().womanList;
  std::vector<Vec3> places;
  for (const auto& car : lot().cars) places.push_back(car->transform().Position());
  // The count at the end catches objects left over from the first build, which the tables would
  // not show.
  const size_t objects = ObjectsInLot();

  Build("walk");
  EXPECT_EQ(lot().textureVectors, vectors);
  EXPECT_EQ(lot().textureColors, colors);
  EXPECT_EQ(lot().carColors, carColors);
  EXPECT_EQ(lot().railingList, railings);
  EXPECT_EQ(lot().womanList, path);
  ASSERT_EQ(lot().cars.size(), places.size());
  for (size_t i = 0; i < places.size(); ++i)
    EXPECT_EQ(lot().cars[i]->transform().Position(), places[i]);
  EXPECT_EQ(ObjectsInLot(), objects);
}

TEST_F(LoadSceneTest, TearDownEmptiesTheContainersAndKeepsTheTables) {
  Build("walk");
  lot().ClaenLevel();
  game.RunFrames(1);
  EXPECT_EQ(ObjectsInLot(), 0u);
  // Twelve car cells, five path cells and nine railing cells. The tables outlive the teardown and
  // are replaced by the next load.
  EXPECT_EQ(lot().textureVectors.size(), 26u);
  EXPECT_EQ(lot().womanList.size(), 5u);
}

TEST_F(LoadSceneTest, ATwentyCarLotStandsWithoutAnyContact) {
  Build("lot20");
  ASSERT_EQ(lot().cars.size(), 20u);
  for (const auto& car : lot().cars) EXPECT_EQ(car->Body()->ChildCount(), 1u);
  // Standing on the grid, no car touches a car, a fence, the pedestrian or the road, so
  // nothing moves by itself.
  game.RunSeconds(1.0f);
  EXPECT_TRUE(lot().isSteady);
  for (const auto& car : lot().cars) {
    EXPECT_FALSE(car->canMove) << car->gameObject().name();
    EXPECT_FALSE(car->isInRoad) << car->gameObject().name();
    // Compared exactly: even a tiny push from overlapping colliders would show here.
    EXPECT_EQ(car->transform().Position(), car->oldPos) << car->gameObject().name();
  }
}

// Every theme and every skin model loads with all its components and fields understood.
TEST_F(LoadSceneTest, EveryTemplateBuildsWithoutComplaint) {
  // The log is cleared before each build, so a line above Info level can be traced to one theme
  // and skin.
  auto buildQuietly = [this](int theme, int skin) {
    GameManager::Instance->data.NowHouse(theme);
    GameManager::Instance->data.NowCar(skin);
    game.log().Clear();
    Build("lot20");
    for (const engine::LogLine& line : game.log().Lines())
      EXPECT_EQ(line.level, engine::LogLevel::Info)
          << "theme " << theme << ", skin " << skin << ": " << line.text;
  };
  // Themes and skins are varied one at a time, 9 and then 11 builds, instead of in all 108
  // combinations.
  for (int theme = 0; theme < 9; ++theme) buildQuietly(theme, 0);
  for (int skin = 1; skin < 12; ++skin) buildQuietly(0, skin);
}

TEST_F(LoadSceneTest, DecorationHasNoColliders) {
  Build("walk");
  for (GameObject* piece : In("Theme"))
    EXPECT_TRUE(piece->GetComponentsInChildren<engine::Collider>(true).empty()) << piece->name();
  const std::vector<GameObject*> road = In("Road");
  // Starts after the nine road segments, which are left out of the check; what follows are the bay
  // strips and the ground.
  for (size_t i = RoadManager::kRoadCount; i < road.size(); ++i)
    EXPECT_TRUE(road[i]->GetComponentsInChildren<engine::Collider>(true).empty())
        << road[i]->name();
}

// With a host: the banner and the level's analytics event go out as the level starts.
class LevelStart : public testing::Test {
 protected:
  GameHarness game{GameHarness::Options::WithScriptedHost()};
};

TEST_F(LevelStart, ReportsTheLevelNumberAndLeavesHintMode) {
  ASSERT_TRUE(game.booted());
  game.RunFrames(3);
  // Level 106 shows image 2 again; the event still names the level.
  GameManager::Instance->data.Level(106);
  // Hint mode is switched on first, so the last check proves that loading the level turned it off.
  TipManager::Instance->isTip(true);
  // Drops the calls made while the game was starting, so the counts below belong to this load
  // alone.
  game.host()->Clear();
  LoadScene::Instance->ClaenLevel();
  LoadScene::Instance->LoadLevel(LevelImages::Read("walk"));
  EXPECT_EQ(game.host()->Count("showBanner"), 1);
  ASSERT_EQ(game.host()->Count("umengOnEvent", "Level_in"), 1);
  // Exactly one call matches, as asserted above. The level number travels as text.
  for (const auto& call : game.host()->Calls())
    if (call.method == "umengOnEvent" && call.FirstString() == "Level_in") {
      ASSERT_EQ(call.arguments.size(), 2u);
      EXPECT_EQ(std::get<std::string>(call.arguments[1]), "106");
    }
  EXPECT_FALSE(TipManager::Instance->isTip());
}

// Bad input: a level image that cannot be read, or that the game cannot use, is named in
// the log and leaves an empty lot; nothing of the level before stays.
class BadLevelImage : public LoadSceneTest {
 protected:
  // After a plain teardown the tables keep their contents; after a failed load they must be empty
  // too, so nothing can read the previous level's cells.
  void ExpectEmptyLot() {
    EXPECT_EQ(ObjectsInLot(), 0u);
    EXPECT_TRUE(lot().cars.empty());
    EXPECT_TRUE(lot().textureVectors.empty());
    EXPECT_TRUE(RoadManager::Instance->cars.empty());
  }
};

TEST_F(BadLevelImage, MissingFile) {
  // A good lot is built first, so that anything the failed load leaves standing is counted.
  Build("walk");
  // The failure is logged twice, by the resource loader with the path and by LoadScene when it
  // receives no image.
  auto image = game.scene().System<engine::Resources>().LoadTexture("Level/no-such-level");
  EXPECT_TRUE(game.log().Contains("Level/no-such-level"));
  Build(image);
  EXPECT_TRUE(game.log().Contains("LoadScene: no level image to build; the lot is left empty"));
  ExpectEmptyLot();
}

TEST_F(BadLevelImage, NotAPicture) {
  Build("walk");
  // A second loader rooted at the tests' data folder, so a broken file can be loaded by path
  // without being among the game's assets.
  engine::Resources elsewhere(game.scene());
  elsewhere.SetRoot(LevelImages::Folder().parent_path().string());
  auto image = elsewhere.LoadTexture("levels/not_a_picture");
  EXPECT_FALSE(image);
  EXPECT_TRUE(game.log().Contains("levels/not_a_picture"));
  Build(image);
  ExpectEmptyLot();
}

TEST_F(BadLevelImage, TooWide) {
  Build("walk");
  // One column over the limit of 64 is enough to refuse the image, although it has just two rows.
  Build("too_wide");
  EXPECT_TRUE(game.log().Contains(
      "LoadScene: level image 'levels/too_wide' is 65 x 2, larger than 64 x 64"));
  ExpectEmptyLot();
}

TEST_F(BadLevelImage, NothingButBlack) {
  Build("walk");
  Build(LevelImages::Draw({"....", "...."}));
  EXPECT_TRUE(game.log().Contains("has no cells"));
  ExpectEmptyLot();
}

// The first image has a car of three cells, the second has no car, and the third has four cells in
// an L shape, an even number but no block. Such levels are still built, and the log gives the
// reason.
TEST_F(BadLevelImage, AnImageThatCannotBeWonIsBuiltAsDrawnAndNamedInTheLog) {
  struct Case {
    std::vector<std::string> rows;
    const char* why;
  };
  const std::vector<Case> cases{
      {{"#AA#", "#A.#", "####"}, "3 cells"},
      {{"####", "#..#", "####"}, "no cars"},
      {{"AAA#", "A..#", "####"}, "not one block 2 cells wide"},
  };
  for (const Case& c : cases) {
    game.log().Clear();
    Build(LevelImages::Draw(c.rows));
    // The whole log goes into the failure message, as the reason actually given is what one needs
    // to see there.
    std::string lines;
    for (const auto& line : game.log().Texts()) lines += line + "\n";
    EXPECT_TRUE(game.log().Contains("cannot be won")) << c.why << "\n" << lines;
    EXPECT_TRUE(game.log().Contains(c.why)) << c.why << "\n" << lines;
  }
  // Without this the warnings of the last bad image would make the check on the good level fail.
  game.log().Clear();
  Build("walk");
  EXPECT_FALSE(game.log().Contains("cannot be won")) << "a good level says nothing";
}

// The tint of the car models follows the selected skin.
class CarTint : public LoadSceneTest {
 protected:
  // The skin is selected before the build. The colour is read from the skin model, the single
  // child under the car's body holder.
  std::vector<engine::Color> BodyColours(int skin) {
    GameManager::Instance->data.NowCar(skin);
    Build("lot20");
    std::vector<engine::Color> colours;
    for (const auto& car : lot().cars)
      colours.push_back(
          car->Body()->Child(0)->GetComponent<engine::MeshRenderer>()->material().color);
    return colours;
  }
};

// With these skins the cars share one colour that is not in the palette, so the palette tint was
// not applied to them.
TEST_F(CarTint, SkinsWithTheirOwnColoursKeepThem) {
  for (int skin : {1, 7, 9}) {
    SCOPED_TRACE("skin " + std::to_string(skin));
    const std::vector<engine::Color> colours = BodyColours(skin);
    for (const engine::Color& c : colours) EXPECT_EQ(c, colours.front());
    EXPECT_EQ(std::find(GameManager::Instance->carColors.begin(),
                        GameManager::Instance->carColors.end(), colours.front()),
              GameManager::Instance->carColors.end());
  }
}

TEST_F(CarTint, OtherSkinsTakeColoursFromThePalette) {
  const std::vector<engine::Color>& palette = GameManager::Instance->carColors;
  ASSERT_FALSE(palette.empty());
  const std::vector<engine::Color> colours = BodyColours(0);
  // An exact search: a palette colour has to reach the material unchanged, without blending or
  // rounding.
  for (const engine::Color& c : colours)
    EXPECT_NE(std::find(palette.begin(), palette.end(), c), palette.end());
  // Twenty draws from the palette are not all the same.
  EXPECT_NE(std::count(colours.begin(), colours.end(), colours.front()),
            static_cast<long>(colours.size()));
}

}  // namespace
