/*
 * These tests check that the widget tweens write the right fields of UI components and leave the
 * others alone. Each adds a component to an object, starts a tween on one of its fields, runs
 * frames of 1/60 s and reads the field back. The last test covers lifetime: a tween ends with its
 * component, and can also be killed through the object that owns the component.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using WidgetTweensTest = TweenTest;

TEST_F(WidgetTweensTest, AnchoredPositionWholeAndByAxis) {
  auto* drawer = object.AddComponent<RectTransform>();
  drawer->anchoredPosition = Vec2(0, -200);
  DoAnchorPos(*drawer, Vec2(0, 300), 1.0f).SetEase(Ease::Linear);
  Run(30);
  // Halfway from -200 to 300 is -200 + 250 = 50.
  EXPECT_NEAR(drawer->anchoredPosition.y, 50.0f, 1e-3f);
  Run(30);
  EXPECT_EQ(drawer->anchoredPosition, Vec2(0, 300));

  drawer->anchoredPosition = Vec2(7, 698);
  // Two tweens run on one Vec2 at once, so each must write its own axis only. Y goes to the
  // absolute 586, while x is relative and ends at 7 + 20 = 27.
  DoAnchorPosY(*drawer, 586.0f, 0.5f);
  DoAnchorPosX(*drawer, 20.0f, 0.5f).SetRelative();
  Run(30);
  EXPECT_EQ(drawer->anchoredPosition, Vec2(27, 586));
}

TEST_F(WidgetTweensTest, GroupFadeAfterADelayStartsVisiblyLate) {
  // A screen that stays invisible for 2 s, then fades in over 1 s.
  auto* group = object.AddComponent<CanvasGroup>();
  group->alpha = 0.0f;
  float alphaAtStart = -1.0f;
  bool completed = false;
  DoFade(*group, 1.0f, 1.0f)
      .SetDelay(2.0f)
      .OnStart([&] { alphaAtStart = group->alpha; })
      .OnComplete([&] { completed = true; });
  // One frame short of the 2 s delay, the -1 marker shows that OnStart has not run.
  Run(119);
  EXPECT_EQ(alphaAtStart, -1.0f);
  EXPECT_EQ(group->alpha, 0.0f);
  Run(1);
  EXPECT_EQ(alphaAtStart, 0.0f);
  Run(60);
  EXPECT_TRUE(completed);
  EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(WidgetTweensTest, GraphicFadeChangesOnlyAlphaAndColourChangesAll) {
  auto* image = object.AddComponent<Image>();
  image->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
  DoFade(*image, 0.0f, 3.0f);
  Run(180);
  EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0.0f));

  auto* label = scene.CreateObject("Label").AddComponent<Text>();
  DoColor(*label, Color(1, 0, 0, 0.5f), 0.5f).SetEase(Ease::Linear);
  Run(15);
  // The label starts as opaque white, so halfway green is 0.5 and alpha is 1 - 0.25 = 0.75.
  EXPECT_NEAR(label->color.g, 0.5f, 1e-4f);
  EXPECT_NEAR(label->color.a, 0.75f, 1e-4f);
  Run(15);
  EXPECT_EQ(label->color, Color(1, 0, 0, 0.5f));
}

TEST_F(WidgetTweensTest, FillAmountAndTheWidgetItIsTiedTo) {
  auto* ring = object.AddComponent<Image>();
  ring->fillAmount = 0.0f;
  Tween fill = DoFillAmount(*ring, 1.0f, 1.0f).SetEase(Ease::Linear);
  Run(15);
  EXPECT_NEAR(ring->fillAmount, 0.25f, 1e-4f);
  scene.Destroy(*ring);  // the image goes, its object stays
  Run(60);
  EXPECT_FALSE(fill.IsActive());
  EXPECT_EQ(tweens().ActiveCount(), 0u);

  auto* bar = object.AddComponent<Image>();
  DoFillAmount(*bar, 0.5f, 1.0f);
  // The count of one is the bar's tween alone, since the ring's tween ended with its image.
  EXPECT_EQ(Tweens::KillTarget(object), 1);  // widget tweens belong to their object too
}

}  // namespace
}  // namespace engine
