#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class GameObject;

// A checked handle to a tween. Settings chain (`DoMove(...).SetEase(Ease::Linear)`) and
// return the handle. Once the tween has finished or been killed, or its object has been
// destroyed, the handle is inert: queries answer false and settings do nothing.
//
// Start values are read when the tween starts, at its first frame after the delay, so
// settings made right after creation (relative, delay) apply from the start.
class Tween {
 public:
  Tween() = default;
  explicit Tween(TweenCore& core) : core_(&core) {}

  // Not finished, not killed, its object not destroyed.
  bool IsActive() const;
  // Running (its delay counts as running). Tweens here cannot be paused, so this is true
  // exactly while the tween is active.
  bool IsPlaying() const;
  // Without complete the tween stops where it is; with complete it jumps to its final value
  // (the end of the current loop for an endless one) and runs OnComplete.
  void Kill(bool complete = false) const;

  Tween SetEase(Ease ease) const;
  // loops: the number of runs (2 with Yoyo goes there and back); -1 runs forever.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // The end value becomes an offset from the start value.
  Tween SetRelative(bool relative = true) const;
  Tween SetDelay(float seconds) const;
  // Ties a plain value tween to an object: it dies with it and with Tweens::KillTarget.
  Tween SetTarget(GameObject& target) const;

  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnStepComplete(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

 private:
  TweenCore* Live() const;

  Ref<TweenCore> core_;
};

}  // namespace engine
