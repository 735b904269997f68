/*
 * Works out a drawn colour on each request from the graphic's own colour, its tinting control and
 * the groups above it, so a press or a fade leaves the stored colour untouched.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

void Graphic::DeclareFields(FieldSet& fields) {
  fields.Add("color", color);
  fields.Add("raycastTarget", raycastTarget);
}

void Graphic::Awake() {
  RectTransform::Require(gameObject());
}

RectTransform& Graphic::rectTransform() {
  return RectTransform::Require(gameObject());
}

GroupState Graphic::Group() const {
  return CanvasGroup::Resolve(gameObject());
}

void Graphic::SetTintSource(Selectable* control) {
  tintSource_ = Ref<Selectable>(control);
}

Selectable* Graphic::TintSource() const {
  return tintSource_.get();
}

Color Graphic::DrawColor() const {
  Color drawn = color;
  // Without a control the colour stays untinted. Alpha 1 with a tint alpha of 0.5 and a group
  // alpha of 0.5 draws at 0.25.
  if (const Selectable* control = tintSource_.get()) drawn *= control->TintColor();
  drawn.a *= Group().alpha;
  return drawn;
}

}  // namespace engine
