#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/SceneSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTrack.h"

namespace engine {

class Component;
class GameObject;

// The scene's tweens (scene.System<Tweens>()), advanced once a frame after the routines by
// the frame's delta time, in the order they were created: when two tweens drive the same
// value, the later one has the last word.
//
// Callbacks may start and kill tweens, the running one included. A tween started from a
// callback first advances in the next frame.
class Tweens : public SceneSystem {
 public:
  explicit Tweens(Scene& scene) : SceneSystem(scene) {}
  ~Tweens() override;

  void TweenPhase(float deltaTime) override;

  // Starts a tween that drives a track over duration seconds. With an owner the tween is
  // tied to it (and to component, when given) and dies with it.
  Tween Add(std::unique_ptr<TweenTrack> track, float duration, GameObject* owner = nullptr,
            Component* component = nullptr);

  // A plain value from `from` to `to`, handed to setter every frame.
  Tween DoValue(float from, float to, float duration, std::function<void(float)> setter);
  // Any interpolating value (float, Vec2, Vec3, Color) through a getter and a setter.
  template <class T>
  Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Add(std::make_unique<ValueTrack<T>>(std::move(getter), std::move(setter), end),
               duration);
  }

  // Kills every tween tied to the object (not those of its children); with complete they
  // first jump to their end and run OnComplete. Returns how many were killed.
  static int KillTarget(GameObject& target, bool complete = false);

  // Tweens not yet finished or killed.
  size_t ActiveCount() const;

 private:
  int Kill(const GameObject& target, bool complete);
  void Sweep();

  std::vector<std::unique_ptr<TweenCore>> tweens_;
};

}  // namespace engine
