#include "HomeScenario.h"

#include <random>
#include <stdexcept>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/bridge/AndroidHelper.h"
#include "game/core/GameManager.h"
#include "game/core/HouseData.h"
#include "game/core/SaveStore.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/HomePage.h"
#include "game/play/LevelPicture.h"  // tests/game/play: a level image drawn in memory
#include "game/play/UITip.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"

namespace {

std::filesystem::path FreshFolder() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto path = base / ("unpark-home-" + std::to_string(rd()) + std::to_string(rd()));
    if (std::filesystem::create_directory(path)) return path;
  }
}

// A clip is named by its file name or by its path ending in it ("Sound/carHit").
bool SameClip(const std::string& played, const std::string& name) {
  if (played == name) return true;
  return played.size() > name.size() &&
         played.compare(played.size() - name.size(), name.size(), name) == 0 &&
         played[played.size() - name.size() - 1] == '/';
}

}  // namespace

bool Shown(const engine::GameObject* object) {
  return object && object->activeInHierarchy();
}

void HomeScenario::SetUp() {
  folder_ = FreshFolder();
}

void HomeScenario::TearDown() {
  game.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void HomeScenario::WriteSave(const SaveEdit& edit) {
  PlayData data;
  data.DaysList().Add(HomePage::DayKey(kToday));
  if (edit) edit(data);
  HouseData houses;
  ASSERT_TRUE(SaveStore(folder_).SaveData(data, houses));
}

void HomeScenario::Launch(const LaunchOptions& options) {
  game.reset();
  GameHarness::Options harness;
  harness.dataDir = folder_;
  harness.scriptedHost = true;
  harness.date = options.date;
  game = std::make_unique<GameHarness>(harness);
  ASSERT_TRUE(game->booted());
  engine::Scene& scene = game->scene();
  // Nothing has run yet: the house scene can still be put in or taken out.
  engine::GameObject* house = scene.FindObject("HouseScene");
  if (options.house && !house) {
    auto rig = scene.System<engine::Resources>().LoadTemplate("Boot/House");
    ASSERT_TRUE(rig) << "no house scene template";
    rig->Instantiate(scene, nullptr);
  }
  if (!options.house && house) scene.Destroy(*house);
  ASSERT_TRUE(
      game->RunUntil([] { return UIManager::Instance && UIManager::Instance->TopPanel(); }, 3.0f))
      << "no screen came up";
  // The in-level screen starts in the frame after it is first shown.
  game->RunFrames(2);
}

void HomeScenario::Start(const SaveEdit& edit) {
  WriteSave(edit);
  Launch();
}

void HomeScenario::Load(const std::vector<std::string>& rows) {
  ASSERT_NE(LoadScene::Instance, nullptr);
  LoadScene::Instance->ClaenLevel();
  LoadScene::Instance->LoadLevel(LevelPicture(rows));
  // The old lot goes at the end of this frame; the new one has woken.
  game->RunFrames(1);
}

Car& HomeScenario::CarAt(size_t index) const {
  Car* car = LoadScene::Instance->cars.at(index).get();
  if (!car) throw std::runtime_error("car " + std::to_string(index) + " is gone");
  return *car;
}

void HomeScenario::Flick(const Car& car, engine::Vec2 delta) {
  const engine::Vec2 from = game->ScreenPointOf(car.transform().Position());
  game->Flick(from, from + delta);
}

void HomeScenario::Tap(const engine::GameObject& widget) {
  auto* rect = widget.GetComponent<engine::RectTransform>();
  ASSERT_NE(rect, nullptr) << widget.name() << " is not a widget";
  const auto corners = rect->ScreenCorners();
  const engine::Vec2 middle = (corners[0] + corners[2]) * 0.5f;
  game->Press(middle);
  game->RunFrames(1);
  game->Release(middle);
  game->RunFrames(1);
}

void HomeScenario::Answer(const std::string& method) {
  engine::GameObject* receiver = game->scene().FindObject("AndroidHelper");
  ASSERT_NE(receiver, nullptr);
  ASSERT_TRUE(receiver->GetComponent<AndroidHelper>()->Receive(method));
  game->RunFrames(1);
}

HomePage& HomeScenario::Home() const {
  auto* home = dynamic_cast<HomePage*>(UIManager::Instance->GetPanel(UIPanelType::HOME_PAGE));
  if (!home) throw std::runtime_error("no in-level screen");
  return *home;
}

UITip& HomeScenario::Hand() const {
  UITip* hand = Home().tip.get();
  if (!hand) throw std::runtime_error("the in-level screen has no hint hand");
  return *hand;
}

bool HomeScenario::HandShown() const {
  return Shown(&Hand().gameObject());
}

bool HomeScenario::IsOnTop(UIPanelType type) const {
  BasePanel* top = UIManager::Instance->TopPanel();
  return top && top == UIManager::Instance->GetPanel(type);
}

std::vector<std::string> HomeScenario::StackNames() const {
  std::vector<std::string> names;
  for (const auto& panel : UIManager::Instance->mPanelStack)
    names.push_back(panel ? std::string(panel->TypeName()) : "<destroyed>");
  return names;
}

PlayData& HomeScenario::Data() const {
  return GameManager::Instance->data;
}

PlayData HomeScenario::SavedData() const {
  PlayData data;
  HouseData houses;
  SaveStore(folder_).LoadData(data, houses);
  return data;
}

int HomeScenario::HostCalls(const std::string& method, const std::string& first) const {
  return game->host()->Count(method, first);
}

size_t HomeScenario::PlayedCount(const std::string& clip) const {
  size_t count = 0;
  for (const std::string& played : game->platform().audio().PlayedClips())
    if (SameClip(played, clip)) ++count;
  return count;
}

int HomeScenario::LogCount(const std::string& line) const {
  int count = 0;
  for (const std::string& text : game->log().Texts())
    if (text == line) ++count;
  return count;
}

std::vector<engine::GameObject*> HomeScenario::FacesShown() const {
  std::vector<engine::GameObject*> faces;
  for (engine::Image* image : Home().imgTrans->GetComponentsInChildren<engine::Image>(true))
    if (image->gameObject().activeSelf()) faces.push_back(&image->gameObject());
  return faces;
}
