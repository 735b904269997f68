#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "game/core/HData.h"
#include "game/core/PlayData.h"
#include "game/meta/HouseManager.h"
#include "game/meta/HousePage.h"
#include "support/GameHarness.h"

// The booted game with its house scene and the house page, opened the way the in-level screen
// opens it, driven through the real pointer path.
class HousePageScene {
 public:
  explicit HousePageScene(bool scriptedHost = false);

  // The page pushed over the house scene: the panel stack holds it alone, the house models
  // match the save, the house camera replaces the main camera.
  void Open();
  // The back button.
  void Back();
  // The drawer of house n, as a tap on the house opens it, slid fully in.
  void Select(int n);
  void SetClock(int day, int hour, int minute);

  void Tap(engine::Vec2 screen);
  // A tap on the middle of a widget.
  void TapWidget(engine::GameObject& widget);

  HousePage& page() const { return *page_; }
  engine::GameObject& Tip(int house) const;
  // Child `child` of tip `house`.
  engine::GameObject& TipPart(int house, int child) const;
  std::string TipText(int house) const;
  float RingFill(int house) const;
  engine::GameObject& Slot(int slot) const;
  // The part of slot `slot` at child `child` (then `grandchild`, when not negative).
  engine::GameObject& SlotPart(int slot, int child, int grandchild = -1) const;
  std::string SlotText(int slot, int child, int grandchild = -1) const;
  engine::Button& SlotButton(int slot, int child) const;

  HData& Saved(int house) const;
  PlayData& Data() const;
  // The configuration the page reads, as the game manager loaded it.
  const HouseManager& Config() const { return *config_; }
  // Objects with this name directly under the page.
  int CountOnPage(const std::string& name) const;
  // Answers the host's last rewarded-video request.
  void AnswerVideo(const std::string& answer);

  GameHarness game;

 private:
  std::shared_ptr<const HouseManager> config_;
  HousePage* page_ = nullptr;
};
