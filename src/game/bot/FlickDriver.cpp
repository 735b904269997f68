#include "game/bot/FlickDriver.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "game/bot/FlickGesture.h"
#include "game/play/Car.h"

namespace {

engine::Vec3 AxisOf(const Car& car) {
  return car.carState == CarState::X ? engine::Vec3(1, 0, 0) : engine::Vec3(0, 0, 1);
}

std::optional<engine::Vec2> OnScreen(const engine::Scene& scene, const engine::Camera& camera,
                                     const engine::Vec3& world) {
  const engine::Vec3 p = camera.WorldToScreenPoint(world);
  const engine::Vec2 size = scene.ScreenSize();
  if (p.z <= 0.0f || p.x < 0.0f || p.y < 0.0f || p.x > size.x || p.y > size.y) return std::nullopt;
  return engine::Vec2(p.x, p.y);
}

// What the game's pointer routing would press at this point: the nearest collider along the
// camera's ray, within the camera's reach.
const engine::GameObject* PickedAt(engine::Scene& scene, const engine::Camera& camera,
                                   engine::Vec2 screen) {
  engine::RaycastHit hit;
  const float reach = camera.farClip - camera.nearClip;
  if (!scene.System<engine::Physics>().Raycast(camera.ScreenPointToRay(screen), hit, reach))
    return nullptr;
  const engine::Collider* collider = hit.collider.get();
  return collider ? &collider->gameObject() : nullptr;
}

}  // namespace

std::optional<engine::Vec2> FlickDriver::PressPoint(engine::Scene& scene, const Car& car) {
  const engine::Camera* camera = scene.MainCamera();
  if (!camera) return std::nullopt;
  const engine::Vec3 centre = car.transform().Position();
  // The middle first; then the middle of each cell along the car, for when something (the
  // pedestrian, a widget) stands in front of the middle.
  std::vector<engine::Vec3> candidates{centre};
  for (int k = 0; k < car.carLenth; ++k) {
    const float along = static_cast<float>(k) - static_cast<float>(car.carLenth - 1) * 0.5f;
    if (along != 0.0f) candidates.push_back(centre + AxisOf(car) * along);
  }
  auto& ui = scene.System<engine::UiSystem>();
  for (const engine::Vec3& world : candidates) {
    const std::optional<engine::Vec2> screen = OnScreen(scene, *camera, world);
    if (!screen || ui.IsOverBlockingWidget(*screen)) continue;
    if (PickedAt(scene, *camera, *screen) == &car.gameObject()) return screen;
  }
  return std::nullopt;
}

std::optional<FlickGesture> FlickDriver::Gesture(engine::Scene& scene, const Car& car, int sign,
                                                 std::string& why) {
  const std::optional<engine::Vec2> press = PressPoint(scene, car);
  if (!press) {
    why = "no point of " + car.gameObject().name() + " on screen takes a press";
    return std::nullopt;
  }
  const engine::Camera& camera = *scene.MainCamera();
  const engine::Vec3 centre = car.transform().Position();
  const engine::Vec3 from = camera.WorldToScreenPoint(centre);
  const engine::Vec3 to =
      camera.WorldToScreenPoint(centre + AxisOf(car) * static_cast<float>(sign));
  const float dragPixels = FlickGesture::kDragDp * scene.PixelsPerDp();
  std::optional<FlickGesture> gesture =
      FlickGesture::Along(*press, {from.x, from.y}, {to.x, to.y}, dragPixels);
  if (!gesture)
    why = "the screen shows the axis of " + car.gameObject().name() +
          " end-on, with no direction to flick it along";
  return gesture;
}

bool FlickDriver::Start(engine::Scene& scene, const Car& car, int sign, std::string& why) {
  const std::optional<FlickGesture> gesture = Gesture(scene, car, sign, why);
  if (!gesture) return false;
  pointer_.Press(gesture->press);
  pointer_.MoveTo(gesture->drag);
  pointer_.Release(gesture->drag);
  return true;
}
