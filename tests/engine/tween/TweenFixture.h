#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace engine {

inline constexpr float kFrame = 1.0f / 60.0f;

// A scene with one object, and a clock that is run frame by frame.
class TweenTest : public ::testing::Test {
 protected:
  void Run(int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) scene.Frame(dt);
  }
  Tweens& tweens() { return scene.System<Tweens>(); }
  Vec3 Position() const { return object.transform().LocalPosition(); }

  Scene scene;
  GameObject& object = scene.CreateObject("Target");
  Transform& transform = object.transform();
};

MATCHER_P(NearVec, expected, "") {
  return glm::distance(arg, expected) < 1e-4f;
}

}  // namespace engine
