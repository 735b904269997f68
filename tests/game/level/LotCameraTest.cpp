// The main camera frames every lot size the levels use on every portrait screen: the road
// ring's projection fills the width less a margin, or, where the screen is too short for that,
// the band between the button rows, and never reaches under a button of the in-level screen.
#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LotCamera.h"
#include "game/play/PlayServices.h"
#include "game/ui/UIManager.h"
#include "support/GameHarness.h"

namespace {

struct Box {
  engine::Vec2 low{std::numeric_limits<float>::max()};
  engine::Vec2 high{std::numeric_limits<float>::lowest()};
  void Add(engine::Vec2 p) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  bool Overlaps(const Box& o) const {
    return low.x < o.high.x && o.low.x < high.x && low.y < o.high.y && o.low.y < high.y;
  }
};

// Every button of the in-level screen, shown or not (the house button comes with level 5).
std::vector<Box> ButtonBoxes(engine::Scene& scene) {
  std::vector<Box> boxes;
  engine::GameObject* page = scene.FindObject("HomePage");
  if (!page) return boxes;
  for (engine::Button* button : page->GetComponentsInChildren<engine::Button>(true)) {
    auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) continue;
    Box box;
    for (engine::Vec2 c : rect->ScreenCorners()) box.Add(c);
    boxes.push_back(box);
  }
  return boxes;
}

Box RingOnScreen(engine::Scene& scene, float xMax, float yMax) {
  Box box;
  for (const engine::Vec3& corner : LotCamera::RingCorners(xMax, yMax))
    box.Add(engine::Vec2(scene.MainCamera()->WorldToScreenPoint(corner)));
  return box;
}

struct Screen {
  const char* name;
  engine::Vec2 size;
};

class LotCameraFraming : public testing::TestWithParam<Screen> {};

TEST_P(LotCameraFraming, FillsTheWidthClearOfTheButtons) {
  GameHarness::Options options;
  options.screen = GetParam().size;
  GameHarness game(options);
  ASSERT_TRUE(game.booted());
  game.BackToInLevelScreen();
  ASSERT_TRUE(PlayServices::IsHomePageOnTop());
  engine::Camera* camera = game.scene().MainCamera();
  ASSERT_NE(camera, nullptr);
  auto* framing = camera->gameObject().GetComponent<LotCamera>();
  ASSERT_NE(framing, nullptr);
  const std::vector<Box> buttons = ButtonBoxes(game.scene());
  ASSERT_GE(buttons.size(), 6u) << "the in-level screen's buttons were not found";
  const engine::Vec3 angle = camera->transform().EulerAngles();
  const engine::Vec2 screen = GetParam().size;
  const engine::Vec4 band = framing->TargetRect();

  // Image sizes of the levels, from the smallest lot to the largest.
  const glm::ivec2 lots[] = {{6, 8}, {7, 9}, {8, 11}, {10, 13}, {11, 15}, {12, 16}};
  for (glm::ivec2 lot : lots) {
    SCOPED_TRACE(testing::Message() << lot.x << " x " << lot.y);
    const float xMax = lot.x - 1.0f, yMax = lot.y - 1.0f;
    framing->Frame(xMax, yMax);
    const Box ring = RingOnScreen(game.scene(), xMax, yMax);
    const engine::Vec2 size = ring.high - ring.low;
    const bool fillsWidth = size.x >= 0.8f * screen.x;
    const bool fillsBand = size.y >= 0.98f * (band.w - band.y);
    EXPECT_TRUE(fillsWidth || fillsBand) << size.x << " x " << size.y << " px";
    if (screen.y / screen.x >= 16.0f / 9.0f - 1e-3f) {
      EXPECT_TRUE(fillsWidth) << size.x;
    }
    EXPECT_GE(ring.low.x, 0.0f);
    EXPECT_LE(ring.high.x, screen.x);
    // Centred across the screen.
    EXPECT_NEAR(ring.low.x, screen.x - ring.high.x, 2.0f);
    for (const Box& button : buttons) EXPECT_FALSE(ring.Overlaps(button));
    EXPECT_TRUE(engine::ApproxEqual(camera->transform().EulerAngles(), angle));
  }
}

// Every corner of the lot and its road stays within the camera's clip range, up to the largest
// lot a level image may hold: a far corner beyond it would be neither drawn nor pressed.
TEST_P(LotCameraFraming, KeepsTheWholeLotWithinTheClipRange) {
  GameHarness::Options options;
  options.screen = GetParam().size;
  GameHarness game(options);
  ASSERT_TRUE(game.booted());
  engine::Camera* camera = game.scene().MainCamera();
  ASSERT_NE(camera, nullptr);
  auto* framing = camera->gameObject().GetComponent<LotCamera>();
  ASSERT_NE(framing, nullptr);
  const float ownFarClip = camera->farClip;
  for (const glm::ivec2 lot :
       {glm::ivec2{6, 8}, glm::ivec2{12, 16}, glm::ivec2{32, 48}, glm::ivec2{64, 64}}) {
    SCOPED_TRACE(testing::Message() << lot.x << " x " << lot.y);
    framing->Frame(lot.x - 1.0f, lot.y - 1.0f);
    for (const engine::Vec3& corner : LotCamera::RingCorners(lot.x - 1.0f, lot.y - 1.0f)) {
      const engine::Vec3 onScreen = camera->WorldToScreenPoint(corner);
      EXPECT_GT(onScreen.z, camera->nearClip);
      EXPECT_LT(onScreen.z, camera->farClip);
    }
    if (lot.x <= 12) {
      EXPECT_EQ(camera->farClip, ownFarClip) << "the game's own lots keep the camera as it is";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Portrait, LotCameraFraming,
    testing::Values(Screen{"Phone16x9", {540, 960}}, Screen{"Phone18x9", {540, 1080}},
                    Screen{"Phone19x9", {540, 1140}}, Screen{"Phone21x9", {540, 1260}},
                    Screen{"Phone16x9Large", {1080, 1920}}, Screen{"Tablet4x3", {768, 1024}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
