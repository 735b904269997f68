#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class InputRouter;
}

// The camera of the house scene, a child of the rig "SheXiangJi". A sideways drag slides it
// along its local x between two limits; while the building drawer is open (isOn) it zooms
// in, and a drag closes the drawer and zooms back out. It returns to its starting place and
// zoom each time the rig is shown.
class HouseCamra : public engine::Component {
 public:
  ENGINE_COMPONENT(HouseCamra)

  static constexpr float kMinX = 30.0f;
  static constexpr float kMaxX = 70.0f;
  // Local units moved per pixel of drag.
  static constexpr float kDragScale = 0.05f;
  static constexpr float kWideFov = 40.0f;
  static constexpr float kZoomedFov = 30.0f;
  // How fast the field of view eases towards its target, per second.
  static constexpr float kZoomRate = 5.0f;

  // The house camera, once its rig has first been shown; empty after it is destroyed.
  static inline engine::Ref<engine::Camera> houseCamera;
  // Set while the building drawer is open.
  static inline bool isOn = false;

  engine::Vec3 orignPos{0.0f};
  engine::Vec3 lastPos{0.0f};
  float fov = kWideFov;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Camera* OwnCamera() const;
  void Drag(float pixels);
  void CloseDrawer();
  void EaseFieldOfView();
  void RouteHouseTap(engine::InputRouter& router);
};
