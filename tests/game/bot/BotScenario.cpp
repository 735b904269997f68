#include "BotScenario.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/bot/AutoplayBot.h"
#include "game/bot/ScreenClicker.h"
#include "game/core/GameManager.h"
#include "game/core/HouseData.h"
#include "game/core/SaveStore.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/PlayServices.h"
#include "game/play/Woman.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"

void BotScenario::TearDown() {
  bot.reset();
  game.reset();
}

void BotScenario::Boot(int level, int keys) {
  game = std::make_unique<GameHarness>();
  ASSERT_TRUE(game->booted());
  // The save was read when the scene was created; the first level is built a frame later.
  GameManager::Instance->data.Key(keys);
  GameManager::Instance->data.Level(level);
  game->runtime().SetDriver([this](engine::Scene& scene, long) {
    if (drive) drive(scene);
  });
}

void BotScenario::SettleOnLot() {
  ScreenClicker clicker;
  double now = 0.0;
  drive = [&](engine::Scene& scene) {
    now += scene.time().deltaTime;
    BasePanel* top = UIManager::Instance ? UIManager::Instance->TopPanel() : nullptr;
    if (top && !PlayServices::IsHomePageOnTop()) clicker.Step(scene, *top, now);
  };
  int onTop = 0;
  const bool settled = game->RunUntil(
      [&] {
        onTop = PlayServices::IsHomePageOnTop() ? onTop + 1 : 0;
        return onTop >= 30;
      },
      10.0f);
  drive = nullptr;
  ASSERT_TRUE(settled) << "the in-level screen never stayed on top";
}

void BotScenario::ShowLot(const std::vector<std::string>& rows) {
  Load(rows);
  ASSERT_FALSE(LoadScene::Instance->cars.empty()) << "the drawn lot has no cars";
}

bool BotScenario::RunBot(int levels, float maxSeconds) {
  bot = std::make_unique<AutoplayBot>(levels,
                                      [this](const std::string& line) { lines.push_back(line); });
  drive = [this](engine::Scene& scene) { bot->Drive(scene, 0); };
  return game->RunUntil(
      [this] {
        if (watch) watch();
        return bot->Finished();
      },
      maxSeconds);
}

Woman* BotScenario::Pedestrian() const {
  engine::GameObject* container = LoadScene::Instance->gameObject().Find("Woman");
  if (!container) return nullptr;
  for (const auto& child : container->Children())
    if (Woman* woman = child->IsDestroyed() ? nullptr : child->GetComponent<Woman>()) return woman;
  return nullptr;
}

bool BotScenario::LoseScreenOpened() const {
  return game->log().Contains("LosePage>>Enter");
}
