#include "LotScenario.h"

#include "game/core/GameManager.h"
#include "game/core/HouseData.h"
#include "game/core/SaveStore.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/PlayServices.h"
#include "game/play/Woman.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"

void LotScenario::SetUp() {
  GameHarness::Options options;
  options.scriptedHost = true;
  game = std::make_unique<GameHarness>(options);
  ASSERT_TRUE(game->booted());
  game->BackToInLevelScreen();
  ASSERT_TRUE(game->RunUntil([] { return PlayServices::IsHomePageOnTop(); }, 3.0f))
      << "the in-level screen never came up";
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
