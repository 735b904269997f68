// The loss screen at the moment of the hit: its card waits for the crash to play, but the
// caption saying what happened is drawn over the lot at once, in both languages.
#include <gtest/gtest.h>

#include <string>

#include "GameShotFixture.h"
#include "game/ui/UIManager.h"

namespace render::testing {
namespace {

class LossScreenLook : public GameShotFixture, public ::testing::WithParamInterface<std::string> {
 public:
  void SetUp() override {
    language_ = GetParam();
    GameShotFixture::SetUp();
  }
};

TEST_P(LossScreenLook, TheHitCaptionIsDrawnAtOnceAndTheCardWaits) {
  UIManager::Instance->PushPanel(UIPanelType::LOSE_PAGE);
  game_->RunSeconds(0.3f);
  engine::GameObject* page = game_->scene().FindObject("Canvas/LosePage");
  ASSERT_NE(page, nullptr);
  engine::GameObject* banner = page->Find("HitBanner");
  engine::GameObject* card = page->Find("Card");
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(card, nullptr);
  Shot("loss-at-hit-" + GetParam());
  const PixelRect rect = RectOf(*banner);
  const engine::Vec2 size = rect.high - rect.low;
  EXPECT_GT(PixelsOf(*banner), static_cast<int>(size.x * size.y * 0.5f))
      << "the caption is not drawn where it stands";
  EXPECT_LT(PixelsOf(*card), 50) << "the card shows before the crash has played";
}

INSTANTIATE_TEST_SUITE_P(Languages, LossScreenLook, ::testing::Values("zh", "en"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace render::testing
