#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/BoxColumns.h"
#include "engine/physics/Collider.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/PoseTable.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Component;
class Rigidbody;

// The scene's contacts and ray queries over every participating collider (enabled, on an
// active object that is not being destroyed), kept in the order the colliders were enabled.
// Every query sees the transforms as they stand at that moment.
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
  ~Physics() override;

  void FixedStep(float fixedDeltaTime) override;

  // Every collider the ray enters within maxDistance, triggers included, in enabling order
  // (not by distance). A collider whose box holds the ray's origin is not reported, nor one
  // the ray only runs along the surface of.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited);
  // The same into a buffer the caller keeps, which is cleared first.
  void RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits);
  // The nearest such hit (the earlier enabled on a tie); false when there is none.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kUnlimited);

  // Colliders registered now, participating or not.
  size_t ColliderCount() const { return entries_.size(); }

 private:
  friend class Collider;
  friend class Rigidbody;

  // A registered collider and what was last derived from it; what every query reads first.
  struct Entry {
    Collider* collider;
    PoseTable::NodeId node;
    uint64_t poseVersion;  // of the node when the box was last composed; 0: never
    Vec3 center;
    Vec3 size;
    uint64_t registration;
    const Rigidbody* rigidbody;
    uint64_t bodiesVersion;  // bodiesVersion_ when rigidbody was looked up
    OrientedBox box;
    Vec3 boundsMin;
    Vec3 boundsMax;
  };
  // A participating collider as this step found it. Colliders are reached through their
  // registration, since a callback may disable one and a later callback see it deleted.
  struct Body {
    uint32_t entry;  // where it was before the first callback (checked against registration)
    uint64_t registration;
    const Rigidbody* rigidbody;
  };
  // Two registrations in contact, the earlier first.
  using ContactKey = std::pair<uint64_t, uint64_t>;

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void NoteBodiesChanged() { ++bodiesVersion_; }

  // Brings every entry's world box and standing up to date with the scene.
  void Sync();
  void RebuildPoses();
  void Recompose(Entry& entry, size_t index);
  const Rigidbody* BodyOf(Entry& entry);

  void GatherBodies();
  void FindOverlaps();
  bool MayTouch(const Body& a, const Body& b) const;
  // Sends one side of a contact; false when either collider left on the way.
  bool Notify(const Body& self, const Body& other, bool entering);
  // The collider of a registration when it is registered still and participates.
  Collider* InPlay(uint64_t registration) const;
  Collider* InPlay(const Body& body) const;
  // Calls visit(collider, distance) for each hit of a ray of unit direction.
  template <class Visit>
  void ForEachRayHit(const Ray& unitRay, float maxDistance, Visit&& visit);

  // Registered colliders in registration order (so also by registration number), with
  // their boxes for rays and their standing alongside.
  std::vector<Entry> entries_;
  BoxColumns boxes_;
  std::vector<char> inPlay_;
  PoseTable poses_;
  // The scene's transform revision when the poses were last refreshed, and whether colliders
  // came or went since.
  uint64_t posesRevision_ = 0;
  bool posesChanged_ = true;
  uint64_t nextRegistration_ = 1;
  uint64_t bodiesVersion_ = 1;
  std::vector<ContactKey> contacts_;  // sorted: the overlaps of the previous step

  // Scratch, kept to spare the allocations.
  std::vector<Body> bodies_;
  std::vector<uint32_t> sweepOrder_;
  std::vector<std::pair<uint32_t, uint32_t>> overlaps_;
  std::vector<ContactKey> nextContacts_;
  std::vector<Ref<Component>> receivers_;
  std::vector<float> rayEntries_;
};

}  // namespace engine
