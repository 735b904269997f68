#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Frame times are floats: a loop that ends within this much of the clock counts as ended,
// so sixty frames of 1/60 s finish a one-second tween whichever way the sum rounds.
constexpr double kTimeSlack = 1e-5;

// Calls a copy, so a callback that replaces itself on its own tween does not destroy the
// function while it runs.
void Invoke(const std::function<void()>& callback) {
  if (!callback) return;
  auto call = callback;
  call();
}

bool DestructionRequested(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent())
    if (o->IsDestroyed()) return true;
  return false;
}

}  // namespace

TweenCore::TweenCore(std::unique_ptr<TweenTrack> track, float duration)
    : track_(std::move(track)), duration_(std::max(0.0f, duration)) {}

void TweenCore::TieTo(GameObject& owner, Component* component) {
  owner_ = Ref<GameObject>(&owner);
  component_ = Ref<Component>(component);
  tied_ = true;
  tiedToComponent_ = component != nullptr;
}

bool TweenCore::IsTiedTo(const GameObject& object) const {
  return tied_ && owner_.get() == &object;
}

bool TweenCore::TargetAlive() const {
  if (!tied_) return true;
  const GameObject* owner = owner_.get();
  if (!owner || DestructionRequested(*owner)) return false;
  if (!tiedToComponent_) return true;
  const Component* component = component_.get();
  return component && !component->IsDestroyed();
}

void TweenCore::Begin() {
  started_ = true;
  track_->Begin(settings_.relative);
  Invoke(callbacks_.onStart);
}

void TweenCore::Advance(float deltaTime) {
  if (done_) return;
  if (!TargetAlive()) {
    done_ = true;
    return;
  }
  double advance = deltaTime;
  if (!started_) {
    waited_ += deltaTime;
    if (waited_ + kTimeSlack < settings_.delay) return;
    advance = std::max(0.0, waited_ - settings_.delay);
    Begin();
    if (done_) return;
  }
  elapsed_ += advance;
  const long reached = LoopsReached();
  ApplyAt(reached);
  Invoke(callbacks_.onUpdate);
  FireStepCallbacks(reached);
  if (!done_ && !IsInfinite() && stepsCompleted_ >= FiniteLoops()) Finish();
}

long TweenCore::LoopsReached() const {
  long reached;
  if (duration_ <= 0.0) {
    // A loop of no length ends as soon as it runs; endless ones end once a frame.
    reached = IsInfinite() ? stepsCompleted_ + 1 : FiniteLoops();
  } else {
    reached = static_cast<long>(std::floor((elapsed_ + kTimeSlack) / duration_));
  }
  return IsInfinite() ? reached : std::min<long>(reached, FiniteLoops());
}

void TweenCore::ApplyAt(long loopsReached) {
  const bool ended = duration_ <= 0.0 || (!IsInfinite() && loopsReached >= FiniteLoops());
  if (ended) {
    ApplyLoop(std::max(0L, loopsReached - 1), 1.0);
    return;
  }
  ApplyLoop(loopsReached, (elapsed_ - static_cast<double>(loopsReached) * duration_) / duration_);
}

void TweenCore::ApplyLoop(long loop, double t) {
  const float within = static_cast<float>(std::clamp(t, 0.0, 1.0));
  const bool backwards = settings_.loopType == LoopType::Yoyo && loop % 2 == 1;
  const float progress = EaseValue(settings_.ease, backwards ? 1.0f - within : within);
  track_->Apply(progress, settings_.loopType == LoopType::Incremental ? loop : 0);
}

void TweenCore::FireStepCallbacks(long loopsReached) {
  while (!done_ && stepsCompleted_ < loopsReached) {
    ++stepsCompleted_;
    Invoke(callbacks_.onStepComplete);
  }
}

void TweenCore::Finish() {
  done_ = true;
  Invoke(callbacks_.onComplete);
}

void TweenCore::Kill(bool complete) {
  if (done_) return;
  if (!complete || !TargetAlive()) {
    done_ = true;
    return;
  }
  if (!started_) {
    Begin();
    if (done_) return;
  }
  // An endless tween completes at the end of the loop it is in.
  ApplyLoop(IsInfinite() ? stepsCompleted_ : FiniteLoops() - 1, 1.0);
  Finish();
}

}  // namespace engine
