#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

// A scene with a root canvas on a 540 x 960 screen: half the reference resolution, so one
// screen pixel is two canvas units and canvas (0, 0) is screen (270, 480).
class UiTestScene {
 public:
  UiTestScene() {
    scene.SetScreenSize({540.0f, 960.0f});
    canvasObject = &scene.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }

  // A centre-anchored widget of the given size with its pivot at the given canvas position.
  GameObject& Widget(const std::string& name, Vec2 position, Vec2 size,
                     GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent ? parent : canvasObject);
    RectTransform& rect = *object.AddComponent<RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
  }

  // One frame with the pointer doing what act does to it.
  template <class Act>
  void Frame(Act act) {
    scene.input().BeginFrame();
    act(scene.input());
    scene.Frame(1.0f / 60.0f);
  }
  void Press(Vec2 at) {
    Frame([at](InputState& in) { in.Press(at); });
  }
  void Move(Vec2 to) {
    Frame([to](InputState& in) { in.MoveTo(to); });
  }
  void Release(Vec2 at) {
    Frame([at](InputState& in) { in.Release(at); });
  }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }

  Scene scene;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace engine::testing
