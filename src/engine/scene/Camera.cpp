/*
 * Maps between world space and screen pixels, from the transform and the vertical field of view.
 * The two point conversions work in the camera's own frame, where +z is forward, while the
 * matrices flip z for GL; a change to the projection must be made in both.
 */
#include "engine/scene/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"

namespace engine {

void Camera::DeclareFields(FieldSet& fields) {
  fields.Add("fieldOfView", fieldOfView);
  fields.Add("nearClip", nearClip);
  fields.Add("farClip", farClip);
  fields.Add("backgroundColor", backgroundColor);
}

Vec2 Camera::Screen() const {
  return scene().ScreenSize();
}

Mat4 Camera::ViewMatrix() const {
  // The camera's frame without scale, mirrored in z so it looks down -z as GL expects.
  const Mat4 world =
      glm::translate(Mat4(1.0f), transform().Position()) * glm::mat4_cast(transform().Rotation());
  return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 s = Screen();
  // A screen without height would divide by zero, so the aspect falls back to square.
  const float aspect = s.y > 0 ? s.x / s.y : 1.0f;
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec3 local = glm::inverse(transform().Rotation()) * (world - transform().Position());
  const Vec2 s = Screen();
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float depth = local.z;
  // A point level with the camera has no projection, so the screen centre is returned with depth
  // 0.
  if (std::abs(depth) < 1e-6f) return Vec3(s * 0.5f, 0.0f);
  // With a 90 degree field and an 800x600 screen, local (0, 5, 10) gives ndcY 0.5 and lands at
  // (400, 450).
  const float ndcY = local.y / (depth * tanHalf);
  const float ndcX = local.x / (depth * tanHalf * (s.x / s.y));
  return Vec3((ndcX + 1.0f) * 0.5f * s.x, (ndcY + 1.0f) * 0.5f * s.y, depth);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  const Vec2 s = Screen();
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float ndcX = screen.x / s.x * 2.0f - 1.0f;
  const float ndcY = screen.y / s.y * 2.0f - 1.0f;
  const Vec3 local(ndcX * tanHalf * (s.x / s.y), ndcY * tanHalf, 1.0f);
  const Vec3 direction = glm::normalize(transform().Rotation() * local);
  return Ray{transform().Position() + direction * nearClip, direction};
}

}  // namespace engine
