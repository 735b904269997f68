#include "game/core/GameManager.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/bridge/AdControl.h"
#include "game/core/AudioManager.h"
#include "game/level/LoadScene.h"
#include "game/meta/HouseManager.h"
#include "game/ui/UIRoot.h"

namespace {

SaveStore::LogSink EngineLogSink() {
  return [](SaveStore::LogLevel level, const std::string& message) {
    switch (level) {
      case SaveStore::LogLevel::Error:
        engine::Log::Error(message);
        break;
      case SaveStore::LogLevel::Warning:
        engine::Log::Warning(message);
        break;
      default:
        engine::Log::Info(message);
    }
  };
}

}  // namespace

void GameManager::DeclareFields(engine::FieldSet& fields) {
  fields.Add("carColors", carColors);
}

void GameManager::Awake() {
  Instance = this;
  HouseManager = ::HouseManager::Load(scene().System<engine::Resources>());
  saveStore = SaveStore(scene().application().persistentDataPath, EngineLogSink());
  LoadData();
  mainCamera = scene().MainCamera();
  // Only one touch is tracked by the whole game.
  scene().input().multiTouchEnabled = false;
  AdControl::ShowSplash();
  AdControl::ShowBanner();
}

void GameManager::Start() {
  StartRoutine(StartLevel(), "StartLevel");
}

void GameManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

engine::Routine GameManager::StartLevel() {
  // One frame later every scene service has woken and started.
  co_await engine::NextFrame{};
  LoadLevel();
  if (UIRoot::Instance) UIRoot::Instance->OnInit();
}

int GameManager::LevelImageNumber(int level) {
  int n = level % 105;
  if (level > 104) n += 1;
  return n;
}

void GameManager::LoadLevel() {
  const std::string path = "Level/" + std::to_string(LevelImageNumber(data.Level()));
  auto texture = scene().System<engine::Resources>().LoadTexture(path);
  if (LoadScene::Instance) LoadScene::Instance->LoadLevel(texture);
}

void GameManager::ButtonAddSound(engine::GameObject& thisT) {
  // One listener shared by every button, as the sound is the same for all.
  static const std::function<void()> clickSound = [] {
    if (AudioManager::Instance) AudioManager::Instance->PlaySourceEffect(SoundType::OnButtonClick);
  };
  for (engine::Button* button : thisT.GetComponentsInChildren<engine::Button>(false))
    button->onClick.AddListener(clickSound);
}

int GameManager::GetShopMoney() const {
  int money = 500;
  const auto& cars = data.Cars();
  for (size_t i = 1; i < cars.size(); ++i)
    if (cars[i]) money += 50;
  return money;
}
