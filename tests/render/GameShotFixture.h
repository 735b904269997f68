#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Texture.h"
#include "render/OffscreenContext.h"
#include "render/Renderer.h"
#include "render/ScreenCapture.h"
#include "support/GameHarness.h"

class Car;

namespace render::testing {

// A screen rectangle in pixels, origin at the bottom left.
struct PixelRect {
  engine::Vec2 low{0.0f}, high{0.0f};
  bool Overlaps(const PixelRect& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y &&
           other.low.y < high.y;
  }
};

// The real game booted headless and drawn offscreen, driven through the pointer as a player
// would, with the in-level screen alone on the stack once set up. Shot(name) keeps the
// picture as NAME.png when RENDER_SHOTS_DIR is set, so a person can look at what a test saw.
class GameShotFixture : public ::testing::Test {
 public:
  explicit GameShotFixture(glm::ivec2 screen = {540, 960}) : screen_(screen) {}
  void SetUp() override;

  // A level image of the test data (tests/data/levels/NAME.png) or of the game (Level/N).
  static std::shared_ptr<engine::Texture> TestLevel(const std::string& name);
  void LoadLot(const std::string& name) { LoadLot(TestLevel(name)); }
  void LoadLot(std::shared_ptr<engine::Texture> level);
  // Builds the game's own level N as the player meets it (the saved level number set to N).
  void LoadCampaignLevel(int level);

  ScreenCapture Shot(const std::string& name = {});
  engine::Vec2 ScreenOf(const engine::Vec3& world) { return game_->ScreenPointOf(world); }
  // Flicks a car along its own axis, forwards or backwards, by 60 pixels on screen.
  void Flick(Car& car, float direction);
  // Presses and releases a button where it shows.
  void Click(engine::GameObject& widget);
  // Pixels that change in the widget's rectangle when it is hidden: it is drawn where it stands.
  int PixelsOf(engine::GameObject& widget);
  engine::GameObject* ShownWidget(const std::function<bool(engine::GameObject&)>& wanted);
  static PixelRect RectOf(engine::GameObject& widget);

  glm::ivec2 screen_;
  std::string language_;  // of the screens; empty: the default, Chinese
  std::unique_ptr<OffscreenContext> context_;
  std::unique_ptr<GameHarness> game_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace render::testing
