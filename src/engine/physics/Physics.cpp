#include "engine/physics/Physics.h"

#include <algorithm>
#include <numeric>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Empty slots the pose table may gather before it is rebuilt compactly.
constexpr size_t kMaxEmptyPoseSlots = 64;

}  // namespace

Physics::~Physics() {
  for (Entry& entry : entries_) {
    entry.collider->physics_ = nullptr;
    entry.collider->registration_ = 0;
  }
}

void Physics::Register(Collider& collider) {
  if (collider.physics_) return;
  collider.physics_ = this;
  collider.registration_ = nextRegistration_++;
  Entry entry{};
  entry.collider = &collider;
  entry.node = poses_.Acquire(collider.gameObject());
  posesChanged_ = true;
  entry.registration = collider.registration_;
  entries_.push_back(entry);
  boxes_.Resize(entries_.size());
  inPlay_.push_back(0);
}

void Physics::Unregister(Collider& collider) {
  if (collider.physics_ != this) return;
  collider.physics_ = nullptr;
  collider.registration_ = 0;
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [&collider](const Entry& e) { return e.collider == &collider; });
  const size_t index = static_cast<size_t>(found - entries_.begin());
  poses_.Release(found->node);
  posesChanged_ = true;
  entries_.erase(found);
  boxes_.Erase(index);
  inPlay_.erase(inPlay_.begin() + static_cast<ptrdiff_t>(index));
}

void Physics::Sync() {
  if (poses_.EmptySlots() > kMaxEmptyPoseSlots && poses_.EmptySlots() > poses_.SlotCount() / 2)
    RebuildPoses();
  // Nothing in the scene moved, changed parent or began to go, and no collider came or went:
  // every pose is as the last query left it.
  const uint64_t revision = scene().TransformRevision();
  if (revision != posesRevision_ || posesChanged_) {
    // A table built afresh matches the hierarchy, so the second refresh always succeeds.
    if (!poses_.Refresh()) {
      RebuildPoses();
      (void)poses_.Refresh();
    }
    posesRevision_ = revision;
    posesChanged_ = false;
  }
  // Like the pose refresh, one tight loop over entries that have mostly not changed.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    const Collider& collider = *entry.collider;
    const uint32_t difference = PoseTable::Difference(collider.LocalCenter(), entry.center) |
                                PoseTable::Difference(collider.LocalSize(), entry.size);
    const bool same = poses_.Version(entry.node) == entry.poseVersion && difference == 0;
    if (!same) Recompose(entry, i);
    // Registered colliders are enabled on active objects; what is left to check is a
    // pending destruction, or a collider disabled while its destruction was pending.
    inPlay_[i] = collider.enabled() && !collider.IsDestroyed() && poses_.InPlay(entry.node);
  }
}

void Physics::RebuildPoses() {
  posesChanged_ = true;
  poses_.Clear();
  for (Entry& entry : entries_) {
    entry.node = poses_.Acquire(entry.collider->gameObject());
    entry.poseVersion = 0;
    entry.bodiesVersion = 0;  // a new shape of the tree may put a collider under another body
  }
}

void Physics::Recompose(Entry& entry, size_t index) {
  entry.center = entry.collider->LocalCenter();
  entry.size = entry.collider->LocalSize();
  entry.box = OrientedBox::FromPose(poses_.Pose(entry.node), entry.center, entry.size);
  const Vec3 extents = entry.box.BoundsHalfExtents();
  entry.boundsMin = entry.box.center - extents;
  entry.boundsMax = entry.box.center + extents;
  boxes_.Set(index, entry.box);
  entry.poseVersion = poses_.Version(entry.node);
}

const Rigidbody* Physics::BodyOf(Entry& entry) {
  // A body whose removal is pending no longer counts, though its notice comes later.
  if (entry.bodiesVersion != bodiesVersion_ ||
      (entry.rigidbody && entry.rigidbody->IsDestroyed())) {
    entry.rigidbody = entry.collider->attachedRigidbody();
    entry.bodiesVersion = bodiesVersion_;
  }
  return entry.rigidbody;
}

void Physics::FixedStep(float /*fixedDeltaTime*/) {
  Sync();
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
  for (size_t i = 0; i < entries_.size(); ++i)
    if (inPlay_[i])
      bodies_.push_back({static_cast<uint32_t>(i), entries_[i].registration, BodyOf(entries_[i])});
}

void Physics::FindOverlaps() {
  // Sweep along x: after sorting by the left edge, each box only meets the boxes that start
  // before its right edge.
  auto left = [this](uint32_t body) { return entries_[bodies_[body].entry].boundsMin.x; };
  sweepOrder_.resize(bodies_.size());
  std::iota(sweepOrder_.begin(), sweepOrder_.end(), 0u);
  std::sort(sweepOrder_.begin(), sweepOrder_.end(),
            [&left](uint32_t a, uint32_t b) { return left(a) < left(b); });
  overlaps_.clear();
  for (size_t k = 0; k < sweepOrder_.size(); ++k) {
    const uint32_t i = sweepOrder_[k];
    const float right = entries_[bodies_[i].entry].boundsMax.x - kContactSlop;
    for (size_t m = k + 1; m < sweepOrder_.size() && left(sweepOrder_[m]) < right; ++m) {
      const uint32_t j = sweepOrder_[m];
      if (MayTouch(bodies_[i], bodies_[j])) overlaps_.emplace_back(std::min(i, j), std::max(i, j));
    }
  }
  std::sort(overlaps_.begin(), overlaps_.end());
}

bool Physics::MayTouch(const Body& a, const Body& b) const {
  // A contact needs a body, and the colliders of one body move as one.
  if (!a.rigidbody && !b.rigidbody) return false;
  if (a.rigidbody == b.rigidbody) return false;
  const Entry& first = entries_[a.entry];
  const Entry& second = entries_[b.entry];
  for (int axis = 1; axis < 3; ++axis) {
    if (first.boundsMin[axis] >= second.boundsMax[axis] - kContactSlop ||
        second.boundsMin[axis] >= first.boundsMax[axis] - kContactSlop)
      return false;
  }
  return first.box.Overlaps(second.box, kContactSlop);
}

Collider* Physics::InPlay(uint64_t registration) const {
  auto found = std::lower_bound(
      entries_.begin(), entries_.end(), registration,
      [](const Entry& entry, uint64_t number) { return entry.registration < number; });
  if (found == entries_.end() || found->registration != registration) return nullptr;
  return found->collider->Participates() ? found->collider : nullptr;
}

// A contact asks after its two colliders before and after every callback: the body's entry is
// looked at first, and only when a callback has moved the entries is the registration searched.
Collider* Physics::InPlay(const Body& body) const {
  if (body.entry < entries_.size()) {
    const Entry& hinted = entries_[body.entry];
    if (hinted.registration == body.registration)
      return hinted.collider->Participates() ? hinted.collider : nullptr;
  }
  return InPlay(body.registration);
}

bool Physics::Notify(const Body& self, const Body& other, bool entering) {
  Collider* own = InPlay(self);
  Collider* partner = InPlay(other);
  if (!own || !partner) return false;
  // The components present when the contact is sent; any added by a callback wait for the
  // next step. Most contacts of a crowded lot reach no override at all.
  receivers_.clear();
  for (const auto& component : own->gameObject().Components())
    if (component->MayHandleContact(entering)) receivers_.emplace_back(component.get());
  for (const Ref<Component>& receiver : receivers_) {
    Component* component = receiver.get();
    if (!component || !component->IsActiveAndEnabled()) continue;
    if (entering)
      component->OnTriggerEnter(*partner);
    else
      component->OnTriggerStay(*partner);
    // The base version ran and changed nothing; any other callback may have disabled,
    // destroyed or even deleted either collider.
    if (!component->MayHandleContact(entering)) continue;
    own = InPlay(self);
    partner = InPlay(other);
    if (!own || !partner) return false;
  }
  return true;
}

template <class Visit>
void Physics::ForEachRayHit(const Ray& ray, float maxDistance, Visit&& visit) {
  Sync();
  boxes_.RayEntries(ray, rayEntries_);
  for (size_t i = 0; i < entries_.size(); ++i) {
    const float entry = rayEntries_[i];
    if (inPlay_[i] && entry != OrientedBox::kNoEntry && entry <= maxDistance)
      visit(*entries_[i].collider, entry);
  }
}

// Queries take any direction; distances are measured along its unit length. Without a
// direction (or with one that is not a number) there is nothing to cross.
static bool UnitRay(const Ray& ray, Ray& unit) {
  const float length = glm::length(ray.direction);
  if (!(length > 0.0f)) return false;
  unit = {ray.origin, ray.direction / length};
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
  std::vector<RaycastHit> hits;
  RaycastAll(ray, maxDistance, hits);
  return hits;
}

void Physics::RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits) {
  hits.clear();
  Ray unit;
  if (!UnitRay(ray, unit)) return;
  ForEachRayHit(unit, maxDistance, [&hits, &unit](Collider& collider, float distance) {
    hits.push_back({unit.At(distance), distance, Ref<Collider>(&collider)});
  });
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  Ray unit;
  if (!UnitRay(ray, unit)) return false;
  Collider* nearest = nullptr;
  float nearestDistance = maxDistance;
  ForEachRayHit(unit, maxDistance, [&](Collider& collider, float distance) {
    if (nearest && distance >= nearestDistance) return;
    nearest = &collider;
    nearestDistance = distance;
  });
  if (!nearest) return false;
  hit = {unit.At(nearestDistance), nearestDistance, Ref<Collider>(nearest)};
  return true;
}

}  // namespace engine
