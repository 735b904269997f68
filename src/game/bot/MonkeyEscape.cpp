#include "game/bot/MonkeyEscape.h"

#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/HomePage.h"
#include "game/play/PlayServices.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"

void MonkeyEscape::Drive(engine::Scene& scene, double now) {
  if (startedAt_ < 0.0) startedAt_ = now;
  BasePanel* top = UIManager::Instance ? UIManager::Instance->TopPanel() : nullptr;
  if (!top || OnPlayableLot()) return;
  clicker_.Step(scene, *top, now);
  if (clicker_.LastTapAt() != lastTap_) {
    lastTap_ = clicker_.LastTapAt();
    ++taps_;
  }
}

bool MonkeyEscape::OnPlayableLot() {
  if (!PlayServices::IsHomePageOnTop() || !LoadScene::Instance || HomePage::LevelIsWon())
    return false;
  BasePanel* top = UIManager::Instance->TopPanel();
  if (!top->IsInteractable()) return false;
  for (const auto& car : LoadScene::Instance->cars)
    if (car && !car->isPass) return true;
  return false;
}

std::string MonkeyEscape::Failure(double now) const {
  if (taps_ > kMostTaps)
    return "no way back to a playable lot within " + std::to_string(kMostTaps) +
           " taps (last: " + clicker_.LastTapped() + ")";
  if (startedAt_ >= 0.0 && now - startedAt_ > kLongest)
    return "no way back to a playable lot within " + std::to_string(static_cast<int>(kLongest)) +
           " s (last tap: " + (clicker_.LastTapped().empty() ? "none" : clicker_.LastTapped()) +
           ")";
  return {};
}
