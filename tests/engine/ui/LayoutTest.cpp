#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using testing::UiTestScene;

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct ScalingCase {
  Vec2 screen;
  float match;
  float scale;
  Vec2 canvasSize;
};

TEST(CanvasTest, ScalesReferenceResolutionToTheScreen) {
  const ScalingCase cases[] = {
      {{1080, 1920}, 0.5f, 1.0f, {1080, 1920}},
      {{540, 960}, 0.5f, 0.5f, {1080, 1920}},
      {{2160, 3840}, 0.5f, 2.0f, {1080, 1920}},
      // Another aspect: the geometric mean of the width and height ratios.
      {{1080, 1080}, 0.5f, 0.75f, {1440, 1440}},
      {{1920, 1080}, 0.5f, 1.0f, {1920, 1080}},
      {{1080, 1080}, 0.0f, 1.0f, {1080, 1080}},
      {{1080, 1080}, 1.0f, 0.5625f, {1920, 1920}},
      // No screen yet: nothing to divide by, and an empty canvas.
      {{0, 0}, 0.5f, 1.0f, {0, 0}},
  };
  for (const ScalingCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    Scene scene;
    scene.SetScreenSize(c.screen);
    Canvas& canvas = *scene.CreateObject("Canvas").AddComponent<Canvas>();
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
    ExpectNear(canvas.Size(), c.canvasSize, 0.05f);
  }
}

TEST(CanvasTest, ExpandKeepsTheWholeReferenceInWindowsOfEveryAspect) {
  using Mode = Canvas::ScreenMatchMode;
  struct Case {
    Vec2 screen;
    Mode mode;
    Vec2 canvasSize;
  };
  const Case cases[] = {
      {{1080, 1920}, Mode::Expand, {1080, 1920}},
      // 9:21 portrait: the width decides, the extra height is canvas room.
      {{1080, 2520}, Mode::Expand, {1080, 2520}},
      // 16:9 and 21:9 landscape: the height decides.
      {{1280, 720}, Mode::Expand, {3413.3f, 1920}},
      {{2520, 1080}, Mode::Expand, {4480, 1920}},
      {{1280, 720}, Mode::Shrink, {1080, 607.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y);
    Scene scene;
    scene.SetScreenSize(c.screen);
    Canvas& canvas = *scene.CreateObject("Canvas").AddComponent<Canvas>();
    canvas.screenMatchMode = c.mode;
    ExpectNear(canvas.Size(), c.canvasSize, 0.1f);
  }
}

TEST(CanvasTest, CanvasOriginIsTheScreenCentre) {
  UiTestScene ui;
  const Mat4 toScreen = ui.canvas->CanvasToScreen();
  ExpectNear(Vec2(toScreen * Vec4(0, 0, 0, 1)), {270, 480});
  ExpectNear(Vec2(toScreen * Vec4(540, 960, 0, 1)), {540, 960});
  ExpectNear(Vec2(toScreen * Vec4(-540, -960, 0, 1)), {0, 0});
}

TEST(CanvasTest, OnlyTheTopmostCanvasIsRoot) {
  UiTestScene ui;
  GameObject& inner = ui.Widget("Inner", {0, 0}, {10, 10});
  Canvas& nested = *inner.AddComponent<Canvas>();
  GameObject& leaf = ui.Widget("Leaf", {0, 0}, {10, 10}, &inner);
  EXPECT_TRUE(ui.canvas->IsRootCanvas());
  EXPECT_FALSE(nested.IsRootCanvas());
  EXPECT_EQ(Canvas::RootOf(leaf), ui.canvas);
}

TEST(RectTransformTest, CentreAnchorsPlaceThePivotFromTheCentre) {
  UiTestScene ui;
  RectTransform& rect = *ui.Widget("W", {100, 200}, {200, 100}).GetComponent<RectTransform>();
  const auto corners = rect.ScreenCorners();
  ExpectNear(corners[0], {270, 555});  // bottom left
  ExpectNear(corners[1], {270, 605});  // top left
  ExpectNear(corners[2], {370, 605});  // top right
  ExpectNear(corners[3], {370, 555});  // bottom right
  ExpectNear(rect.ScreenPosition(), {320, 580});

  rect.pivot = {0, 0};
  ExpectNear(rect.ScreenCorners()[0], {320, 580});
}

TEST(RectTransformTest, StretchedAnchorsFollowTheParent) {
  UiTestScene ui;
  RectTransform& rect = *ui.Widget("Panel", {0, 0}, {-100, -200}).GetComponent<RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  ExpectNear(rect.Size(), {980, 1720});
  ExpectNear(rect.ScreenCorners()[0], {25, 50});
  ExpectNear(rect.ScreenCorners()[2], {515, 910});

  // A bar across the top, 50 units below the edge.
  RectTransform& bar = *ui.Widget("Bar", {0, -50}, {0, 200}).GetComponent<RectTransform>();
  bar.anchorMin = {0, 1};
  bar.anchorMax = {1, 1};
  bar.pivot = {0.5f, 1};
  ExpectNear(bar.ScreenCorners()[1], {0, 935});
  ExpectNear(bar.ScreenCorners()[3], {540, 835});

  // The bar's children lay out in the bar: a badge pinned to its right end.
  RectTransform& badge =
      *ui.Widget("Badge", {0, 0}, {100, 100}, &bar.gameObject()).GetComponent<RectTransform>();
  badge.anchorMin = badge.anchorMax = badge.pivot = {1, 0.5f};
  ExpectNear(badge.ScreenCorners()[2], {540, 910});

  // The window grows; the stretched widgets follow it.
  ui.scene.SetScreenSize({1080, 1920});
  ExpectNear(rect.ScreenCorners()[2], {1030, 1820});
  ExpectNear(badge.ScreenCorners()[2], {1080, 1820});
}

TEST(RectTransformTest, LocalScaleAndRotationTurnTheRectAboutItsPivot) {
  UiTestScene ui;
  GameObject& object = ui.Widget("W", {0, 0}, {200, 100});
  RectTransform& rect = *object.GetComponent<RectTransform>();
  EXPECT_TRUE(rect.ContainsScreenPoint({270 + 45, 480}));
  EXPECT_FALSE(rect.ContainsScreenPoint({270 + 5, 480 + 30}));

  object.transform().SetLocalScale({2, 2, 1});
  object.transform().SetLocalEulerAngles({0, 0, 90});
  // 400 x 200 units, turned a quarter: 100 pixels wide, 200 high.
  ExpectNear(rect.ScreenCorners()[0], {320, 380});
  EXPECT_TRUE(rect.ContainsScreenPoint({270 + 45, 480}));
  EXPECT_FALSE(rect.ContainsScreenPoint({270 + 60, 480}));
  EXPECT_TRUE(rect.ContainsScreenPoint({270, 480 + 95}));
  EXPECT_FALSE(rect.ContainsScreenPoint({270, 480 + 105}));

  object.transform().SetLocalScale({0, 0, 1});
  EXPECT_FALSE(rect.ScreenToLocalPoint({270, 480}).has_value());
  EXPECT_FALSE(rect.ContainsScreenPoint({270, 480}));
}

TEST(RectTransformTest, SetSizeWithCurrentAnchorsKeepsTheAnchors) {
  UiTestScene ui;
  RectTransform& rect = *ui.Widget("W", {0, 0}, {0, 100}).GetComponent<RectTransform>();
  rect.anchorMin = {0, 0.5f};
  rect.anchorMax = {1, 0.5f};
  rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 500);
  rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, 40);
  EXPECT_FLOAT_EQ(rect.sizeDelta.x, 500 - 1080);
  ExpectNear(rect.Size(), {500, 40});
  EXPECT_EQ(rect.anchorMax, Vec2(1, 0.5f));
}

TEST(RectTransformTest, TransformAndAnchoredPositionStayInLine) {
  UiTestScene ui;
  GameObject& object = ui.Widget("W", {-100, -50}, {100, 100});
  RectTransform& rect = *object.GetComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = {1, 1};
  ui.scene.Frame(0.02f);
  // The pivot relative to the canvas centre, and on screen through the canvas transform.
  EXPECT_EQ(Vec2(object.transform().LocalPosition()), Vec2(440, 910));
  ExpectNear(Vec2(object.transform().Position()), {490, 935});

  // Moved directly, as a local-position tween does: the layout follows.
  object.transform().SetLocalPosition({0, 910, 0});
  ui.scene.Frame(0.02f);
  EXPECT_EQ(rect.anchoredPosition, Vec2(-540, -50));

  // Written through the layout: the transform follows, keeping its depth.
  object.transform().SetLocalPosition({0, 910, 7});
  rect.SyncTransform();
  rect.anchoredPosition = {-200, -100};
  rect.SyncTransform();
  EXPECT_EQ(object.transform().LocalPosition(), Vec3(340, 860, 7));

  // A new parent that keeps the world placement keeps the widget where it is on screen.
  const Vec2 before = rect.ScreenPosition();
  GameObject& holder = ui.Widget("Holder", {300, 300}, {10, 10});
  ui.scene.Frame(0.02f);
  object.SetParent(&holder, true);
  ExpectNear(rect.ScreenPosition(), before);
  ExpectNear(rect.anchoredPosition, {340 - 300 - 5, 860 - 300 - 5});
}

TEST(RectTransformTest, HiddenWidgetCatchesUpAsItIsShown) {
  UiTestScene ui;
  GameObject& panel = ui.Widget("Panel", {0, 0}, {500, 500});
  GameObject& card = ui.Widget("Card", {0, 0}, {100, 100}, &panel);
  ui.scene.Frame(0.02f);
  panel.SetActive(false);
  ui.scene.Frame(0.02f);
  card.GetComponent<RectTransform>()->anchoredPosition = {0, 296};
  ui.scene.Frame(0.02f);
  // Shown again: what reads the transform now (a tween taking its start) sees the layout.
  panel.SetActive(true);
  EXPECT_EQ(card.transform().LocalPosition(), Vec3(0, 296, 0));
}

TEST(RectTransformTest, ScreenPointFormulaPlacesACentreAnchoredWidgetOnThatPixel) {
  // What the game does to put a face or the hint hand over a car on screen.
  for (const Vec2 screen : {Vec2(540, 960), Vec2(600, 900), Vec2(1170, 2532)}) {
    UiTestScene ui;
    ui.scene.SetScreenSize(screen);
    RectTransform& rect = *ui.Widget("Face", {0, 0}, {64, 64}).GetComponent<RectTransform>();
    const Vec2 canvasSize = ui.canvas->Size();
    const Vec2 half(std::floor(screen.x / 2), std::floor(screen.y / 2));
    for (const Vec2 pixel : {Vec2(0, 0), Vec2(123, 456), screen}) {
      rect.anchoredPosition = (pixel - half) * canvasSize / screen;
      ExpectNear(rect.ScreenPosition(), pixel + (screen * 0.5f - half), 0.01f);
    }
  }
}

TEST(RectTransformTest, WidgetWithoutCanvasUsesWorldSpace) {
  Scene scene;
  GameObject& object = scene.CreateObject("Loose");
  RectTransform& rect = *object.AddComponent<RectTransform>();
  object.transform().SetLocalPosition({10, 20, 0});
  ExpectNear(rect.ScreenPosition(), {10, 20});
  ExpectNear(rect.ScreenCorners()[0], {-40, -30});
}

}  // namespace
}  // namespace engine
