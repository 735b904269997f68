#include "engine/physics/Physics.h"

#include <algorithm>
#include <numeric>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Physics::Register(Collider& collider) {
  if (collider.registration_ != 0) return;
  collider.registration_ = nextRegistration_++;
  colliders_.emplace_back(&collider);
}

void Physics::Unregister(Collider& collider) {
  if (collider.registration_ == 0) return;
  collider.registration_ = 0;
  std::erase_if(colliders_,
                [&collider](const Ref<Collider>& ref) { return !ref || ref.get() == &collider; });
}

void Physics::FixedStep(float /*fixedDeltaTime*/) {
  GatherBodies();
  FindOverlaps();
  nextContacts_.clear();
  for (const auto& [first, second] : overlaps_) {
    const Body& a = bodies_[first];
    const Body& b = bodies_[second];
    const ContactKey key{a.registration, b.registration};
    const bool entering = !std::binary_search(contacts_.begin(), contacts_.end(), key);
    if (Notify(a, b, entering) && Notify(b, a, entering)) nextContacts_.push_back(key);
  }
  // Bodies and overlaps run in registration order, so the keys come out sorted.
  std::swap(contacts_, nextContacts_);
}

void Physics::GatherBodies() {
  bodies_.clear();
  for (const Ref<Collider>& ref : colliders_) {
    Collider* collider = ref.get();
    if (!collider || !collider->Participates()) continue;
    const OrientedBox& box = collider->WorldBox();
    const Vec3 extents = box.BoundsHalfExtents();
    bodies_.push_back({ref, collider->registration_, collider->attachedRigidbody(), box,
                       box.center - extents, box.center + extents});
  }
}

void Physics::FindOverlaps() {
  // Sweep along x: after sorting by the left edge, each box only meets the boxes that start
  // before its right edge.
  sweepOrder_.resize(bodies_.size());
  std::iota(sweepOrder_.begin(), sweepOrder_.end(), 0u);
  std::sort(sweepOrder_.begin(), sweepOrder_.end(), [this](uint32_t a, uint32_t b) {
    return bodies_[a].boundsMin.x < bodies_[b].boundsMin.x;
  });
  overlaps_.clear();
  for (size_t k = 0; k < sweepOrder_.size(); ++k) {
    const uint32_t i = sweepOrder_[k];
    for (size_t m = k + 1; m < sweepOrder_.size(); ++m) {
      const uint32_t j = sweepOrder_[m];
      if (bodies_[j].boundsMin.x >= bodies_[i].boundsMax.x - kContactSlop) break;
      if (MayTouch(bodies_[i], bodies_[j])) overlaps_.emplace_back(std::min(i, j), std::max(i, j));
    }
  }
  std::sort(overlaps_.begin(), overlaps_.end());
}

bool Physics::MayTouch(const Body& a, const Body& b) const {
  // A contact needs a body, and the colliders of one body move as one.
  if (!a.rigidbody && !b.rigidbody) return false;
  if (a.rigidbody == b.rigidbody) return false;
  for (int axis = 1; axis < 3; ++axis) {
    if (a.boundsMin[axis] >= b.boundsMax[axis] - kContactSlop ||
        b.boundsMin[axis] >= a.boundsMax[axis] - kContactSlop)
      return false;
  }
  return a.box.Overlaps(b.box, kContactSlop);
}

bool Physics::StillInPlay(const Body& body) {
  const Collider* collider = body.collider.get();
  return collider && collider->registration_ == body.registration && collider->Participates();
}

bool Physics::Notify(const Body& self, const Body& other, bool entering) {
  if (!StillInPlay(self) || !StillInPlay(other)) return false;
  // The components present when the contact is sent; any added by a callback wait for the
  // next step.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : self.collider->gameObject().Components())
    receivers.emplace_back(component.get());
  for (const Ref<Component>& receiver : receivers) {
    if (!StillInPlay(self) || !StillInPlay(other)) return false;
    Component* component = receiver.get();
    if (!component || !component->IsActiveAndEnabled()) continue;
    if (entering)
      component->OnTriggerEnter(*other.collider);
    else
      component->OnTriggerStay(*other.collider);
  }
  return StillInPlay(self) && StillInPlay(other);
}

template <class Visit>
void Physics::ForEachRayHit(const Ray& ray, float maxDistance, Visit&& visit) const {
  const float length = glm::length(ray.direction);
  if (!(length > 0.0f)) return;  // no direction (or not a number): nothing to cross
  const Ray unit{ray.origin, ray.direction / length};
  for (const Ref<Collider>& ref : colliders_) {
    Collider* collider = ref.get();
    if (!collider || !collider->Participates()) continue;
    const std::optional<float> entry = collider->WorldBox().RayEntry(unit);
    if (entry && *entry <= maxDistance) visit(*collider, unit.At(*entry), *entry);
  }
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) const {
  std::vector<RaycastHit> hits;
  RaycastAll(ray, maxDistance, hits);
  return hits;
}

void Physics::RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits) const {
  hits.clear();
  ForEachRayHit(ray, maxDistance, [&hits](Collider& collider, const Vec3& point, float distance) {
    hits.push_back({point, distance, Ref<Collider>(&collider)});
  });
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  Collider* nearest = nullptr;
  Vec3 nearestPoint(0.0f);
  float nearestDistance = maxDistance;
  ForEachRayHit(ray, maxDistance, [&](Collider& collider, const Vec3& point, float distance) {
    if (nearest && distance >= nearestDistance) return;
    nearest = &collider;
    nearestPoint = point;
    nearestDistance = distance;
  });
  if (!nearest) return false;
  hit = {nearestPoint, nearestDistance, Ref<Collider>(nearest)};
  return true;
}

}  // namespace engine
