#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// A 400 x 200 unit view (200 x 100 pixels around the screen centre) onto a 1200 unit wide
// strip of two pages, with a button on the strip under the screen centre. 800 units of the
// strip are hidden, so each pixel dragged moves the normalized position by 2 / 800.
class ScrollRectTest : public ::testing::Test {
 protected:
  ScrollRectTest() {
    GameObject& viewObject = ui.Widget("Scroll", {0, 0}, {400, 200});
    viewObject.AddComponent<Image>();
    viewObject.AddComponent<Mask>();
    scroll = viewObject.AddComponent<ScrollRect>();
    GameObject& contentObject = ui.Widget("Content", {0, 0}, {1200, 200}, &viewObject);
    content = contentObject.GetComponent<RectTransform>();
    content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
    scroll->content = Ref<RectTransform>(content);
    GameObject& buttonObject = ui.Widget("Item", {200, 0}, {100, 100}, &contentObject);
    buttonObject.GetComponent<RectTransform>()->anchorMin = {0, 0.5f};
    buttonObject.GetComponent<RectTransform>()->anchorMax = {0, 0.5f};
    buttonObject.AddComponent<Image>();
    button = buttonObject.AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    scroll->onBeginDrag.AddListener([this] { events.push_back("begin"); });
    scroll->onEndDrag.AddListener([this] { events.push_back("end"); });
    scroll->onValueChanged.AddListener([this](Vec2 p) { positions.push_back(p.x); });
  }

  void Drag(Vec2 from, std::initializer_list<Vec2> path) {
    ui.Press(from);
    for (Vec2 to : path) ui.Move(to);
    ui.Release(path.size() ? *(path.end() - 1) : from);
  }

  static constexpr Vec2 kCentre{270, 480};
  testing::UiTestScene ui;
  ScrollRect* scroll;
  RectTransform* content;
  Button* button;
  int clicks = 0;
  std::vector<std::string> events;
  std::vector<float> positions;
};

TEST_F(ScrollRectTest, DragMovesTheNormalizedPosition) {
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
  Drag(kCentre, {{220, 480}, {170, 480}});
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.25f, 1e-5f);
  EXPECT_NEAR(content->anchoredPosition.x, -200.0f, 1e-3f);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
  ASSERT_FALSE(positions.empty());
  EXPECT_NEAR(positions.back(), 0.25f, 1e-5f);
  // The press started on the button, but the gesture became a scroll.
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectTest, ContentStaysClampedToTheView) {
  Drag(kCentre, {{370, 480}});  // towards the right: already at the left end
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
  EXPECT_TRUE(positions.empty());
  Drag({360, 480}, {{-2000, 480}});
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.0f, 1e-5f);
  // Vertical moves do nothing to a horizontal view.
  const float x = content->anchoredPosition.x;
  Drag(kCentre, {{270, 520}});
  EXPECT_EQ(content->anchoredPosition, Vec2(x, 0.0f));
}

TEST_F(ScrollRectTest, DragEndingWhereItBeganStillEndsTheDrag) {
  Drag(kCentre, {{230, 480}, {270, 480}});
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollRectTest, SmallMovesStillClickTheButton) {
  Drag(kCentre, {{265, 482}});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, SettingTheNormalizedPositionMovesTheContent) {
  scroll->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition.x, -400.0f, 1e-3f);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-5f);
  scroll->SetHorizontalNormalizedPosition(2.0f);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.0f, 1e-5f);
  scroll->SetHorizontalNormalizedPosition(-1.0f);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-5f);
  EXPECT_EQ(positions.size(), 3u);
}

TEST_F(ScrollRectTest, ScaledViewScrollsByWhatTheFingerCovers) {
  // The page scaled up 2x: a 100 pixel drag is now 100 view units, an eighth of the way.
  scroll->gameObject().transform().SetLocalScale({2, 2, 1});
  Drag(kCentre, {{170, 480}});
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.125f, 1e-5f);
}

TEST_F(ScrollRectTest, ContentNoWiderThanTheViewDoesNotScroll) {
  content->sizeDelta.x = 300;
  scroll->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
  EXPECT_EQ(content->anchoredPosition, Vec2(0.0f));
}

TEST_F(ScrollRectTest, LockedGroupStopsScrolling) {
  ui.canvasObject->AddComponent<CanvasGroup>()->interactable = false;
  Drag(kCentre, {{170, 480}});
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollRectTest, ItemsScrolledOutOfTheViewCannotBePressed) {
  // The button moves 400 units left, 200 past the view's left edge: there on screen, but
  // clipped away.
  scroll->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_NEAR(button->gameObject().GetComponent<RectTransform>()->ScreenPosition().x, 70.0f, 1e-3f);
  ui.Tap({70, 480});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(ui.scene.System<UiSystem>().IsOverBlockingWidget({70, 480}));
}

}  // namespace
}  // namespace engine
