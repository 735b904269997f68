#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Tweens::~Tweens() = default;

void Tweens::TweenPhase(float deltaTime) {
  // Tweens added by callbacks land past this count and wait for the next frame. The vector
  // may grow meanwhile, so each tween is looked up afresh.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) tweens_[i]->Advance(deltaTime);
  Sweep();
}

void Tweens::Sweep() {
  std::erase_if(tweens_, [](const std::unique_ptr<TweenCore>& t) { return t->IsDone(); });
}

Tween Tweens::Add(std::unique_ptr<TweenTrack> track, float duration, GameObject* owner,
                  Component* component) {
  auto core = std::make_unique<TweenCore>(std::move(track), duration);
  if (owner) core->TieTo(*owner, component);
  tweens_.push_back(std::move(core));
  return Tween(*tweens_.back());
}

Tween Tweens::DoValue(float from, float to, float duration, std::function<void(float)> setter) {
  return To<float>([from] { return from; }, std::move(setter), to, duration);
}

int Tweens::KillTarget(GameObject& target, bool complete) {
  Tweens* tweens = target.scene().FindSystem<Tweens>();
  return tweens ? tweens->Kill(target, complete) : 0;
}

int Tweens::Kill(const GameObject& target, bool complete) {
  int killed = 0;
  // Completing tweens run callbacks, which may add tweens (left alone here) and so move the
  // vector: each tween is looked up by index. Killed tweens are swept in the next frame, never
  // here, where a callback further up the stack may still be running on one of them.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore& t = *tweens_[i];
    if (t.IsDone() || !t.IsTiedTo(target)) continue;
    t.Kill(complete);
    ++killed;
  }
  return killed;
}

size_t Tweens::ActiveCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->IsDone(); }));
}

}  // namespace engine
