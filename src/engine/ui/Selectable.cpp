/*
 * Derives the state and tint on request from the control's flag, its activity, the groups above
 * and the press flags, so a change in a group needs no notification. Enabling the control makes it
 * the target graphic's tint source, and the graphic then asks for TintColor when working out its
 * drawn colour.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::DeclareFields(FieldSet& fields) {
  fields.Add("interactable", interactable);
  fields.Reference("targetGraphic", targetGraphic);
  fields.Add("normalColor", normalColor);
  fields.Add("pressedColor", pressedColor);
  fields.Add("disabledColor", disabledColor);
}

void Selectable::Awake() {
  RectTransform::Require(gameObject());
  // A graphic set beforehand is kept. The reference may stay empty, and BindTint then does
  // nothing.
  if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject().GetComponent<Graphic>());
}

void Selectable::OnEnable() {
  BindTint(true);
}

void Selectable::OnDisable() {
  BindTint(false);
  // Otherwise a control disabled during a press could come back still pressed.
  pressed_ = false;
}

void Selectable::BindTint(bool bound) {
  Graphic* graphic = targetGraphic.get();
  if (!graphic) return;
  // Unbinding clears the source only while it is this control, so another control that has since
  // claimed the graphic keeps it.
  if (bound)
    graphic->SetTintSource(this);
  else if (graphic->TintSource() == this)
    graphic->SetTintSource(nullptr);
}

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::Resolve(gameObject()).interactable;
}

SelectionState Selectable::State() const {
  // Tested first, so a control locked during a press shows as disabled rather than pressed.
  if (!IsInteractable()) return SelectionState::Disabled;
  // Sliding off the control shows the normal colour while the press goes on, and sliding back
  // shows pressed again.
  return pressed_ && pointerInside_ ? SelectionState::Pressed : SelectionState::Normal;
}

Color Selectable::TintColor() const {
  switch (State()) {
    case SelectionState::Pressed:
      return pressedColor;
    case SelectionState::Disabled:
      return disabledColor;
    case SelectionState::Normal:
      break;
  }
  return normalColor;
}

void Selectable::Click() {
  if (IsInteractable()) OnClick();
}

void Selectable::BeginPress() {
  pressed_ = true;
  pointerInside_ = true;
}

void Selectable::EndPress() {
  pressed_ = false;
  pointerInside_ = false;
}

}  // namespace engine
