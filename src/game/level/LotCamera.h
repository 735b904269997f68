#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

// Sits on the main camera and keeps the lot and its road ring framed: whenever the lot's
// size or the screen's size changes it moves the camera (its angle stays) so that the ring
// fills the screen's width less a margin, and stays in the band between the in-level
// screen's top and bottom rows of buttons. A board too tall for that band is fitted to the
// band's height instead, centred across.
class LotCamera : public engine::Component {
 public:
  ENGINE_COMPONENT(LotCamera)
  void DeclareFields(engine::FieldSet& fields) override;

  void Awake() override;
  void LateUpdate() override;

  // Frames a lot of the given largest cell indices (LoadScene's xMax and yMax) on the current
  // screen.
  void Frame(float xMax, float yMax);

  // Outer corners of the road ring round a lot of that size, on the ground (world units).
  static std::array<engine::Vec3, 4> RingCorners(float xMax, float yMax);
  // The screen rectangle (pixels, origin at the bottom left) the ring is fitted into.
  engine::Vec4 TargetRect() const;

  // Canvas units kept free at the top and at the bottom of the screen for the buttons.
  float topReserve = 420.0f;
  float bottomReserve = 260.0f;
  // Share of the screen's width left free on each side.
  float sideMargin = 0.05f;

 private:
  float CanvasScale() const;
  void ReachFarthest(const std::vector<engine::Vec3>& points);

  engine::Camera* camera_ = nullptr;
  float farClip_ = 0.0f;        // the camera's own, kept wherever the lot allows
  engine::Vec4 framed_{-1.0f};  // lot size and screen size of the last framing
};
