#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::Parent() const {
  GameObject* parent = owner_.Parent();
  return parent ? &parent->transform() : nullptr;
}

Mat4 Transform::LocalMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Mat4 Transform::LocalToWorld() const {
  if (worldRevision_ != revision_) {
    const Transform* parent = Parent();
    world_ = parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
    worldRevision_ = revision_;
  }
  return world_;
}

Mat4 Transform::WorldToLocal() const {
  return glm::inverse(LocalToWorld());
}

Vec3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vec3& world) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quat Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? glm::normalize(parent->Rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const Quat& world) {
  const Transform* parent = Parent();
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

Vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent ? parent->LossyScale() * localScale_ : localScale_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(WorldToLocal() * Vec4(world, 1.0f));
}

Vec3 Transform::TransformDirection(const Vec3& local) const {
  return Rotation() * local;
}

}  // namespace engine
