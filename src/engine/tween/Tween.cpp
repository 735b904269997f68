#include "engine/tween/Tween.h"

#include <utility>

namespace engine {

TweenCore* Tween::Live() const {
  TweenCore* core = core_.get();
  return core && !core->IsDone() ? core : nullptr;
}

bool Tween::IsActive() const {
  return Live() != nullptr;
}

bool Tween::IsPlaying() const {
  return Live() != nullptr;
}

void Tween::Kill(bool complete) const {
  if (TweenCore* core = Live()) core->Kill(complete);
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenCore* core = Live()) core->settings().ease = ease;
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  if (TweenCore* core = Live()) {
    core->settings().loops = loops < 0 ? -1 : loops;
    core->settings().loopType = type;
  }
  return *this;
}

Tween Tween::SetRelative(bool relative) const {
  if (TweenCore* core = Live()) core->settings().relative = relative;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (TweenCore* core = Live()) core->settings().delay = seconds;
  return *this;
}

Tween Tween::SetTarget(GameObject& target) const {
  if (TweenCore* core = Live()) core->TieTo(target);
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
  if (TweenCore* core = Live()) core->callbacks().onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (TweenCore* core = Live()) core->callbacks().onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnStepComplete(std::function<void()> callback) const {
  if (TweenCore* core = Live()) core->callbacks().onStepComplete = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (TweenCore* core = Live()) core->callbacks().onComplete = std::move(callback);
  return *this;
}

}  // namespace engine
