#pragma once

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}  // namespace engine

// Small steps the result screens repeat on their widgets. Each one passes over a widget
// that is missing, so a screen laid out without an optional part still works.
class ScreenWidgets {
 public:
  static void SetActive(engine::GameObject* object, bool active);
  template <class T>
  static void SetActive(const engine::Ref<T>& widget, bool active) {
    if (widget) SetActive(&widget->gameObject(), active);
  }
  static void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    SetActive(object.get(), active);
  }
  // The descendant of root at a path of names ("BlackMask/IsLock").
  static void SetActive(engine::GameObject* root, std::string_view path, bool active);

  // A component on the descendant of root at path, or null.
  template <class T>
  static T* Find(engine::GameObject* root, std::string_view path) {
    engine::GameObject* object = root ? root->Find(path) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
  }
  static void SetText(engine::GameObject* root, std::string_view path, const std::string& text);
  // Shows the sprite resource on the image; a missing resource leaves the image as it was.
  static void SetSprite(engine::Image* image, const std::string& resource);
  // Makes the image a bar that shows its fill amount. Templates cannot say so themselves:
  // their component entries keep "type" for the component's own name.
  static void MakeFillBar(engine::Image* image);
};
