#pragma once

#include <memory>
#include <mutex>

// Lazily created single instance of T. Creation is guarded by a lock; everything else runs
// on the main thread.
template <class T>
class ControlsBase {
 public:
  static T* Instance() {
    if (T* existing = _instance.get()) return existing;
    std::lock_guard lock(_objLock);
    if (!_instance) _instance.reset(new T());
    return _instance.get();
  }
  // Forgets the instance; the next use creates a fresh one (tests rely on this).
  static void Depose() { _instance.reset(); }
  static bool Exists() { return _instance != nullptr; }

 protected:
  ControlsBase() = default;

 private:
  inline static std::unique_ptr<T> _instance;
  inline static std::mutex _objLock;
};
