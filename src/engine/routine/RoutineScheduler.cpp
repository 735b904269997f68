/*
 * Keeps suspended coroutines in one list and resumes them by time and frame. A running routine may
 * start or stop others, so stopping only marks an entry, and Sweep destroys marked ones once
 * depth_ shows that no Start or Run is in progress. Until then indices stay valid, though
 * references may not.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

void RoutineScheduler::Start(Component& owner, Routine routine, std::string name, float now,
                             long frame) {
  Routine::Handle handle = routine.Release();
  if (!handle) return;
  entries_.push_back({Ref<Component>(&owner), &owner, std::move(name), handle, now, frame});
  ++depth_;
  Resume(entries_.size() - 1, now, frame);
  --depth_;
  if (depth_ == 0) Sweep();
}

bool RoutineScheduler::Resume(size_t i, float now, long frame) {
  Routine::Handle handle = entries_[i].handle;
  // Keeps a nested Run from resuming a coroutine that is already executing.
  entries_[i].running = true;
  handle.resume();
  // The routine may have started others, so the vector may have moved.
  Entry& e = entries_[i];
  e.running = false;
  if (handle.done()) {
    e.stopped = true;
    return false;
  }
  // A wait of 0.5 seconds at time 10 wakes at 10.5; NextFrame in frame 7 wakes in frame 8.
  const auto& promise = handle.promise();
  if (promise.waitFrame) {
    e.wakeTime = now;
    e.wakeFrame = frame + 1;
  } else {
    e.wakeTime = now + promise.waitSeconds;
    e.wakeFrame = frame;
  }
  return true;
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
  for (auto& e : entries_)
    if (e.ownerKey == &owner && e.name == name) e.stopped = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e.ownerKey == &owner) e.stopped = true;
}

void RoutineScheduler::Run(float now, long frame) {
  ++depth_;
  // Routines started during this pass have already run to their first wait, so they are left for a
  // later Run.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.stopped || e.running) continue;
    Component* owner = e.owner.get();
    // Deactivation ends the routine for good; activating the object again does not bring it back.
    if (!owner || owner->IsDestroyed() || !owner->gameObject().activeInHierarchy()) {
      e.stopped = true;
      continue;
    }
    if (frame < e.wakeFrame || now < e.wakeTime) continue;
    Resume(i, now, frame);
  }
  --depth_;
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::Sweep() {
  auto dead = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
    if (!e.stopped || e.running) return false;
    // A finished coroutine stays suspended at its end, so its frame has to be destroyed here too.
    if (e.handle) e.handle.destroy();
    e.handle = {};
    return true;
  });
  entries_.erase(dead, entries_.end());
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.stopped && e.ownerKey == &owner && e.name == name;
  });
}

}  // namespace engine
