// The bot playing the real game headless: real levels from a fresh save, the screens between
// them, a drawn lot where a flick must wait for the pedestrian, and flicks at the corners of
// the largest lot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BotScenario.h"
#include "SourcePaths.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "game/bot/AutoplayBot.h"
#include "game/bot/FlickDriver.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/Woman.h"
#include "solver/LotDecoder.h"
#include "solver/RgbaImage.h"
#include "solver/Solver.h"

namespace {

using ::testing::MatchesRegex;

// The game's assets as links, except the files given, written with the given contents: a
// resource root where only those files are broken. Removed when it goes.
class BrokenAssets {
 public:
  explicit BrokenAssets(std::map<std::string, std::string> broken)
      : root_(std::filesystem::path(::testing::TempDir()) /
              ("unpark-broken-assets-" + std::to_string(::getpid()))),
        broken_(std::move(broken)) {
    std::filesystem::remove_all(root_);
    Mirror(UNPARK_SOURCE_ASSETS, root_, "");
    for (const auto& [path, bytes] : broken_) std::ofstream(root_ / path) << bytes;
  }
  ~BrokenAssets() { std::filesystem::remove_all(root_); }
  std::string Root() const { return root_.string(); }

 private:
  // Links every entry of `from` into `to`, except the folders holding a broken file, which
  // are mirrored the same way, and the broken files themselves.
  void Mirror(const std::filesystem::path& from, const std::filesystem::path& to,
              const std::string& prefix) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
      const std::string name = prefix + entry.path().filename().string();
      if (broken_.count(name)) continue;
      const bool holdsBroken = std::any_of(broken_.begin(), broken_.end(), [&](const auto& b) {
        return b.first.rfind(name + "/", 0) == 0;
      });
      if (holdsBroken)
        Mirror(entry.path(), to / entry.path().filename(), name + "/");
      else
        std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
    }
  }

  std::filesystem::path root_;
  std::map<std::string, std::string> broken_;
};

std::string PngOfOneBlackPixel() {
  const std::filesystem::path path =
      std::filesystem::path(::testing::TempDir()) / "unpark-one-pixel.png";
  EXPECT_EQ(solver::RgbaImage(1, 1).SavePng(path.string()), "");
  std::stringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  std::filesystem::remove(path);
  return bytes.str();
}

int CarsOf(int image) {
  const std::string path =
      std::string(UNPARK_SOURCE_ASSETS) + "/Level/" + std::to_string(image) + ".png";
  auto lot = solver::LotDecoder::Load(path);
  return lot ? lot->CarCount() : -1;
}

int FewestFlicks(int image) {
  const std::string path =
      std::string(UNPARK_SOURCE_ASSETS) + "/Level/" + std::to_string(image) + ".png";
  auto lot = solver::LotDecoder::Load(path);
  if (!lot) return -1;
  return solver::Solver(lot.value()).Solve().FlickCount();
}

std::string WonLine(int level, int flicks) {
  return "level " + std::to_string(level) + ": won in " + std::to_string(flicks) +
         " flicks, [0-9]+\\.[0-9] s";
}

}  // namespace

TEST_F(BotScenario, WinsTheFirstLevelsInTheFewestFlicksAndTapsThroughWinAndTreasure) {
  Boot(1);
  ASSERT_TRUE(RunBot(3));
  EXPECT_EQ(bot->ExitCode(), 0);
  ASSERT_EQ(lines.size(), 3u);
  for (int level = 1; level <= 3; ++level)
    EXPECT_THAT(lines[level - 1], MatchesRegex(WonLine(level, FewestFlicks(level))));
  EXPECT_TRUE(game->log().Contains("WinPage>>Enter"));
  // The third win brings the third key: the chests come first, and each key opens one.
  EXPECT_TRUE(game->log().Contains("TreasurePage>>Enter"));
  const PlayData saved = SavedData();
  EXPECT_EQ(saved.Level(), 4);
  EXPECT_EQ(saved.Key(), 0);
  EXPECT_GT(saved.Coin(), 0);
  // It stopped on the in-level screen of the next level, untouched.
  EXPECT_EQ(LoadScene::Instance->cars.size(), 4u);
}

TEST_F(BotScenario, TapsThroughTheSkinRewardOfEveryFifthLevel) {
  Boot(9);
  ASSERT_TRUE(RunBot(1));
  EXPECT_EQ(bot->ExitCode(), 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], MatchesRegex(WonLine(9, FewestFlicks(9))));
  EXPECT_TRUE(game->log().Contains("SkinPage>>Enter"));
  EXPECT_TRUE(game->log().Contains("WinPage>>Enter"));
  EXPECT_EQ(SavedData().Level(), 10);
}

TEST_F(BotScenario, WinsARealLevelWithAPedestrian) {
  constexpr int kLevel = 21;
  Boot(kLevel);
  SettleOnLot();
  ASSERT_NE(Pedestrian(), nullptr) << "level " << kLevel << " has no pedestrian now; pick one";
  ASSERT_TRUE(RunBot(1));
  EXPECT_EQ(bot->ExitCode(), 0) << (lines.empty() ? "" : lines.back());
  EXPECT_FALSE(LoseScreenOpened());
  EXPECT_EQ(SavedData().Level(), kLevel + 1);
}

// The one car can only leave upwards, through two cells of her walk; she starts on one of
// them. The bot flicks once she is at the far end, and she stays clear for the whole slide.
TEST_F(BotScenario, TimesAFlickAcrossThePedestrianWalk) {
  Boot(1);
  SettleOnLot();
  ShowLot({
      "#....#",
      "......",
      "****..",
      "......",
      "......",
      "..AA..",
      "..AA..",
      "#.##.#",
  });
  Woman* woman = Pedestrian();
  ASSERT_NE(woman, nullptr);
  // Columns 2 and 3 are the car's lane: world x from -1.0 to 1.0 in this lot of six columns.
  constexpr float kLaneWest = -1.0f;
  constexpr float kHalfBody = 0.4f;
  ASSERT_GT(woman->transform().Position().x, kLaneWest) << "she should start in the lane";
  // The lot goes when the screens build the next level; the handles say so.
  const engine::Ref<Car> car(&CarAt(0));
  const engine::Ref<Woman> walker(woman);
  float furthestEast = -100.0f;
  bool slid = false;
  watch = [&] {
    if (!car || !walker || !car->canMove || car->isInRoad) return;
    slid = true;
    furthestEast = std::max(furthestEast, walker->transform().Position().x + kHalfBody);
  };
  ASSERT_TRUE(RunBot(1));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], MatchesRegex(WonLine(1, 1)));
  EXPECT_FALSE(LoseScreenOpened());
  EXPECT_TRUE(slid);
  EXPECT_LT(furthestEast, kLaneWest) << "she reached into the lane while the car slid";
  EXPECT_TRUE(game->log().Contains("waiting for the pedestrian"));
}

// Cars of both axes at the corners and the middle of the largest lot, where the slant of the
// camera turns their axes most on screen.
TEST_F(BotScenario, FlickDriverLaunchesEveryCarTheWayAsked) {
  const std::vector<std::string> lot = {
      "#..........#",  //
      "AAA.........",  //
      "AAA.......BB",  //
      "..........BB",  //
      "..........BB",  //
      "............",  //
      "............",  //
      ".....EEE....",  //
      ".....EEE....",  //
      "............",  //
      "............",  //
      "............",  //
      "CC..........",  //
      "CC..........",  //
      "CC......DDDD",  //
      "#.......DDDD",
  };
  Boot(1);
  SettleOnLot();
  ShowLot(lot);
  const size_t cars = LoadScene::Instance->cars.size();
  ASSERT_EQ(cars, 5u);
  for (size_t k = 0; k < cars; ++k) {
    for (int sign : {1, -1}) {
      SCOPED_TRACE("car " + std::to_string(k) + (sign > 0 ? " forwards" : " backwards"));
      ShowLot(lot);
      Car& car = CarAt(k);
      FlickDriver flick;
      std::string why;
      ASSERT_TRUE(flick.Start(game->scene(), car, sign, why)) << why;
      drive = [&flick](engine::Scene& scene) { flick.Step(scene.input()); };
      game->RunUntil([&] { return !flick.Busy(); }, 1.0f);
      drive = nullptr;
      // A car at the lot's edge meets the road at once and stops there.
      ASSERT_TRUE(car.canMove || car.isInRoad) << "the car was not launched";
      const engine::Vec3 launch = car.endPos - car.startPos;
      const float along = car.carState == CarState::X ? launch.x : launch.z;
      EXPECT_GT(along * static_cast<float>(sign), 0.0f);
    }
  }
}

// When saving fails the player is told over whatever is on show; the bot taps the notice away
// as a player would and goes on winning levels, unsaved.
TEST_F(BotScenario, ClosesTheNoticeThatProgressCannotBeSavedAndPlaysOn) {
  Boot(1);
  SettleOnLot();
  // A file where the data folder was: every later save fails, whoever runs the test.
  const std::filesystem::path folder = game->dataDir();
  const std::filesystem::path aside = folder.string() + "-aside";
  std::filesystem::rename(folder, aside);
  { std::ofstream(folder) << "not a folder"; }
  bool noticeShown = false;
  watch = [&] { noticeShown |= GameManager::Instance && GameManager::Instance->SaveNotice(); };
  const bool finished = RunBot(2);
  std::filesystem::remove(folder);
  std::filesystem::rename(aside, folder);
  ASSERT_TRUE(finished) << (lines.empty() ? "" : lines.back());
  EXPECT_EQ(bot->ExitCode(), 0) << (lines.empty() ? "" : lines.back());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[1], MatchesRegex(WonLine(2, FewestFlicks(2))));
  EXPECT_TRUE(noticeShown) << "saving never failed, so nothing was tested";
  EXPECT_EQ(GameManager::Instance->SaveNotice(), nullptr);
  EXPECT_EQ(GameManager::Instance->data.Level(), 3);
  EXPECT_EQ(SavedData().Level(), 1) << "the files stay as they were";
}

// A level image the game cannot build is passed over for the next one that can be, said in the
// log; the level number goes on by play alone.
TEST_F(BotScenario, PlaysTheNextImageWhereALevelImageCannotBeBuilt) {
  const BrokenAssets assets(
      std::map<std::string, std::string>{{"Level/1.png", PngOfOneBlackPixel()}});
  Boot(1);
  game->scene().System<engine::Resources>().SetRoot(assets.Root());
  SettleOnLot();
  EXPECT_TRUE(game->log().Contains("has no cells"));
  EXPECT_TRUE(game->log().Contains("level 1 is played on Level/2"));
  ASSERT_EQ(LoadScene::Instance->cars.size(), static_cast<size_t>(CarsOf(2)));
  EXPECT_EQ(GameManager::Instance->data.Level(), 1);
  ASSERT_TRUE(RunBot(2));
  EXPECT_EQ(bot->ExitCode(), 0) << (lines.empty() ? "" : lines.back());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], MatchesRegex(WonLine(1, FewestFlicks(2))));
  EXPECT_THAT(lines[1], MatchesRegex(WonLine(2, FewestFlicks(2))));
  EXPECT_EQ(SavedData().Level(), 3);
}

// A broken result screen leads on to the next level all the same: without the win screen
// straight to the next lot; without the skin reward of every fifth level or the chests of
// every third key, through the win screen.
TEST_F(BotScenario, ALevelWonWithoutItsResultScreenLeadsOnToTheNext) {
  struct Case {
    const char* template_;
    const char* contents;
    int level;
    int keys;
    const char* said;
  };
  const std::vector<Case> cases{
      {"UI/Panel/WinPage.json", "{ \"name\": ", 1, 0,
       "the win screen cannot be shown; on to the next level"},
      {"UI/Panel/SkinPage.json", "[]", 4, 0, "no template 'UI/Panel/SkinPage'"},
      {"UI/Panel/TreasurePage.json", "", 1, 2, "no template 'UI/Panel/TreasurePage'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.template_);
    const BrokenAssets assets(std::map<std::string, std::string>{{c.template_, c.contents}});
    Boot(c.level, c.keys);
    game->scene().System<engine::Resources>().SetRoot(assets.Root());
    ASSERT_TRUE(RunBot(2));
    EXPECT_EQ(bot->ExitCode(), 0) << (lines.empty() ? "" : lines.back());
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_TRUE(game->log().Contains(c.said));
    EXPECT_EQ(SavedData().Level(), c.level + 2);
    TearDown();
    lines.clear();
  }
}
