#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class RectTransform;
class Selectable;

// Something drawn on a canvas over its widget's rectangle. A raycast target also catches the
// pointer there, whatever its colour or alpha. A disabled graphic is neither drawn nor hit.
class Graphic : public Component {
 public:
  ENGINE_COMPONENT(Graphic)
  void DeclareFields(FieldSet& fields) override;
  void Awake() override;

  Color color{1.0f};
  bool raycastTarget = true;

  RectTransform& rectTransform();
  // The groups above this graphic.
  GroupState Group() const;
  // What the renderer draws with: the colour, tinted by the control that uses this graphic
  // (pressed, disabled), with the groups' alpha applied.
  Color DrawColor() const;

  // The control whose state tints this graphic; set by the control itself.
  void SetTintSource(Selectable* control);
  Selectable* TintSource() const;

 private:
  Ref<Selectable> tintSource_;
};

}  // namespace engine
