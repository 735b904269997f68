// Levels of every lot size drawn at 540 x 960 as a player meets them: the road ring round the
// lot, measured in the rendered pixels (the frame with the ring against the frame without),
// spans at least 80 % of the screen's width and stays clear of every button of the in-level
// screen.
#include <gtest/gtest.h>

#include "GameShotFixture.h"
#include "OffscreenScene.h"
#include "engine/ui/Button.h"

namespace render::testing {
namespace {

class LotFramingShots : public GameShotFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LotFramingShots, TheRingFillsTheWidthClearOfTheButtons) {
  const int level = GetParam();
  LoadCampaignLevel(level);
  const ScreenCapture withRing = Shot("lot-level-" + std::to_string(level));
  // The road ring and the lot's ground are the pieces under "Road".
  engine::GameObject* road = game_->scene().FindObject("Road");
  ASSERT_NE(road, nullptr);
  road->SetActive(false);
  const ScreenCapture without = Shot();
  road->SetActive(true);

  glm::ivec2 low, high;
  ASSERT_TRUE(ChangedBounds(withRing, without, low, high)) << "the lot drew nothing";
  const int width = high.x - low.x + 1;
  RecordProperty("ring_width_px", width);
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
