#include "game/play/UITip.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/PlayServices.h"

namespace {

constexpr float kSwing = 20.0f;
constexpr float kLoopSeconds = 2.0f;

// The flick on screen: the camera looks at the lot at a slant, so world +x shows to the
// right and down, world +z up and to the right.
engine::Vec2 OnScreenDirection(CarState axis, bool isRightOrUp) {
  if (axis == CarState::X)
    return isRightOrUp ? engine::Vec2(1.0f, -0.5f) : engine::Vec2(-1.0f, 0.5f);
  return isRightOrUp ? engine::Vec2(0.5f, 1.0f) : engine::Vec2(-0.5f, -1.0f);
}

// Whether every car still in the scene meets the test.
template <class Test>
bool EveryCar(Test test) {
  if (!LoadScene::Instance) return true;
  const auto& cars = LoadScene::Instance->cars;
  return std::all_of(cars.begin(), cars.end(),
                     [&test](const engine::Ref<Car>& car) { return !car || test(*car); });
}

}  // namespace

void UITip::Move(Car* car, bool isRightOrUp) {
  if (!car) return;
  tween.Kill();
  if (EveryCar([](const Car& each) { return each.isPass; })) return;
  screenpos = PlayServices::ScreenPointOf(scene(), car->transform().Position());
  engine::RectTransform& rect = engine::RectTransform::Require(gameObject());
  rect.anchoredPosition = PlayServices::CanvasPointOf(scene(), screenpos);
  engine::Ref<UITip> self(this);
  tween = engine::DoAnchorPos(rect, OnScreenDirection(car->carState, isRightOrUp) * kSwing,
                              kLoopSeconds)
              .SetRelative()
              .SetLoops(-1, engine::LoopType::Restart)
              .OnStepComplete([self] {
                if (self) self->CheckCar();
              });
}

void UITip::CheckCar() {
  if (EveryCar([](const Car& each) { return each.isInRoad; })) gameObject().SetActive(false);
}
