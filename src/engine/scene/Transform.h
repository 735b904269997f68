#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent; world values are
// derived through the parent chain on demand, and kept until the next write of the scene.
class Transform {
 public:
  // revision counts every transform write of the scene, so queries can tell that nothing
  // has moved since they last looked.
  Transform(GameObject& owner, uint64_t& revision) : owner_(owner), revision_(revision) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* Parent() const;

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    ++revision_;
  }
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    ++revision_;
  }
  Vec3 LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s) {
    localScale_ = s;
    ++revision_;
  }

  Vec3 Position() const;
  void SetPosition(const Vec3& world);
  Quat Rotation() const;
  void SetRotation(const Quat& world);
  Vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  Vec3 LossyScale() const;

  Mat4 LocalMatrix() const;
  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const;

  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }

  void Translate(const Vec3& worldOffset) { SetPosition(Position() + worldOffset); }

 private:
  GameObject& owner_;
  uint64_t& revision_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  // The world matrix as of the scene's transform revision worldRevision_: between two writes
  // anywhere in the scene, world positions are read many times over.
  mutable Mat4 world_{1.0f};
  mutable uint64_t worldRevision_ = UINT64_MAX;
};

}  // namespace engine
