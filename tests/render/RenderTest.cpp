// Draws small scenes offscreen and checks the pixels: shapes stand out from the ground, the
// captions are drawn, masks and fills cut where they should, and draws stay batched.
#include <gtest/gtest.h>

#include "GlRequired.h"
#include "OffscreenScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace render::testing {
namespace {

// Must stand in the test body itself: the failure and the skip both return from the function they
// are in, which ends the test before anything is drawn.
#define SKIP_WITHOUT_GL(view) SKIP_OR_FAIL_WITHOUT_GL((view).Ready(), (view).whyNot())

// The component is returned so that a test can switch it off and on between two captures, leaving
// the caption as the only difference. Font size 120 comes to 30 pixels at a quarter of the
// reference resolution.
engine::Text& AddCaption(OffscreenScene& view, const std::string& text) {
  engine::GameObject& object = view.AddWidget("Caption", {0, 600}, {900, 200});
  auto& caption = *object.AddComponent<engine::Text>();
  caption.text = text;
  caption.fontSize = 120;
  caption.bold = true;
  caption.alignment = engine::TextAnchor::MiddleCenter;
  caption.color = {0.1f, 0.1f, 0.2f, 1.0f};
  return caption;
}

TEST(RenderTest, CarStandsOutFromTheGroundWithAShadowBeside) {
  OffscreenScene view;
  SKIP_WITHOUT_GL(view);
  const ScreenCapture empty = view.Draw();
  engine::MeshRenderer& car =
      view.AddShape("Car", "roundedBox", {0, 0.6f, 0}, {2, 1.2f, 4}, {0.9f, 0.2f, 0.2f, 1});
  car.cornerRadius = 0.3f;
  car.blobShadow = true;
  const ScreenCapture shot = view.Draw();

  // The car is 1.2 high around y = 0.6, so y = 1.2 is the middle of its roof; x = 6 is well clear
  // of its side at x = 1.
  const glm::ivec2 onCar = view.PixelOf({0, 1.2f, 0});
  const glm::ivec2 farGround = view.PixelOf({6, 0, 0});
  EXPECT_GT(ChannelDistance(shot.At(onCar.x, onCar.y), shot.At(farGround.x, farGround.y)), 60);
  EXPECT_GT(ChannelDistance(shot.At(onCar.x, onCar.y), empty.At(onCar.x, onCar.y)), 60);
  // Just outside the car's right side the ground lies in its shadow.
  const glm::ivec2 beside = view.PixelOf({1.15f, 0, 0});
  const glm::u8vec4 shaded = shot.At(beside.x, beside.y), bare = empty.At(beside.x, beside.y);
  // Summed over the three channels, the shaded pixel must be more than 30 darker.
  EXPECT_LT(shaded.r + shaded.g + shaded.b + 30, bare.r + bare.g + bare.b);
  EXPECT_EQ(view.lastStats().shadows, 1);
}

TEST(RenderTest, EveryMeshKindIsDrawnWhereItStands) {
  for (const char* mesh : {"box", "roundedBox", "cylinder", "sphere", "quad", "cone", "wedge"}) {
    SCOPED_TRACE(mesh);
    // A fresh scene for each mesh, so that the count below is just the ground and one shape.
    OffscreenScene view;
    SKIP_WITHOUT_GL(view);
    const ScreenCapture empty = view.Draw();
    view.AddShape("Shape", mesh, {0, 1.0f, 0}, {3, 2, 3}, {0.2f, 0.4f, 0.95f, 1});
    const ScreenCapture shot = view.Draw();
    const glm::ivec2 centre = view.PixelOf({0, 1.0f, 0});
    EXPECT_GT(ChannelDistance(shot.At(centre.x, centre.y), empty.At(centre.x, centre.y)), 40);
    EXPECT_EQ(view.lastStats().meshInstances, 2);
  }
}

TEST(RenderTest, CaptionTextIsDrawnInsideItsRectangleOnly) {
  OffscreenScene view;
  SKIP_WITHOUT_GL(view);
  engine::Text& caption = AddCaption(view, "关卡 12");
  caption.SetEnabled(false);
  const ScreenCapture without = view.Draw();
  caption.SetEnabled(true);
  const ScreenCapture with = view.Draw();
  // The widget spans canvas (-450..450, 500..700): screen x 22..247, y 365..415 at a quarter
  // of the reference resolution.
  EXPECT_GT(ChangedPixels(without, with, {22, 365}, {248, 416}), 400);
  // Rows count from the bottom, so this is the area below the caption, with a margin of 5 pixels
  // under its edge at 365.
  EXPECT_EQ(ChangedPixels(without, with, {0, 0}, {270, 360}), 0);
  EXPECT_EQ(ChangedPixels(without, with, {0, 420}, {270, 480}), 0);
}

TEST(RenderTest, ACharacterMissingFromTheFontStillShowsAMark) {
  OffscreenScene view;
  SKIP_WITHOUT_GL(view);
  engine::Text& caption = AddCaption(view, "\xF0\x9F\x9A\x97");  // a car emoji, not in the font
  caption.SetEnabled(false);
  const ScreenCapture without = view.Draw();
  caption.SetEnabled(true);
  const ScreenCapture with = view.Draw();
  // Any visible mark will do, so the threshold is far below the 400 asked of a real caption.
  EXPECT_GT(ChangedPixels(without, with, {22, 365}, {248, 416}), 20);
}

TEST(RenderTest, MaskClipsTheWidgetsBelowIt) {
  OffscreenScene view;
  SKIP_WITHOUT_GL(view);
  engine::GameObject& window = view.AddWidget("Window", {0, 0}, {400, 400});
  window.AddComponent<engine::Image>()->color = {0, 0, 0, 1};
  window.AddComponent<engine::Mask>()->showMaskGraphic = false;
  // Being a child of the window is what puts the content under the mask. Unclipped, its 1000 units
  // would cover 250 pixels, x 10..260.
  engine::GameObject& content = view.AddWidget("Content", {0, 0}, {1000, 1000}, &window);
  auto& fill = *content.AddComponent<engine::Image>();
  fill.color = {1, 1, 1, 1};
  fill.SetEnabled(false);
  const ScreenCapture without = view.Draw();
  fill.SetEnabled(true);
  const ScreenCapture with = view.Draw();
  // The window covers screen 85..185 by 190..290; its own black graphic is hidden.
  EXPECT_EQ(ChangedPixels(without, with, {85, 190}, {185, 290}), 100 * 100);
  EXPECT_EQ(ChangedPixels(without, with, {0, 0}, {270, 189}), 0);
  EXPECT_EQ(ChangedPixels(without, with, {0, 291}, {270, 480}), 0);
  EXPECT_EQ(ChangedPixels(without, with, {0, 0}, {84, 480}), 0);
}

TEST(RenderTest, HalfARadialFillFromTheTopCoversTheRightHalf) {
  OffscreenScene view;
  SKIP_WITHOUT_GL(view);
  engine::GameObject& dial = view.AddWidget("Dial", {0, 0}, {400, 400});
  auto& image = *dial.AddComponent<engine::Image>();
  image.color = {1, 1, 1, 1};
  image.type = engine::ImageType::Filled;
  image.fillMethod = engine::FillMethod::Radial360;
  image.fillOrigin = 2;
  // A fill of 0 draws nothing, so the first capture shows the scene without the dial.
  image.fillAmount = 0.0f;
  const ScreenCapture without = view.Draw();
  image.fillAmount = 0.5f;
  const ScreenCapture with = view.Draw();
  // The dial spans 85..185 by 190..290 and is split at x = 135. Both boxes stay a pixel inside
  // their half: the right one is 48 by 98, of which up to 9 pixels may miss.
  EXPECT_GT(ChangedPixels(without, with, {136, 191}, {184, 289}), 48 * 98 - 10);
  EXPECT_EQ(ChangedPixels(without, with, {86, 191}, {134, 289}), 0);
}

TEST(RenderTest, ManyShapesAndWidgetsDrawInAFewBatches) {
  OffscreenScene view;
  SKIP_WITHOUT_GL(view);
  for (int i = 0; i < 60; ++i) {
    const engine::Vec3 at(static_cast<float>(i % 10) - 5.0f, 0.5f, static_cast<float>(i / 10));
    view.AddShape("Body", "roundedBox", at, {0.8f, 0.6f, 0.8f}, {0.9f, 0.5f, 0.1f, 1}).blobShadow =
        true;
    view.AddShape("Wheel", "cylinder", at, {0.3f, 0.2f, 0.3f}, {0.1f, 0.1f, 0.1f, 1});
  }
  for (int i = 0; i < 10; ++i) {
    // Each label carries both an image and a text, so the canvas switches between plain fill and
    // glyphs again and again and must still stay in one batch.
    engine::GameObject& label = view.AddWidget("Label", {0, -800.0f + 160.0f * i}, {600, 120});
    label.AddComponent<engine::Image>()->color = {0.2f, 0.6f, 0.3f, 1};
    label.AddComponent<engine::Text>()->text = "Level " + std::to_string(i);
  }
  view.Draw();
  // Sky, ground quad, bodies, wheels, shadows, and the canvas in one atlas.
  EXPECT_LE(view.lastStats().drawCalls, 6);
  // 60 bodies, 60 wheels and the ground make 121. Culled shapes are added in so that the sum holds
  // however many of them the camera sees.
  EXPECT_EQ(view.lastStats().meshInstances + view.lastStats().culledShapes, 121);
}

TEST(RenderTest, ShapesOutOfSightAreLeftOutAndShapesAtTheEdgeKept) {
  OffscreenScene view;
  SKIP_WITHOUT_GL(view);
  view.AddShape("Behind", "box", {0, 1, -40}, {2, 2, 2}, {1, 0, 0, 1});
  view.AddShape("FarLeft", "box", {-60, 1, 0}, {2, 2, 2}, {1, 0, 0, 1});
  // A long wall whose middle is off screen but whose end reaches into it.
  ASSERT_LT(view.PixelOf({-12, 0.5f, 0}).x, 0);
  // The wall reaches 10 either way from x = -12, that is -22..-2, so culling by its middle alone
  // would drop it. The pixel checked below lies half a unit inside the end at -2.
  view.AddShape("Reaching", "box", {-12, 0.5f, 0}, {20, 1, 1}, {0.1f, 0.9f, 0.1f, 1});
  const ScreenCapture shot = view.Draw();
  EXPECT_EQ(view.lastStats().culledShapes, 2);
  EXPECT_EQ(view.lastStats().meshInstances, 2);  // the ground and the wall
  const glm::ivec2 wallEnd = view.PixelOf({-2.5f, 0.5f, 0});
  ASSERT_GE(wallEnd.x, 0);
  const glm::u8vec4 pixel = shot.At(wallEnd.x, wallEnd.y);
  // The ground is grey, its channels close together, so a lead of more than 40 for green over red
  // tells the wall (0.9 against 0.1) from it.
  EXPECT_GT(pixel.g, pixel.r + 40);
}

}  // namespace
}  // namespace render::testing
