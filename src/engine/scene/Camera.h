#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A perspective camera looking along its object's +z with +y up. Screen positions are pixels
// with the origin at the bottom left; the renderer and the game share this projection.
class Camera : public Component {
 public:
  ENGINE_COMPONENT(Camera)
  void DeclareFields(FieldSet& fields) override;

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  Color backgroundColor{0.45f, 0.7f, 0.9f, 1.0f};

  // (x, y) in screen pixels, z the distance in front of the camera.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Ray ScreenPointToRay(const Vec2& screen) const;

  // For the renderer: view (right-handed, looking down -z) and projection matrices.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

 private:
  Vec2 Screen() const;
};

}  // namespace engine
