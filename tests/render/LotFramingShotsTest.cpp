// Levels of every lot size drawn at 540 x 960 as a player meets them: the road ring round the
// lot, measured in the rendered pixels (the frame against one with the ring painted magenta),
// spans at least 80 % of the screen's width and stays clear of every button of the in-level
// screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "GameShotFixture.h"
#include "OffscreenScene.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Button.h"

namespace render::testing {
namespace {

class LotFramingShots : public GameShotFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LotFramingShots, TheRingFillsTheWidthClearOfTheButtons) {
  const int level = GetParam();
  LoadCampaignLevel(level);
  const ScreenCapture withRing = Shot("lot-level-" + std::to_string(level));
  // The road ring and the lot's ground are the pieces under "Road": painted another colour,
  // only their own pixels change (hiding them would move the shadows' bounds as well).
  engine::GameObject* road = game_->scene().FindObject("Road");
  ASSERT_NE(road, nullptr);
  std::vector<std::pair<engine::MeshRenderer*, engine::Color>> painted;
  for (engine::MeshRenderer* piece : road->GetComponentsInChildren<engine::MeshRenderer>()) {
    painted.emplace_back(piece, piece->material().color);
    piece->material().color = engine::Color(1.0f, 0.0f, 1.0f, 1.0f);
  }
  ASSERT_FALSE(painted.empty());
  const ScreenCapture without = Shot("lot-level-" + std::to_string(level) + "-ring");
  for (auto& [piece, colour] : painted) piece->material().color = colour;

  glm::ivec2 low, high;
  ASSERT_TRUE(ChangedBounds(withRing, without, low, high)) << "the lot drew nothing";
  const int width = high.x - low.x + 1;
  RecordProperty("ring_width_px", width);
  std::printf("level %d: the ring spans x %d..%d, y %d..%d of %d x %d\n", level, low.x, high.x,
              low.y, high.y, screen_.x, screen_.y);
  EXPECT_GE(width, 0.8 * screen_.x) << "the lot spans " << low.x << " to " << high.x;
  const PixelRect ring{engine::Vec2(low), engine::Vec2(high + 1)};
  engine::GameObject* page = game_->scene().FindObject("HomePage");
  ASSERT_NE(page, nullptr);
  int shown = 0;
  for (engine::Button* button : page->GetComponentsInChildren<engine::Button>()) {
    const PixelRect rect = RectOf(button->gameObject());
    EXPECT_FALSE(ring.Overlaps(rect)) << button->gameObject().name() << " lies over the lot";
    ++shown;
  }
  EXPECT_GE(shown, 5);
}

INSTANTIATE_TEST_SUITE_P(Levels, LotFramingShots, ::testing::Values(1, 6, 40, 103));

}  // namespace
}  // namespace render::testing
