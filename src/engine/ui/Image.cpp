/*
 * Declares an image's template fields, clamps its fill and fits its sprite into the widget's
 * rectangle. The fitting reads the layout through the RectTransform, while SetNativeSize writes to
 * it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/scene/FieldSet.h"
#include "engine/ui/EnumField.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::DeclareFields(FieldSet& fields) {
  Graphic::DeclareFields(fields);
  fields.Asset("sprite", sprite);
  // "type" names the component in a template, so the image type goes by another name.
  AddEnumField(fields, "imageType", type,
               std::array<std::string_view, 3>{"Simple", "Sliced", "Filled"});
  AddEnumField(fields, "fillMethod", fillMethod,
               std::array<std::string_view, 3>{"Horizontal", "Vertical", "Radial360"});
  fields.Add("fillOrigin", fillOrigin);
  fields.Add("fillAmount", fillAmount);
  fields.Add("fillClockwise", fillClockwise);
  fields.Add("preserveAspect", preserveAspect);
}

float Image::EffectiveFillAmount() const {
  // The comparison is false for NaN, which therefore gives 0; std::min alone would let it through.
  return fillAmount > 0.0f ? std::min(fillAmount, 1.0f) : 0.0f;
}

void Image::SetFillAmount(float amount) {
  fillAmount = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rect = rectTransform();
  // With equal anchors the parent adds nothing to the size, so sizeDelta alone is the widget's
  // size.
  rect.anchorMax = rect.anchorMin;
  rect.sizeDelta = sprite->Size();
}

UiRect Image::DrawnRect() {
  RectTransform& rect = rectTransform();
  const UiRect full = rect.Rect();
  // These checks also keep zero out of the divisions below.
  if (!preserveAspect || !sprite || sprite->Size().x <= 0.0f || sprite->Size().y <= 0.0f ||
      full.size.x <= 0.0f || full.size.y <= 0.0f)
    return full;
  const float spriteAspect = sprite->Size().x / sprite->Size().y;
  Vec2 size = full.size;
  // A square sprite in a 200 by 100 rectangle compares 2 with 1, so the width shrinks to 100.
  if (full.size.x / full.size.y > spriteAspect)
    size.x = full.size.y * spriteAspect;
  else
    size.y = full.size.x / spriteAspect;
  // The spare length is shared out by the pivot: with 100 spare and a pivot of 0.5, the left edge
  // moves in by 50.
  return UiRect{full.min + (full.size - size) * rect.pivot, size};
}

}  // namespace engine
