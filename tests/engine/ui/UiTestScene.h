#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/ScenePointer.h"

namespace engine::testing {

// A scene with a root canvas on a 540 x 960 screen: half the reference resolution, so one
// screen pixel is two canvas units and canvas (0, 0) is screen (270, 480).
// Its pointer actions (ScenePointer) each run one frame.
class UiTestScene : public ScenePointer {
 public:
  // The pointer only keeps the scene's address until the first action.
  UiTestScene() : ScenePointer(scene) {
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

  Scene scene;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace engine::testing
