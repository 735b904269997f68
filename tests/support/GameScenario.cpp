/*
 * Gives tests a vocabulary for playing the game: load a lot, flick a car, tap a widget, then ask
 * what is on screen, in memory, on disk or sent to the host. Actions go through the harness and
 * run the frames they need, while queries read the current state without stepping. The game must
 * exist before any of these are used.
 */
#include "support/GameScenario.h"

#include <stdexcept>

#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/HouseData.h"
#include "game/core/SaveStore.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"
#include "support/LevelPicture.h"
#include "support/ScreenDriver.h"

bool Shown(const engine::GameObject* object) {
  return object && object->activeInHierarchy();
}

void GameScenario::TearDown() {
  game.reset();
}

void GameScenario::Load(const std::vector<std::string>& rows) {
  // A failed ASSERT returns from this helper only; the calling test carries on unless it checks
  // for fatal failures.
  ASSERT_NE(LoadScene::Instance, nullptr);
  LoadScene::Instance->ClaenLevel();
  LoadScene::Instance->LoadLevel(LevelPicture(rows));
  // The old lot goes at the end of this frame; the new one has woken.
  game->RunFrames(1);
}

void GameScenario::LoadLevelImage(int number) {
  ASSERT_NE(LoadScene::Instance, nullptr);
  const std::string path = "Level/" + std::to_string(number);
  auto texture = game->scene().System<engine::Resources>().LoadTexture(path);
  // Checked before the old lot is cleared, so a missing image leaves that lot standing.
  ASSERT_NE(texture, nullptr) << path;
  LoadScene::Instance->ClaenLevel();
  LoadScene::Instance->LoadLevel(texture);
  // The old lot goes at the end of this frame; the next physics step sees the new one.
  game->RunFrames(3);
}

Car& GameScenario::CarAt(size_t index) const {
  // An index past the end throws from at(); a car that has gone leaves a null entry, reported
  // separately.
  Car* car = LoadScene::Instance->cars.at(index).get();
  if (!car) throw std::runtime_error("car " + std::to_string(index) + " is gone");
  return *car;
}

void GameScenario::Flick(const Car& car, engine::Vec2 delta) {
  const engine::Vec2 from = game->ScreenPointOf(car.transform().Position());
  game->Flick(from, from + delta);
}

void GameScenario::Tap(const engine::GameObject& widget) {
  auto* rect = widget.GetComponent<engine::RectTransform>();
  ASSERT_NE(rect, nullptr) << widget.name() << " is not a widget";
  const auto corners = rect->ScreenCorners();
  // The midpoint of two opposite corners: (100, 200) and (300, 260) give a tap at (200, 230).
  screens::Tap(*game, (corners[0] + corners[2]) * 0.5f);
}

bool GameScenario::IsOnTop(UIPanelType type) const {
  UIManager* ui = UIManager::Instance;
  BasePanel* top = ui ? ui->TopPanel() : nullptr;
  // The null check matters: with an empty stack, a panel type that has no panel would otherwise
  // compare equal.
  return top && top == ui->GetPanel(type);
}

std::vector<std::string> GameScenario::StackNames() const {
  std::vector<std::string> names;
  for (const auto& panel : UIManager::Instance->mPanelStack)
    names.push_back(panel ? std::string(panel->TypeName()) : "<destroyed>");
  return names;
}

PlayData& GameScenario::Data() const {
  return GameManager::Instance->data;
}

PlayData GameScenario::SavedData() const {
  PlayData data;
  HouseData houses;
  // Reads the files afresh, so changes still only in memory do not show, unlike in Data(); the
  // house data is dropped.
  SaveStore(game->dataDir()).LoadData(data, houses);
  return data;
}

int GameScenario::HostCalls(const std::string& method, const std::string& first) const {
  // Needs a game made with the scripted host, since host() is null otherwise.
  return game->host()->Count(method, first);
}

size_t GameScenario::PlayedCount(const std::string& clip) const {
  size_t count = 0;
  for (const std::string& played : game->platform().audio().PlayedClips()) {
    // Matches the full name or its last path part: "hit" counts "sound/hit" but not
    // "sound/bighit". The size test keeps the index of the preceding character from wrapping below
    // zero.
    const bool same = played == clip || (played.size() > clip.size() && played.ends_with(clip) &&
                                         played[played.size() - clip.size() - 1] == '/');
    if (same) ++count;
  }
  return count;
}
