/*
 * Writes a save into a fresh folder, boots the whole game on that folder and runs frames until a
 * screen is up, then gives tests access to that screen's parts. The folder and the running game
 * are the state the helpers share: the save has to be written before Launch, and the accessors for
 * the screen, the hand, the faces and the log need a launched game.
 */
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
#include "game/play/UITip.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"

void HomeScenario::SetUp() {
  folder_ = GameHarness::FreshFolder("unpark-home-");
}

void HomeScenario::TearDown() {
  // The game goes first so that it is no longer running on the folder when that is deleted; a
  // failed delete is ignored and does not fail the test.
  game.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void HomeScenario::WriteSave(const SaveEdit& edit) {
  PlayData data;
  data.DaysList().Add(HomePage::DayKey(kToday));
  // Calling an empty std::function would throw, and empty is the default here.
  if (edit) edit(data);
  HouseData houses;
  ASSERT_TRUE(SaveStore(folder_).SaveData(data, houses));
}

void HomeScenario::Launch(const LaunchOptions& options) {
  // Assigning the new pointer alone would build the second game while the first still lived on the
  // same folder.
  game.reset();
  GameHarness::Options harness;
  harness.dataDir = folder_;
  harness.scriptedHost = true;
  harness.date = options.date;
  game = std::make_unique<GameHarness>(harness);
  ASSERT_TRUE(game->booted());
  engine::Scene& scene = game->scene();
  // Nothing has run yet: the house scene can still be taken out.
  engine::GameObject* house = scene.FindObject("HouseScene");
  ASSERT_NE(house, nullptr) << "the boot scene has no house scene";
  if (!options.house) scene.Destroy(*house);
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

void HomeScenario::Answer(const std::string& method) {
  engine::GameObject* receiver = game->scene().FindObject("AndroidHelper");
  ASSERT_NE(receiver, nullptr);
  ASSERT_TRUE(receiver->GetComponent<AndroidHelper>()->Receive(method));
  game->RunFrames(1);
}

HomePage& HomeScenario::Home() const {
  auto* home = dynamic_cast<HomePage*>(UIManager::Instance->GetPanel(UIPanelType::HOME_PAGE));
  // Throws because gtest's ASSERT macros need a void function. The cast gives null both for a
  // missing panel and for one of another type.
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
