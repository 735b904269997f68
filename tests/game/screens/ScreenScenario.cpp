#include "ScreenScenario.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <random>

#include "SourcePaths.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/bridge/AndroidHelper.h"
#include "game/core/GameManager.h"
#include "game/core/HouseData.h"
#include "game/core/SaveStore.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"
#include "support/LevelPicture.h"

namespace {

// Level numbers the tests may reach; every one of them gets the test's lot.
constexpr int kLevelImages = 40;

}  // namespace

void ScreenScenario::SetUp() {
  GameHarness::Options options;
  options.scriptedHost = true;
  game = std::make_unique<GameHarness>(options);
  ASSERT_TRUE(game->booted());
  ASSERT_TRUE(RunUntilOnTop(UIPanelType::HOME_PAGE, 3.0f)) << "the in-level screen never came up";
  // On the first day the in-level screen offers the sign-in page as it starts; these tests
  // begin on the in-level screen alone.
  game->RunFrames(2);
  while (StackNames().size() > 1) Back();
  ASSERT_TRUE(IsOnTop(UIPanelType::HOME_PAGE));
  // The game's own assets, with the level images in a folder of the test's.
  assets_ = GameHarness::FreshFolder("unpark-screens-");
  for (const auto& entry : std::filesystem::directory_iterator(UNPARK_SOURCE_ASSETS))
    if (entry.path().filename() != "Level")
      std::filesystem::create_directory_symlink(entry.path(), assets_ / entry.path().filename());
  std::filesystem::create_directory(assets_ / "Level");
  game->scene().System<engine::Resources>().SetRoot(assets_.string());
}

void ScreenScenario::TearDown() {
  game.reset();
  std::error_code ec;
  if (!assets_.empty()) std::filesystem::remove_all(assets_, ec);
}

void ScreenScenario::WriteLevelImages(const std::vector<std::string>& rows) const {
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows.front().size());
  std::vector<uint8_t> pixels;
  for (const std::string& row : rows)
    for (char c : row) {
      const auto colour = CellColour(c);
      pixels.insert(pixels.end(), colour.begin(), colour.end());
    }
  for (int n = 1; n <= kLevelImages; ++n) {
    const std::string file = (assets_ / "Level" / (std::to_string(n) + ".png")).string();
    ASSERT_NE(stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4), 0) << file;
  }
  // Images already read are cached; the new ones must be read again.
  game->scene().System<engine::Resources>().ClearCache();
}

void ScreenScenario::UseLot(const std::vector<std::string>& rows) {
  WriteLevelImages(rows);
  RebuildLevel();
  ASSERT_FALSE(Cars().empty()) << "the lot was not built";
}

void ScreenScenario::RebuildLevel() {
  LoadScene::Instance->ClaenLevel();
  GameManager::Instance->LoadLevel();
  // The old lot goes at the end of this frame; the new one has woken.
  game->RunFrames(1);
}

std::vector<Car*> ScreenScenario::Cars() const {
  std::vector<Car*> cars;
  for (const auto& car : LoadScene::Instance->cars)
    if (car) cars.push_back(car.get());
  return cars;
}

Car& ScreenScenario::CarTowards(engine::Vec3 side) const {
  std::vector<Car*> cars = Cars();
  if (cars.empty()) throw std::runtime_error("no cars");
  return **std::max_element(cars.begin(), cars.end(), [&side](Car* a, Car* b) {
    return glm::dot(a->transform().Position(), side) < glm::dot(b->transform().Position(), side);
  });
}

void ScreenScenario::DriveOut(const std::vector<Car*>& order) {
  for (Car* car : order) {
    Flick(*car, kUp);
    game->RunSeconds(0.3f);
  }
  ASSERT_TRUE(game->RunUntil(
      [this] {
        const auto cars = Cars();
        return std::all_of(cars.begin(), cars.end(), [](Car* car) { return car->isPass; });
      },
      40.0f))
      << "not every car left the lot";
}

void ScreenScenario::WinLot() {
  DriveOut(Cars());
}

BasePanel* ScreenScenario::PanelOf(UIPanelType type) const {
  return UIManager::Instance->GetPanel(type);
}

void ScreenScenario::Push(UIPanelType type) {
  UIManager::Instance->PushPanel(type);
}

void ScreenScenario::Back() {
  UIManager::Instance->BackToLastPanel();
}

bool ScreenScenario::RunUntilOnTop(UIPanelType type, float maxSeconds) {
  return game->RunUntil([this, type] { return IsOnTop(type); }, maxSeconds);
}

void ScreenScenario::Answer(const std::string& answer) {
  engine::GameObject* receiver = game->scene().FindObject("AndroidHelper");
  ASSERT_NE(receiver, nullptr);
  receiver->GetComponent<AndroidHelper>()->Receive(answer);
  game->RunFrames(1);
}
