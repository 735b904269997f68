#pragma once

#include "engine/base/Math.h"
#include "engine/scene/InputState.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

// Drives a bare scene (no runtime) one frame per pointer action, as the platform would.
class ScenePointer {
 public:
  explicit ScenePointer(Scene& scene) : scene_(scene) {}

  // One frame with the pointer doing what act does to it.
  template <class Act>
  void Frame(Act act) {
    scene_.input().BeginFrame();
    act(scene_.input());
    scene_.Frame(1.0f / 60.0f);
  }
  void Press(Vec2 at) {
    Frame([at](InputState& in) { in.Press(at); });
  }
  void Move(Vec2 to) {
    Frame([to](InputState& in) { in.MoveTo(to); });
  }
  void Release(Vec2 at) {
    Frame([at](InputState& in) { in.Release(at); });
  }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }

 private:
  Scene& scene_;
};

}  // namespace engine::testing
