#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of user-interface widgets. Each is tied to the widget component and its object,
// and dies with either.

Tween DoAnchorPos(RectTransform& rect, Vec2 anchoredPosition, float duration);
Tween DoAnchorPosX(RectTransform& rect, float x, float duration);
Tween DoAnchorPosY(RectTransform& rect, float y, float duration);

// The group's alpha: fades the whole branch under it.
Tween DoFade(CanvasGroup& group, float alpha, float duration);
// The alpha of one graphic's colour (an image or a text).
Tween DoFade(Graphic& graphic, float alpha, float duration);
Tween DoColor(Graphic& graphic, Color color, float duration);

Tween DoFillAmount(Image& image, float fillAmount, float duration);

}  // namespace engine
