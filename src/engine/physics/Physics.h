#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Collider;
class Rigidbody;

// The scene's contacts and ray queries over every participating collider (enabled, on an
// active object that is not being destroyed), kept in the order the colliders were enabled.
//
// Each fixed step finds every pair of overlapping colliders of which at least one has a
// rigid body (two colliders of the same body never touch each other). The first step of an
// overlap calls OnTriggerEnter(other) on every enabled component of an active object on
// each side, every later step OnTriggerStay(other). Pairs are handled in enabling order, and
// the callbacks may disable, destroy or move colliders freely.
class Physics : public SceneSystem {
 public:
  // Boxes that interpenetrate by this much or less only touch: cars standing side by side
  // on the grid never report a contact.
  static constexpr float kContactSlop = 1e-4f;
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  explicit Physics(Scene& scene) : SceneSystem(scene) {}

  void FixedStep(float fixedDeltaTime) override;

  // Every collider the ray enters within maxDistance, triggers included, in enabling order
  // (not by distance). A collider whose box holds the ray's origin is not reported.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited) const;
  // The same into a buffer the caller keeps, which is cleared first.
  void RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits) const;
  // The nearest such hit (the earlier enabled on a tie); false when there is none.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kUnlimited) const;

  // Colliders registered now, participating or not.
  size_t ColliderCount() const { return colliders_.size(); }

 private:
  friend class Collider;

  // A participating collider as this step found it.
  struct Body {
    Ref<Collider> collider;
    uint64_t registration;
    const Rigidbody* rigidbody;
    OrientedBox box;
    Vec3 boundsMin;
    Vec3 boundsMax;
  };
  // Two registrations in contact, the earlier first.
  using ContactKey = std::pair<uint64_t, uint64_t>;

  void Register(Collider& collider);
  void Unregister(Collider& collider);

  void GatherBodies();
  void FindOverlaps();
  bool MayTouch(const Body& a, const Body& b) const;
  // Sends one side of a contact; false when either collider left on the way.
  bool Notify(const Body& self, const Body& other, bool entering);
  static bool StillInPlay(const Body& body);
  template <class Visit>
  void ForEachRayHit(const Ray& ray, float maxDistance, Visit&& visit) const;

  std::vector<Ref<Collider>> colliders_;  // in registration order
  uint64_t nextRegistration_ = 1;
  std::vector<ContactKey> contacts_;  // sorted: the overlaps of the previous step
  // Scratch of one step, kept to spare the allocations.
  std::vector<Body> bodies_;
  std::vector<uint32_t> sweepOrder_;
  std::vector<std::pair<uint32_t, uint32_t>> overlaps_;
  std::vector<ContactKey> nextContacts_;
};

}  // namespace engine
