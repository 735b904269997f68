#pragma once

#include <exception>
#include <utility>

#include "compat/Std.h"

namespace engine {

// Awaitables of a routine.
struct WaitForSeconds {
  float seconds;
};
struct NextFrame {};

// A timed sequence written as a C++20 coroutine:
//   Routine Blink() { co_await WaitForSeconds(0.5f); ...; co_await NextFrame(); ... }
// Start it with Component::StartRoutine; the scene resumes it when its wait is over.
class Routine {
 public:
  struct promise_type {
    float waitSeconds = 0.0f;
    bool waitFrame = false;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::suspend_always await_transform(WaitForSeconds wait) {
      waitSeconds = wait.seconds;
      waitFrame = false;
      return {};
    }
    std::suspend_always await_transform(NextFrame) {
      waitSeconds = 0.0f;
      waitFrame = true;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

}  // namespace engine
