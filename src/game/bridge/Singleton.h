#pragma once

#include <memory>
#include <mutex>

namespace Util {

// Like ControlsBase, and the constructor runs Init() once.
template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static T* Instance() {
    if (T* existing = _instance.get()) return existing;
    std::lock_guard lock(_objLock);
    if (!_instance) {
      _instance.reset(new T());
      _instance->RunInit();
    }
    return _instance.get();
  }
  static void Depose() { _instance.reset(); }
  static bool Exists() { return _instance != nullptr; }

 protected:
  Singleton() = default;
  virtual void Init() {}

 private:
  // Init is virtual, so it runs once the derived object is complete rather than inside the
  // base constructor, where the derived override would not be reached yet.
  void RunInit() {
    if (m_IsInit) return;
    m_IsInit = true;
    Init();
  }
  bool m_IsInit = false;
  inline static std::unique_ptr<T> _instance;
  inline static std::mutex _objLock;
};

}  // namespace Util
