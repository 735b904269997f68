#pragma once

#include <memory>

namespace engine {

// Base of everything a checked handle can point at: it carries a life token that expires
// when the object is destroyed, so handles can tell a destroyed object from a live one.
class Trackable {
 public:
  Trackable() : life_(std::make_shared<char>(0)) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() = default;

  std::weak_ptr<char> LifeWatch() const { return life_; }

 protected:
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<char> life_;
};

// A checked handle: get() returns nullptr once the object it points at is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object) life_ = object->LifeWatch();
  }
  template <class U>
  Ref(const Ref<U>& other) : object_(other.get()) {
    if (object_) life_ = object_->LifeWatch();
  }

  T* get() const { return object_ && !life_.expired() ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() {
    object_ = nullptr;
    life_.reset();
  }

 private:
  T* object_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace engine
