#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputRouter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/PointerRecorder.h"
#include "support/ScenePointer.h"

namespace engine {
namespace {

using testing::PointerRecorder;

using Log = std::vector<std::string>;

// A camera 10 units above the origin looking straight down on a 2-unit box, which fills the
// middle of a 540 x 960 screen; the screen's right edge shows only empty ground.
class InputRouterTest : public ::testing::Test, protected testing::ScenePointer {
 protected:
  InputRouterTest() : ScenePointer(scene) {
    scene.SetScreenSize({540, 960});
    cameraObject = &scene.CreateObject("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0, 10, 0});
    cameraObject->transform().SetLocalEulerAngles({90, 0, 0});
    cameraObject->AddComponent<Camera>();
    car = &scene.CreateObject("Car");
    car->AddComponent<BoxCollider>()->size = Vec3(2.0f);
    car->AddComponent<PointerRecorder>(log);
    router = &scene.System<InputRouter>();
  }

  // A canvas with a 100 x 100 pixel button over the screen centre.
  Button& AddButtonOverCentre() {
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    GameObject& widget = scene.CreateObject("Widget", &canvasObject);
    widget.AddComponent<RectTransform>()->sizeDelta = {200, 200};
    widget.AddComponent<Image>();
    widget.AddComponent<PointerRecorder>(log);
    return *widget.AddComponent<Button>();
  }

  static constexpr Vec2 kCentre{270, 480};
  static constexpr Vec2 kGround{530, 480};
  Scene scene;
  Log log;
  GameObject* cameraObject;
  GameObject* car;
  InputRouter* router;
};

TEST_F(InputRouterTest, PressReachesTheColliderThroughTheCamera) {
  Press(kCentre);
  EXPECT_EQ(log, Log{"Car.Down"});
  EXPECT_EQ(router->PressedObject(), car);
  // Held: the drag and the release stay with the car, even off its collider.
  Move(kGround);
  Move(kGround);  // no movement, no drag
  Release({0, 0});
  EXPECT_EQ(log, (Log{"Car.Down", "Car.Drag", "Car.Drag", "Car.Up"}));
  EXPECT_EQ(router->PressedObject(), nullptr);

  log.clear();
  Press(kGround);
  Move(kCentre);
  Release(kCentre);
  EXPECT_TRUE(log.empty());
}

TEST_F(InputRouterTest, APressInTheWorldDragsOnlyOnceItLeavesTheDragThreshold) {
  // 10 density-independent pixels: 10 screen pixels in a 540 x 960 window, more where the
  // platform reports a denser screen.
  struct Case {
    float pixelsPerDp;
    float inside;  // the farthest wobble that stays a tap
    float beyond;
  };
  for (const Case& c : {Case{0.0f, 9.9f, 10.0f}, Case{2.5f, 24.9f, 25.0f}}) {
    SCOPED_TRACE(c.pixelsPerDp);
    scene.SetPixelsPerDp(c.pixelsPerDp);
    log.clear();
    Press(kCentre);
    Move(kCentre + Vec2(3, -2));
    Move(kCentre + Vec2(0, -c.inside));
    Move(kCentre + Vec2(-c.inside, 0));
    Release(kCentre + Vec2(-c.inside, 0));
    EXPECT_EQ(log, (Log{"Car.Down", "Car.Up"})) << "a wobble is a tap";

    log.clear();
    Press(kCentre);
    Move(kCentre + Vec2(c.inside * 0.5f, 0));
    Move(kCentre + Vec2(0, c.beyond));
    // Once a drag, every move counts, back at the press point too.
    Move(kCentre + Vec2(0, 1));
    Release(kCentre);
    EXPECT_EQ(log, (Log{"Car.Down", "Car.Drag", "Car.Drag", "Car.Drag", "Car.Up"}));
  }
}

TEST_F(InputRouterTest, NearestColliderAlongTheRayTakesThePress) {
  GameObject& roof = scene.CreateObject("Roof");
  roof.transform().SetLocalPosition({0, 3, 0});
  roof.AddComponent<BoxCollider>()->size = {2, 0.5f, 2};
  roof.AddComponent<PointerRecorder>(log);
  Press(kCentre);
  Release(kCentre);
  EXPECT_EQ(log, (Log{"Roof.Down", "Roof.Up"}));
}

TEST_F(InputRouterTest, WidgetOverTheColliderBlocksThePress) {
  Button& button = AddButtonOverCentre();
  int clicks = 0;
  button.onClick.AddListener([&clicks] { ++clicks; });
  Frame([](InputState& in) { in.MoveTo(kCentre); });
  EXPECT_TRUE(router->IsPointerOverWidget());

  Press(kCentre);
  EXPECT_TRUE(router->IsPressOnWidget());
  EXPECT_EQ(router->PressedObject(), nullptr);
  Move(kGround);
  Move(kCentre);
  Release(kCentre);
  EXPECT_EQ(log, (Log{"Widget.Down", "Widget.Drag", "Widget.Drag", "Widget.Up"}));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(router->IsPressOnWidget());

  // Even a widget that cannot be used catches the pointer...
  log.clear();
  button.interactable = false;
  Press(kCentre);
  Release(kCentre);
  EXPECT_EQ(log, (Log{"Widget.Down", "Widget.Up"}));

  // ...unless its group lets the pointer through.
  log.clear();
  button.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_FALSE(router->IsPointerOverWidget());
  Press(kCentre);
  Release(kCentre);
  EXPECT_EQ(log, (Log{"Car.Down", "Car.Up"}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputRouterTest, PressBesideTheWidgetStillReachesTheWorld) {
  AddButtonOverCentre();
  GameObject& other = scene.CreateObject("Other");
  other.transform().SetLocalPosition({3, 0, 0});
  other.AddComponent<BoxCollider>()->size = Vec3(2.0f);
  other.AddComponent<PointerRecorder>(log);
  const Vec2 onOther(Vec2(scene.MainCamera()->WorldToScreenPoint({3, 1, 0})));
  EXPECT_FALSE(scene.System<UiSystem>().IsOverBlockingWidget(onOther));
  Press(onOther);
  Release(onOther);
  EXPECT_EQ(log, (Log{"Other.Down", "Other.Up"}));
}

TEST_F(InputRouterTest, OnlyEnabledComponentsHearThePointer) {
  std::vector<std::string> quiet;
  car->AddComponent<PointerRecorder>(quiet)->SetEnabled(false);
  Frame([](InputState& in) {
    in.Press(kCentre);
    in.Release(kCentre);
  });
  EXPECT_EQ(log, (Log{"Car.Down", "Car.Up"}));
  EXPECT_TRUE(quiet.empty());
}

// Destroys its object when pressed, as a car that drives off might.
class SelfDestroyer : public Component {
 public:
  void OnPointerDown(const PointerEvent&) override { scene().Destroy(gameObject()); }
};

TEST_F(InputRouterTest, PressedObjectDestroyedMidGestureIsLetGo) {
  car->AddComponent<SelfDestroyer>();
  Press(kCentre);
  EXPECT_EQ(router->PressedObject(), nullptr);  // gone at the end of the press's frame
  Move(kGround);
  Release(kGround);
  EXPECT_EQ(log, Log{"Car.Down"});
}

TEST_F(InputRouterTest, WithoutACameraPressesGoNowhere) {
  scene.Destroy(*cameraObject);
  scene.Frame(0.0f);
  ASSERT_EQ(scene.MainCamera(), nullptr);
  Press(kCentre);
  Release(kCentre);
  EXPECT_TRUE(log.empty());
}

TEST_F(InputRouterTest, PointerDeltaIsThisFramesMovement) {
  Press(kGround);
  Frame([](InputState& in) { in.MoveTo(kGround + Vec2(-7, 2)); });
  EXPECT_EQ(router->PointerDelta(), Vec2(-7, 2));
  Frame([](InputState&) {});
  EXPECT_EQ(router->PointerDelta(), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
