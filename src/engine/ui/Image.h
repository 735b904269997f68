#pragma once

#include <memory>

#include "engine/base/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain colour when it has none) over the widget's rectangle.
//
// A Filled image shows the part fillAmount of it: Horizontal from the left (fillOrigin 0) or
// the right (1); Vertical from the bottom (0) or the top (1); Radial360 a pie that starts at the
// bottom (0), right (1), top (2) or left (3) and turns clockwise unless fillClockwise is off.
// A Sliced image keeps the sprite's borders unstretched.
class Image : public Graphic {
 public:
  ENGINE_COMPONENT(Image)
  void DeclareFields(FieldSet& fields) override;

  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  // Written freely (tweens write it); read it through EffectiveFillAmount.
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool preserveAspect = false;

  // fillAmount within [0, 1] (not a number counts as empty).
  float EffectiveFillAmount() const;
  void SetFillAmount(float amount);
  // Sizes the widget to the sprite's pixel size, pinning its anchors together first.
  void SetNativeSize();
  // The part of the widget's rectangle the sprite covers: all of it, or with preserveAspect
  // the largest rectangle of the sprite's aspect, placed by the pivot (a centred pivot
  // centres it, a left pivot keeps it at the left edge).
  UiRect DrawnRect();
};

}  // namespace engine
