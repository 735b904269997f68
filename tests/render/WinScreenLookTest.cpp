// The win screen as a player reads it: the stars of its entry beside the reward, never on it;
// a full scene bar that looks full; one "Reward" on the English screen.
#include <gtest/gtest.h>

#include <string>

#include "GameShotFixture.h"
#include "OffscreenScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/screens/WinPage.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiText.h"

namespace render::testing {
namespace {

class WinScreenLook : public GameShotFixture, public ::testing::WithParamInterface<std::string> {
 public:
  void SetUp() override {
    language_ = GetParam();
    GameShotFixture::SetUp();
  }
  WinPage& Win() {
    auto* page = dynamic_cast<WinPage*>(UIManager::Instance->GetPanel(UIPanelType::WIN_PAGE));
    EXPECT_NE(page, nullptr);
    return *page;
  }
  engine::GameObject& Part(const std::string& path) {
    engine::GameObject* object = Win().gameObject().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? *object : Win().gameObject();
  }
  void OpenWin(float seconds) {
    UIManager::Instance->PushPanel(UIPanelType::WIN_PAGE);
    game_->RunSeconds(seconds);
  }
};

TEST_P(WinScreenLook, TheEntryStarsLieBesideTheRewardFigure) {
  // Half-way through the bar's animation, while the stars are up.
  OpenWin(2.0f);
  engine::GameObject& stars = Part("LogoGet");
  ASSERT_TRUE(stars.activeInHierarchy()) << "the entry's stars are not shown";
  Shot("win-entry-" + GetParam());
  ASSERT_GT(stars.ChildCount(), 0u);
  for (const auto& star : stars.Children()) {
    for (const char* figure : {"Coins/Icon", "Coins/Text", "Coins/Caption", "Title"})
      EXPECT_FALSE(RectOf(*star).Overlaps(RectOf(Part(figure))))
          << star->name() << " covers " << figure;
    EXPECT_GT(PixelsOf(*star), 1000) << star->name() << " is not drawn where it stands";
  }
}

TEST_P(WinScreenLook, AFullBarIsDrawnFullAndBrightWhileTheSceneIsOffered) {
  GameManager::Instance->data.SkinProgress(0.75f);
  OpenWin(4.0f);
  ASSERT_TRUE(Win().IsFull()) << "no scene offered";
  EXPECT_FLOAT_EQ(GameManager::Instance->data.SkinProgress(), 0.0f) << "the saved bar restarts";
  EXPECT_EQ(Win().skinProgressText->text, "100%");
  EXPECT_FLOAT_EQ(Win().skinProgress->fillAmount, 1.0f);

  engine::GameObject& bar = Win().skinProgress->gameObject();
  const ScreenCapture offer = Shot("win-bar-full-" + GetParam());
  const PixelRect rect = RectOf(bar);
  const glm::ivec2 low(rect.low), high(glm::ivec2(rect.high) + 1);
  const int area = (high.x - low.x) * (high.y - low.y);
  EXPECT_GT(PixelsOf(bar), area / 2) << "the bar's fill is hardly drawn";
  // The offer's dark overlay must not dim the bar: hiding it changes nothing there.
  engine::GameObject& overlay = Part("Card/BlackMask");
  ASSERT_TRUE(overlay.activeInHierarchy());
  overlay.SetActive(false);
  const ScreenCapture bare = Shot();
  overlay.SetActive(true);
  EXPECT_LT(ChangedPixels(offer, bare, low, high), area / 20) << "the overlay dims the bar";
}

TEST_P(WinScreenLook, TheRewardCaptionShowsOnceInEnglish) {
  OpenWin(4.0f);
  ASSERT_TRUE(Win().Task->activeInHierarchy()) << "the task list never showed";
  const std::string reward = UiText::Get(game_->scene(), "win.reward");
  int shown = 0;
  for (engine::Text* text : Win().gameObject().GetComponentsInChildren<engine::Text>())
    if (text->gameObject().activeInHierarchy() && text->text == reward) ++shown;
  // The Chinese screen keeps its texts as they were.
  if (GetParam() == "en")
    EXPECT_EQ(shown, 1) << "\"" << reward << "\" shows " << shown << " times";
  else
    EXPECT_GE(shown, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, WinScreenLook, ::testing::Values("zh", "en"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace render::testing
