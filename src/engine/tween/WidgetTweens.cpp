#include "engine/tween/WidgetTweens.h"

#include <memory>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTrack.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The tracks hold the widget by reference: the tween is tied to it and never touches the
// track once the widget is gone.
template <class T>
Tween Start(Component& widget, typename ValueTrack<T>::Getter get,
            typename ValueTrack<T>::Setter set, T end, float duration) {
  GameObject& owner = widget.gameObject();
  auto track = std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), end);
  return owner.scene().System<Tweens>().Add(std::move(track), duration, &owner, &widget);
}

Tween AnchorAxis(RectTransform& rect, int axis, float target, float duration) {
  return Start<float>(
      rect, [&rect, axis] { return rect.anchoredPosition[axis]; },
      [&rect, axis](float v) { rect.anchoredPosition[axis] = v; }, target, duration);
}

}  // namespace

Tween DoAnchorPos(RectTransform& rect, Vec2 anchoredPosition, float duration) {
  return Start<Vec2>(
      rect, [&rect] { return rect.anchoredPosition; },
      [&rect](Vec2 p) { rect.anchoredPosition = p; }, anchoredPosition, duration);
}

Tween DoAnchorPosX(RectTransform& rect, float x, float duration) {
  return AnchorAxis(rect, 0, x, duration);
}

Tween DoAnchorPosY(RectTransform& rect, float y, float duration) {
  return AnchorAxis(rect, 1, y, duration);
}

Tween DoFade(CanvasGroup& group, float alpha, float duration) {
  return Start<float>(
      group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha,
      duration);
}

Tween DoFade(Graphic& graphic, float alpha, float duration) {
  return Start<float>(
      graphic, [&graphic] { return graphic.color.a; }, [&graphic](float a) { graphic.color.a = a; },
      alpha, duration);
}

Tween DoColor(Graphic& graphic, Color color, float duration) {
  return Start<Color>(
      graphic, [&graphic] { return graphic.color; }, [&graphic](Color c) { graphic.color = c; },
      color, duration);
}

Tween DoFillAmount(Image& image, float fillAmount, float duration) {
  return Start<float>(
      image, [&image] { return image.fillAmount; }, [&image](float f) { image.fillAmount = f; },
      fillAmount, duration);
}

}  // namespace engine
