#pragma once

namespace engine {

class Scene;

// A service that takes part in the scene's frame: physics, pointer routing, tweens, audio.
// The scene calls each hook at its place in the frame order; systems run in the order they
// were added.
class SceneSystem {
 public:
  explicit SceneSystem(Scene& scene) : scene_(scene) {}
  virtual ~SceneSystem() = default;
  SceneSystem(const SceneSystem&) = delete;
  SceneSystem& operator=(const SceneSystem&) = delete;

  Scene& scene() const { return scene_; }

  // After every component's FixedUpdate of one fixed step.
  virtual void FixedStep(float /*fixedDeltaTime*/) {}
  // After the fixed steps: route pointer events.
  virtual void PointerPhase() {}
  // After routines: advance tweens.
  virtual void TweenPhase(float /*deltaTime*/) {}
  // After LateUpdate and deferred destruction.
  virtual void EndOfFrame() {}

 private:
  Scene& scene_;
};

}  // namespace engine
