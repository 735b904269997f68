#include "LotScenario.h"

#include "LevelPicture.h"
#include "game/core/GameManager.h"
#include "game/core/HouseData.h"
#include "game/core/SaveStore.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/PlayServices.h"
#include "game/play/Woman.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"

namespace {

// A clip is named by its file name or by its path ending in it ("Sound/fail").
bool SameClip(const std::string& played, const std::string& name) {
  if (played == name) return true;
  return played.size() > name.size() &&
         played.compare(played.size() - name.size(), name.size(), name) == 0 &&
         played[played.size() - name.size() - 1] == '/';
}

}  // namespace

void LotScenario::SetUp() {
  GameHarness::Options options;
  options.scriptedHost = true;
  game = std::make_unique<GameHarness>(options);
  ASSERT_TRUE(game->booted());
  game->BackToInLevelScreen();
  ASSERT_TRUE(game->RunUntil([] { return PlayServices::IsHomePageOnTop(); }, 3.0f))
      << "the in-level screen never came up";
}

void LotScenario::TearDown() {
  game.reset();
}

void LotScenario::Load(const std::vector<std::string>& rows) {
  ASSERT_NE(LoadScene::Instance, nullptr);
  LoadScene::Instance->ClaenLevel();
  LoadScene::Instance->LoadLevel(LevelPicture(rows));
  // The old lot goes at the end of this frame; the new one has woken.
  game->RunFrames(1);
}

Car& LotScenario::CarAt(size_t index) const {
  Car* car = LoadScene::Instance->cars.at(index).get();
  if (!car) throw std::runtime_error("car " + std::to_string(index) + " is gone");
  return *car;
}

Woman* LotScenario::Pedestrian() const {
  for (const auto& child : LoadScene::Instance->gameObject().Children())
    if (Woman* woman = child->GetComponentInChildren<Woman>()) return woman;
  return nullptr;
}

void LotScenario::Press(const Car& car) {
  pressAt_ = game->ScreenPointOf(car.transform().Position());
  pointer_ = pressAt_;
  game->Press(pressAt_);
  game->RunFrames(1);
}

void LotScenario::MoveBy(engine::Vec2 delta) {
  pointer_ = pressAt_ + delta;
  game->MoveTo(pointer_);
  game->RunFrames(1);
}

void LotScenario::Release() {
  game->Release(pointer_);
  game->RunFrames(1);
}

void LotScenario::Flick(const Car& car, engine::Vec2 delta) {
  Press(car);
  MoveBy(delta);
  Release();
}

bool LotScenario::IsOnTop(UIPanelType type) const {
  UIManager* ui = UIManager::Instance;
  BasePanel* top = ui ? ui->TopPanel() : nullptr;
  return top && top == ui->GetPanel(type);
}

PlayData LotScenario::SavedData() const {
  SaveStore store(game->dataDir());
  PlayData data;
  HouseData houses;
  store.LoadData(data, houses);
  return data;
}

size_t LotScenario::PlayedCount(const std::string& clip) const {
  size_t count = 0;
  for (const std::string& played : game->platform().audio().PlayedClips())
    if (SameClip(played, clip)) ++count;
  return count;
}

int LotScenario::EventCount(const std::string& name) const {
  return game->host()->Count("umengOnEvent", name);
}

std::string LotScenario::LastEventValue(const std::string& name) const {
  std::string value;
  for (const auto& call : game->host()->Calls()) {
    if (call.method != "umengOnEvent" || call.FirstString() != name) continue;
    if (call.arguments.size() > 1)
      if (const auto* text = std::get_if<std::string>(&call.arguments[1])) value = *text;
  }
  return value;
}
