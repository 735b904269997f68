#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "support/PointerRecorder.h"

namespace engine {
namespace {

using testing::PointerRecorder;

// A 200 x 100 unit button in the middle of the screen (100 x 50 pixels) over a full-screen
// background image.
class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() {
    RectTransform& full = *ui.Widget("Background", {0, 0}, {0, 0}).GetComponent<RectTransform>();
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.gameObject().AddComponent<Image>();
    GameObject& object = ui.Widget("Button", {0, 0}, {200, 100});
    image = object.AddComponent<Image>();
    button = object.AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }

  static constexpr Vec2 kOn{270, 480};
  static constexpr Vec2 kOff{270 + 80, 480};
  testing::UiTestScene ui;
  Image* image;
  Button* button;
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverIt) {
  ui.Tap(kOn);
  EXPECT_EQ(clicks, 1);

  ui.Press(kOn);
  EXPECT_EQ(clicks, 1);  // not on the press
  ui.Release(kOff);
  EXPECT_EQ(clicks, 1);

  ui.Press(kOff);
  ui.Release(kOn);
  EXPECT_EQ(clicks, 1);

  // Leaving and coming back before the release still clicks.
  ui.Press(kOn);
  ui.Move(kOff);
  ui.Move(kOn);
  ui.Release(kOn);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TapWithinOneFrameClicks) {
  ui.Frame([](InputState& in) {
    in.Press(kOn);
    in.Release(kOn);
  });
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NonInteractableButtonBlocksButDoesNotClick) {
  button->interactable = false;
  ui.Tap(kOn);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(ui.scene.System<UiSystem>().IsOverBlockingWidget(kOn));

  button->interactable = true;
  CanvasGroup& group = *ui.canvasObject->AddComponent<CanvasGroup>();
  group.interactable = false;
  ui.Tap(kOn);
  EXPECT_EQ(clicks, 0);

  // Locked between the press and the release (a panel paused under a new one).
  group.interactable = true;
  ui.Press(kOn);
  group.interactable = false;
  ui.Release(kOn);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, PressedStateTintsItsGraphicWhileThePointerIsOver) {
  EXPECT_EQ(button->State(), SelectionState::Normal);
  ui.Press(kOn);
  EXPECT_EQ(button->State(), SelectionState::Pressed);
  EXPECT_EQ(image->DrawColor(), button->pressedColor);
  ui.Move(kOff);
  EXPECT_EQ(button->State(), SelectionState::Normal);
  ui.Release(kOff);
  EXPECT_EQ(image->DrawColor(), Color(1.0f));
}

TEST_F(ButtonTest, ListenersMayChangeTheListenersWhileCalled) {
  int later = 0;
  button->onClick.AddListener([this, &later] {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&later] { ++later; });
  });
  ui.Tap(kOn);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(later, 0);
  ui.Tap(kOn);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(later, 1);
}

TEST_F(ButtonTest, PointerHooksBubbleFromTheHitWidgetToTheCanvas) {
  std::vector<std::string> log;
  GameObject& labelObject = ui.Widget("Label", {0, 0}, {100, 50}, &button->gameObject());
  labelObject.AddComponent<Image>();
  labelObject.AddComponent<PointerRecorder>(log);
  button->gameObject().AddComponent<PointerRecorder>(log);
  ui.canvasObject->AddComponent<PointerRecorder>(log);

  ui.Press(kOn);
  ui.Move(kOff);  // the drag and the release follow the press off the widget
  ui.Release(kOff);
  EXPECT_EQ(log, (std::vector<std::string>{"Label.Down", "Button.Down", "Canvas.Down", "Label.Drag",
                                           "Button.Drag", "Canvas.Drag", "Label.Up", "Button.Up",
                                           "Canvas.Up"}));
  // Released elsewhere: no click. A tap on the label clicks the button it belongs to.
  EXPECT_EQ(clicks, 0);
  ui.Tap(kOn);
  EXPECT_EQ(clicks, 1);
}

class ToggleTest : public ::testing::Test {
 protected:
  ToggleTest() {
    GameObject& object = ui.Widget("Toggle", {0, 0}, {100, 100});
    object.AddComponent<Image>();
    mark = ui.Widget("Check", {0, 0}, {50, 50}, &object).AddComponent<Image>();
    mark->raycastTarget = false;
    toggle = object.AddComponent<Toggle>();
    toggle->graphic = Ref<Graphic>(mark);
    toggle->onValueChanged.AddListener([this](bool on) { changes.push_back(on); });
    ui.scene.Frame(0.02f);
  }

  testing::UiTestScene ui;
  Image* mark;
  Toggle* toggle;
  std::vector<bool> changes;
};

TEST_F(ToggleTest, ClickFlipsItAndShowsTheMarkWhenOn) {
  EXPECT_FALSE(mark->enabled());
  ui.Tap({270, 480});
  EXPECT_TRUE(toggle->isOn);
  EXPECT_TRUE(mark->enabled());
  ui.Tap({270, 480});
  EXPECT_FALSE(toggle->isOn);
  EXPECT_FALSE(mark->enabled());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));

  toggle->interactable = false;
  ui.Tap({270, 480});
  EXPECT_FALSE(toggle->isOn);
}

TEST_F(ToggleTest, SettingTheValue) {
  toggle->SetIsOn(true);
  toggle->SetIsOn(true);  // no change, no news
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  EXPECT_FALSE(mark->enabled());
  // Written directly: the mark catches up within the frame.
  toggle->isOn = true;
  ui.scene.Frame(0.02f);
  EXPECT_TRUE(mark->enabled());
  EXPECT_EQ(changes.size(), 1u);
}

}  // namespace
}  // namespace engine
