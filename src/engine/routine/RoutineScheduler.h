#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

// Runs the routines of a scene. A routine belongs to a component and ends when that
// component's object is deactivated or destroyed, when it is stopped, or when it returns.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait, then schedules it.
  void Start(Component& owner, Routine routine, std::string name, float now, long frame);
  void Stop(const Component& owner, std::string_view name);
  void StopAll(const Component& owner);
  // Resumes every routine whose wait is over.
  void Run(float now, long frame);
  size_t Count() const;
  bool IsRunning(const Component& owner, std::string_view name) const;

 private:
  struct Entry {
    Ref<Component> owner;
    const Component* ownerKey;
    std::string name;
    Routine::Handle handle;
    float wakeTime = 0.0f;
    long wakeFrame = 0;
    bool stopped = false;
    bool running = false;
  };
  // Resumes entry i; returns false when the routine has finished.
  bool Resume(size_t i, float now, long frame);
  void Sweep();

  std::vector<Entry> entries_;
  int depth_ = 0;  // nested Run/Start calls in progress; sweeping waits until 0
};

}  // namespace engine
