/*
 * These tests cover what graphics compute from their public fields: an image's fill, native size
 * and drawn rect, a text's decoded code points, and the colour and interactability that canvas
 * groups pass down. Fields are written directly and the derived value is read straight back with
 * no frame run in between, so each result must follow the current field values. The group tests
 * share a fixture of three nested widgets, with groups on the upper two and an image and a button
 * on the lowest.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using testing::UiTestScene;

std::shared_ptr<Sprite> MakeSprite(float width, float height) {
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = {0, 0, width, height};
  return sprite;
}

TEST(ImageTest, FillAmountIsReadWithinZeroToOne) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN fails every ordered comparison, so a clamp has to deal with it on purpose; here it must
  // read as 0.
  const std::pair<float, float> cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f},
                                           {1.0f, 1.0f},  {1.5f, 1.0f}, {nan, 0.0f}};
  UiTestScene ui;
  Image& image = *ui.Widget("Bar", {0, 0}, {100, 10}).AddComponent<Image>();
  for (const auto& [written, read] : cases) {
    SCOPED_TRACE(written);
    // Writing the field directly skips any clamping, so the out-of-range value is stored and must
    // be limited when read. SetFillAmount limits it before storing, which is why the field itself
    // is checked afterwards.
    image.fillAmount = written;
    EXPECT_EQ(image.EffectiveFillAmount(), read);
    image.SetFillAmount(written);
    EXPECT_EQ(image.fillAmount, read);
  }
}

TEST(ImageTest, NativeSizeIsTheSpritePixelSize) {
  UiTestScene ui;
  GameObject& object = ui.Widget("Face", {0, 0}, {0, 0});
  RectTransform& rect = *object.GetComponent<RectTransform>();
  // Spread anchors make the size depend on the parent. SetNativeSize has to bring anchorMax onto
  // anchorMin for 128 x 64 to be the actual size.
  rect.anchorMin = {0.2f, 0.2f};
  rect.anchorMax = {0.8f, 0.8f};
  Image& image = *object.AddComponent<Image>();
  image.SetNativeSize();  // no sprite: nothing to size to
  EXPECT_EQ(rect.anchorMax, Vec2(0.8f, 0.8f));

  image.sprite = MakeSprite(128, 64);
  image.SetNativeSize();
  EXPECT_EQ(rect.anchorMax, rect.anchorMin);
  EXPECT_EQ(rect.Size(), Vec2(128, 64));
}

TEST(ImageTest, PreserveAspectFitsTheSpriteByThePivot) {
  UiTestScene ui;
  Image& image = *ui.Widget("Icon", {0, 0}, {200, 100}).AddComponent<Image>();
  image.sprite = MakeSprite(50, 50);
  EXPECT_EQ(image.DrawnRect().size, Vec2(200, 100));
  image.preserveAspect = true;
  // The square sprite is limited by the 100-unit height, so it is drawn 100 x 100. With the pivot
  // in the middle, its lower corner is at (-50, -50).
  EXPECT_EQ(image.DrawnRect().min, Vec2(-50, -50));
  EXPECT_EQ(image.DrawnRect().size, Vec2(100, 100));
  // With the pivot on the left edge the drawn rect starts at x = 0, and all 100 spare units are on
  // the right.
  image.rectTransform().pivot = {0, 0.5f};
  EXPECT_EQ(image.DrawnRect().min, Vec2(0, -50));
}

TEST(ImageTest, GraphicsGetARectTransform) {
  Scene scene;
  GameObject& object = scene.CreateObject("Plain");
  // The object is created without a RectTransform; adding the image must bring one.
  object.AddComponent<Image>();
  EXPECT_NE(object.GetComponent<RectTransform>(), nullptr);
}

TEST(TextTest, DecodesUtf8) {
  // Malformed input gives one U+FFFD for each rejected byte, not one for each sequence, and
  // decoding resumes at the next byte, so a good character after a truncated one survives. The
  // literal holding \xFF is split because the following b would otherwise be read as part of the
  // hex escape.
  const std::pair<std::string, std::u32string> cases[] = {
      {"关卡 12", U"关卡 12"},
      {"（3/5）", U"（3/5）"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xEF\xBF\xBD", U"\uFFFD"},  // a real replacement character
      {"a\xFF"
       "b",
       U"a\uFFFDb"},                                      // a byte that starts nothing
      {"\xE5\x85", U"\uFFFD\uFFFD"},                      // cut short
      {"\xE5\x85!", U"\uFFFD\uFFFD!"},                    // cut short before a good character
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
  };
  Text text;
  for (const auto& [utf8, decoded] : cases) {
    // The same Text is reused for every case, so a decoded result kept from the previous string
    // would fail here.
    text.text = utf8;
    EXPECT_EQ(text.Codepoints(), decoded) << utf8;
  }
}

class CanvasGroupTest : public ::testing::Test {
 protected:
  CanvasGroupTest()
      : outerObject(ui.Widget("Outer", {0, 0}, {100, 100})),
        innerObject(ui.Widget("Inner", {0, 0}, {100, 100}, &outerObject)),
        leafObject(ui.Widget("Leaf", {0, 0}, {100, 100}, &innerObject)),
        outer(*outerObject.AddComponent<CanvasGroup>()),
        inner(*innerObject.AddComponent<CanvasGroup>()),
        image(*leafObject.AddComponent<Image>()),
        button(*leafObject.AddComponent<Button>()) {}

  // Members are initialised in declaration order. The scene must come first, and each parent
  // object before the child that is created under it.
  UiTestScene ui;
  GameObject& outerObject;
  GameObject& innerObject;
  GameObject& leafObject;
  CanvasGroup& outer;
  CanvasGroup& inner;
  Image& image;
  Button& button;
};

TEST_F(CanvasGroupTest, AlphaMultipliesDownTheTree) {
  outer.alpha = 0.5f;
  inner.alpha = 0.5f;
  image.color = {1, 0, 0, 0.8f};
  EXPECT_FLOAT_EQ(image.Group().alpha, 0.25f);
  // The image's own alpha is multiplied in last: 0.5 * 0.5 * 0.8 = 0.2. The groups leave its red,
  // green and blue alone.
  EXPECT_FLOAT_EQ(image.DrawColor().a, 0.2f);
  EXPECT_EQ(Vec3(image.DrawColor()), Vec3(1, 0, 0));

  inner.alpha = 3.0f;  // out of range: counts as opaque
  EXPECT_FLOAT_EQ(image.Group().alpha, 0.5f);
  inner.SetEnabled(false);
  EXPECT_FLOAT_EQ(image.Group().alpha, 0.5f);
}

TEST_F(CanvasGroupTest, ALockedGroupLocksEveryControlBelow) {
  EXPECT_TRUE(button.IsInteractable());
  outer.interactable = false;
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_EQ(button.State(), SelectionState::Disabled);
  // The lock also shows in drawing, as the image sharing the button's object takes on the disabled
  // colour.
  EXPECT_EQ(image.DrawColor(), button.disabledColor);
  // A group that ignores its parents starts afresh.
  inner.ignoreParentGroups = true;
  EXPECT_TRUE(button.IsInteractable());
  // Ignoring the parents does not exempt a group from its own flag.
  inner.interactable = false;
  EXPECT_FALSE(button.IsInteractable());
}

TEST_F(CanvasGroupTest, BlockingIsInheritedAndCanBeRestored) {
  outer.blocksRaycasts = false;
  outer.alpha = 0.5f;
  EXPECT_FALSE(CanvasGroup::Resolve(leafObject).blocksRaycasts);
  inner.ignoreParentGroups = true;
  const GroupState state = CanvasGroup::Resolve(leafObject);
  EXPECT_TRUE(state.blocksRaycasts);
  // Ignoring the parents drops everything inherited, so the outer alpha of 0.5 goes along with its
  // raycast flag.
  EXPECT_FLOAT_EQ(state.alpha, 1.0f);
}

}  // namespace
}  // namespace engine
