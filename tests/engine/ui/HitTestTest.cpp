/*
 * These tests ask the UI system which widget is under a screen point and check how the answer
 * changes with sibling order, flags, groups, masks, canvases and scale. The fixture stacks a
 * background and two overlapping images so that removing the top widget reveals a known one below.
 * Widgets are measured in canvas units and probes in screen pixels, at two units to a pixel. Tests
 * change the tree and probe again without running a frame, so the answer must reflect the tree as
 * it stands.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Two overlapping images, a background covering the whole canvas below them, and a probe
// point inside both (screen centre).
class HitTestTest : public ::testing::Test {
 protected:
  HitTestTest() {
    RectTransform& full = *ui.Widget("Background", {0, 0}, {0, 0}).GetComponent<RectTransform>();
    // Anchors at opposite corners with a zero size make the background match the canvas exactly.
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    background = full.gameObject().AddComponent<Image>();
    // In pixels, First spans x 220 to 320, and Second, shifted by 25, spans 245 to 345. Both
    // contain the probe at 270.
    first = ui.Widget("First", {0, 0}, {200, 200}).AddComponent<Image>();
    second = ui.Widget("Second", {50, 0}, {200, 200}).AddComponent<Image>();
  }

  GameObject* Hit(Vec2 at = kCentre) {
    // HitTest returns null when nothing catches the point, so the result is checked before its
    // object is taken.
    Graphic* hit = ui.scene.System<UiSystem>().HitTest(at);
    return hit ? &hit->gameObject() : nullptr;
  }
  GameObject& Of(Image* image) { return image->gameObject(); }

  static constexpr Vec2 kCentre{270, 480};
  testing::UiTestScene ui;
  Image* background;
  Image* first;
  Image* second;
};

TEST_F(HitTestTest, LaterSiblingsAndChildrenAreOnTop) {
  EXPECT_EQ(Hit(), &Of(second));
  Of(first).SetAsLastSibling();
  EXPECT_EQ(Hit(), &Of(first));
  // Only the part of Second outside First: Second.
  EXPECT_EQ(Hit({270 + 70, 480}), &Of(second));

  // Second's centre is at x = 295, so 50 units to the left puts the child's centre on the probe at
  // 270. It is only 10 pixels wide.
  Image* child = ui.Widget("Child", {-50, 0}, {20, 20}, &Of(second)).AddComponent<Image>();
  // First was raised above, so Second has to go back on top for its child to be reached.
  Of(second).SetAsLastSibling();
  EXPECT_EQ(Hit(), &Of(child));
  // Outside the child but inside its parent.
  EXPECT_EQ(Hit({270 + 40, 480}), &Of(second));
}

TEST_F(HitTestTest, PassesOverWhatCannotCatchThePointer) {
  // Each step takes away the current top layer by a different means: the raycast flag, the
  // component and then the whole object.
  second->raycastTarget = false;
  EXPECT_EQ(Hit(), &Of(first));
  first->SetEnabled(false);
  EXPECT_EQ(Hit(), &Of(background));
  Of(background).SetActive(false);
  EXPECT_EQ(Hit(), nullptr);
  EXPECT_FALSE(ui.scene.System<UiSystem>().IsOverBlockingWidget(kCentre));
}

TEST_F(HitTestTest, InvisibleWidgetsStillBlockUnlessTheirGroupLetsThrough) {
  second->color.a = 0.0f;
  EXPECT_EQ(Hit(), &Of(second));
  CanvasGroup& group = *Of(second).AddComponent<CanvasGroup>();
  group.alpha = 0.0f;
  EXPECT_EQ(Hit(), &Of(second));
  group.blocksRaycasts = false;
  EXPECT_EQ(Hit(), &Of(first));

  // Everything below a group that lets the pointer through is transparent too, unless it
  // ignores its parents.
  Image* child = ui.Widget("Child", {-50, 0}, {20, 20}, &Of(second)).AddComponent<Image>();
  EXPECT_EQ(Hit(), &Of(first));
  CanvasGroup& own = *Of(child).AddComponent<CanvasGroup>();
  own.ignoreParentGroups = true;
  EXPECT_EQ(Hit(), &Of(child));
}

TEST_F(HitTestTest, MaskClipsTheWidgetsBelowIt) {
  GameObject& view = ui.Widget("View", {0, 300}, {100, 100});
  view.AddComponent<Mask>();
  // With its own image not a target, the view cannot be hit itself, so a hit inside comes from the
  // item and one outside shows the clipping.
  view.AddComponent<Image>()->raycastTarget = false;
  Image* item = ui.Widget("Item", {0, 0}, {400, 100}, &view).AddComponent<Image>();
  const Vec2 insideView{270, 480 + 150};
  // The view spans x 245 to 295 and the item 170 to 370, so x = 350 is on the item but clipped
  // away. First and Second end at y = 530, which leaves the background.
  const Vec2 outsideView{270 + 80, 480 + 150};  // on the item, beyond the view's edge
  EXPECT_EQ(Hit(insideView), &Of(item));
  EXPECT_EQ(Hit(outsideView), &Of(background));
}

TEST_F(HitTestTest, HigherSortingOrderCanvasIsHitFirst) {
  GameObject& overlayObject = ui.scene.CreateObject("Overlay");
  Canvas& overlay = *overlayObject.AddComponent<Canvas>();
  GameObject& popup = ui.scene.CreateObject("Popup", &overlayObject);
  popup.AddComponent<RectTransform>();
  popup.AddComponent<Image>();
  EXPECT_EQ(Hit(), &popup);  // equal orders: the canvas enabled later is on top
  // A higher sorting order outweighs having been enabled later.
  ui.canvas->sortingOrder = 1;
  EXPECT_EQ(Hit(), &Of(second));
  overlay.sortingOrder = 2;
  EXPECT_EQ(Hit(), &popup);
  overlayObject.SetActive(false);
  EXPECT_EQ(Hit(), &Of(second));
}

TEST_F(HitTestTest, WidgetsOutsideACanvasAreNeverHit) {
  GameObject& loose = ui.scene.CreateObject("Loose");
  loose.AddComponent<Image>();
  // The position matches the probe, so it is the lack of a canvas that keeps this image from being
  // hit.
  loose.transform().SetLocalPosition({270, 480, 0});
  EXPECT_EQ(Hit(), &Of(second));
}

TEST_F(HitTestTest, ScaledToNothingIsNotHit) {
  // A zero scale flattens the rect and cannot be inverted, so no screen point maps back into it.
  Of(second).transform().SetLocalScale({0, 0, 1});
  EXPECT_EQ(Hit(), &Of(first));
}

}  // namespace
}  // namespace engine
