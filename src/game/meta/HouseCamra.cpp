#include "game/meta/HouseCamra.h"

#include <algorithm>

#include "engine/input/InputRouter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/meta/OnHouseClick.h"

void HouseCamra::Awake() {
  houseCamera = OwnCamera();
  orignPos = transform().LocalPosition();
}

void HouseCamra::OnEnable() {
  transform().SetLocalPosition(orignPos);
  if (engine::Camera* camera = OwnCamera()) camera->fieldOfView = kWideFov;
  fov = kWideFov;
  isOn = false;
}

void HouseCamra::Update() {
  auto& router = scene().System<engine::InputRouter>();
  RouteHouseTap(router);
  const engine::Vec2 moved = router.PointerDelta();
  const bool moving = moved.x != 0.0f || moved.y != 0.0f;
  // A gesture that began on a widget belongs to the screens, wherever it goes.
  if (scene().input().TouchCount() > 0 && moving && !router.IsPressOnWidget() &&
      !router.IsPointerOverWidget()) {
    Drag(moved.x);
    if (isOn) CloseDrawer();
  }
  EaseFieldOfView();
  fov = isOn ? kZoomedFov : kWideFov;
}

void HouseCamra::OnDestroy() {
  if (houseCamera == OwnCamera()) houseCamera.reset();
}

engine::Camera* HouseCamra::OwnCamera() const {
  return gameObject().GetComponent<engine::Camera>();
}

void HouseCamra::Drag(float pixels) {
  engine::Vec3 local = transform().LocalPosition();
  local.x = std::clamp(local.x + kDragScale * pixels, kMinX, kMaxX);
  transform().SetLocalPosition(local);
}

void HouseCamra::CloseDrawer() {
  // The house page watches isOn and slides its drawer away once the camera gives it up.
  isOn = false;
}

void HouseCamra::EaseFieldOfView() {
  engine::Camera* camera = OwnCamera();
  if (!camera) return;
  const float t = std::clamp(scene().time().deltaTime * kZoomRate, 0.0f, 1.0f);
  camera->fieldOfView += (fov - camera->fieldOfView) * t;
}

void HouseCamra::RouteHouseTap(engine::InputRouter& router) {
  // Presses reach world objects through the main camera, which is hidden while the houses are
  // shown, so this camera hands its own presses to the house it sees under the pointer.
  const engine::InputState& input = scene().input();
  if (!input.pointerPressed || router.PressedObject() || router.IsPressOnWidget()) return;
  engine::Camera* camera = OwnCamera();
  if (!camera) return;
  engine::RaycastHit hit;
  const float reach = camera->farClip - camera->nearClip;
  if (!scene().System<engine::Physics>().Raycast(camera->ScreenPointToRay(input.pressPosition), hit,
                                                 reach))
    return;
  engine::Collider* collider = hit.collider.get();
  if (!collider) return;
  if (auto* target = collider->gameObject().GetComponent<OnHouseClick>()) {
    engine::PointerEvent event;
    event.position = input.pointerPosition;
    event.pressPosition = input.pressPosition;
    target->OnPointerDown(event);
  }
}
