#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

class Component;
class GameObject;

enum class LoopType {
  Restart,      // every loop starts again from the start value
  Yoyo,         // every other loop runs backwards, ending where the one before began
  Incremental,  // every loop carries on from where the one before ended
};

// How a tween runs; set through the handle, read as the tween advances.
struct TweenSettings {
  Ease ease = Ease::OutQuad;
  int loops = 1;  // number of runs; -1 runs forever
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  float delay = 0.0f;
};

struct TweenCallbacks {
  std::function<void()> onStart;         // once, when the delay is over and start values are read
  std::function<void()> onUpdate;        // every frame the value is written
  std::function<void()> onStepComplete;  // after every loop, the last one included
  std::function<void()> onComplete;      // after the last loop, or on Kill(true)
};

// One running tween: its timeline (delay, loops of one duration each), its easing and its
// callbacks, driving a track. Owned by the scene's Tweens; handles see it through Ref.
//
// Time is kept as the total time since the start, in double precision, and the loop and the
// point within it are derived from that: a frame's leftover beyond a loop's end is never
// lost, so long runs of short loops keep step with the clock.
class TweenCore : public Trackable {
 public:
  TweenCore(std::unique_ptr<TweenTrack> track, float duration);

  // Ties the tween to an object (and optionally one of its components): it dies silently,
  // without callbacks, once either is destroyed.
  void TieTo(GameObject& owner, Component* component = nullptr);
  bool IsTiedTo(const GameObject& object) const;

  TweenSettings& settings() { return settings_; }
  TweenCallbacks& callbacks() { return callbacks_; }
  bool IsDone() const { return done_; }

  void Advance(float deltaTime);
  // Stops the tween. With complete, it first writes its final value and runs OnComplete.
  void Kill(bool complete);

 private:
  bool IsInfinite() const { return settings_.loops < 0; }
  int FiniteLoops() const { return settings_.loops < 1 ? 1 : settings_.loops; }
  bool TargetAlive() const;
  void Begin();
  // The number of loops whose end the timeline has reached.
  long LoopsReached() const;
  void ApplyAt(long loopsReached);
  void ApplyLoop(long loop, double t);
  void FireStepCallbacks(long loopsReached);
  void Finish();

  std::unique_ptr<TweenTrack> track_;
  double duration_;
  TweenSettings settings_;
  TweenCallbacks callbacks_;
  Ref<GameObject> owner_;
  Ref<Component> component_;
  bool tied_ = false;
  bool tiedToComponent_ = false;
  bool started_ = false;
  bool done_ = false;
  double waited_ = 0.0;   // time spent in the delay
  double elapsed_ = 0.0;  // time since the start, after the delay
  long stepsCompleted_ = 0;
};

}  // namespace engine
