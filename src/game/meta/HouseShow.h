#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animation;
}

// Pops a model in: each time it is shown it grows from nothing to full size in half a
// second and then plays its animation, if it has one; hidden, it shrinks back to nothing.
class HouseShow : public engine::Component {
 public:
  ENGINE_COMPONENT(HouseShow)

  static constexpr float kGrowSeconds = 0.5f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Animation* OwnAnimation() const;
  void Collapse();
};
