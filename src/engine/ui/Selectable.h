#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Graphic;

enum class SelectionState { Normal, Pressed, Disabled };

// A control the pointer can press: a button or a toggle. It is interactable when its own
// flag is set, it is enabled on an active object, and no group above it locks it. Its state
// tints its target graphic (by default the graphic on its own object) for the renderer.
//
// The UI system drives the press: a press that lands on the control (or on a widget inside
// it) and is released over it clicks it, provided it is interactable at the release.
class Selectable : public Component {
 public:
  void DeclareFields(FieldSet& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor{1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool IsInteractable() const;
  SelectionState State() const;
  Color TintColor() const;

  // Clicks the control as a completed press would: nothing happens unless it is interactable.
  void Click();

  // The press in progress, driven by the UI system.
  void BeginPress();
  void SetPointerInside(bool inside) { pointerInside_ = inside; }
  void EndPress();
  bool IsPressed() const { return pressed_; }

 protected:
  virtual void OnClick() = 0;

 private:
  void BindTint(bool bound);

  bool pressed_ = false;
  bool pointerInside_ = false;
};

}  // namespace engine
