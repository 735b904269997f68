#include "game/play/UITip.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/PlayServices.h"
#include "game/play/Woman.h"

namespace {

constexpr float kSwing = 20.0f;
constexpr float kLoopSeconds = 2.0f;
// About two cells of a lot on a phone: long enough to read as a swipe, short of the road.
constexpr float kSwipeLength = 240.0f;
constexpr float kSwipeSeconds = 1.2f;
constexpr float kCarHalfWidth = 1.0f;
constexpr float kWayMargin = 0.5f;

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

// The car's way on the canvas as the camera draws it: its axis projected from the car.
engine::Vec2 DrawnDirection(engine::Scene& scene, const Car& car, bool isRightOrUp) {
  const engine::Vec3 at = car.transform().Position();
  const engine::Vec3 axis =
      car.carState == CarState::X ? engine::Vec3(1.0f, 0.0f, 0.0f) : engine::Vec3(0.0f, 0.0f, 1.0f);
  const engine::Vec2 from =
      PlayServices::CanvasPointOf(scene, PlayServices::ScreenPointOf(scene, at));
  const engine::Vec2 to = PlayServices::CanvasPointOf(
      scene, PlayServices::ScreenPointOf(scene, at + axis * (isRightOrUp ? 1.0f : -1.0f)));
  const engine::Vec2 way = to - from;
  if (glm::length(way) < 1e-4f) return OnScreenDirection(car.carState, isRightOrUp);
  return glm::normalize(way);
}

}  // namespace

void UITip::Move(Car* car, bool isRightOrUp) {
  if (!car) return;
  isRightOrUp_ = isRightOrUp;
  Loop(*car, OnScreenDirection(car->carState, isRightOrUp) * kSwing, kLoopSeconds,
       engine::Ease::OutQuad);
}

void UITip::Swipe(Car* car, bool isRightOrUp) {
  if (!car) return;
  isRightOrUp_ = isRightOrUp;
  Loop(*car, DrawnDirection(scene(), *car, isRightOrUp) * kSwipeLength, kSwipeSeconds,
       engine::Ease::InOutSine);
}

void UITip::Update() {
  auto* hand = gameObject().GetComponent<engine::Image>();
  if (!hand) return;
  const float alpha = PedestrianInTheWay() ? kWaitAlpha : 1.0f;
  if (hand->color.a != alpha) hand->color.a = alpha;
}

bool UITip::PedestrianInTheWay() const {
  const Car* car = car_.get();
  if (!car || car->isInRoad || !LoadScene::Instance) return false;
  const engine::GameObject* walkers = LoadScene::Instance->gameObject().Find("Woman");
  const Woman* woman = walkers ? walkers->GetComponentInChildren<Woman>() : nullptr;
  if (!woman) return false;
  const engine::Vec3 axis = car->carState == CarState::X ? engine::Vec3(1.0f, 0.0f, 0.0f)
                                                         : engine::Vec3(0.0f, 0.0f, 1.0f);
  const engine::Vec3 way = axis * (isRightOrUp_ ? 1.0f : -1.0f);
  engine::Vec3 from = woman->transform().Position() - car->transform().Position();
  from.y = 0.0f;
  const float ahead = glm::dot(from, way);
  const float aside = glm::length(from - way * ahead);
  // In front of the car's nose, within its two cells' width and her own half cell.
  return ahead > static_cast<float>(car->carLenth) * 0.5f - kWayMargin &&
         aside < kCarHalfWidth + kWayMargin;
}

void UITip::Loop(Car& car, engine::Vec2 stroke, float seconds, engine::Ease ease) {
  tween.Kill();
  if (EveryCar([](const Car& each) { return each.isPass; })) return;
  car_ = &car;
  screenpos = PlayServices::ScreenPointOf(scene(), car.transform().Position());
  engine::RectTransform& rect = engine::RectTransform::Require(gameObject());
  rect.anchoredPosition = PlayServices::CanvasPointOf(scene(), screenpos);
  engine::Ref<UITip> self(this);
  tween = engine::DoAnchorPos(rect, stroke, seconds)
              .SetEase(ease)
              .SetRelative()
              .SetLoops(-1, engine::LoopType::Restart)
              .OnStepComplete([self] {
                if (self) self->CheckCar();
              });
}

void UITip::CheckCar() {
  if (EveryCar([](const Car& each) { return each.isInRoad; })) gameObject().SetActive(false);
}
