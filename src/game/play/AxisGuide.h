#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
}

// The marks on the ground that show, while a car is pressed, the two ways it can go: a faint
// lane and an arrow beyond each end along its axis. They fade in on the press and out again
// on the release; unseen, they draw nothing.
class AxisGuide : public engine::Component {
 public:
  ENGINE_COMPONENT(AxisGuide)
  void DeclareFields(engine::FieldSet& fields) override;

  void Awake() override;
  void Update() override;

  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  // How far faded in, 0 (unseen) to 1.
  float level() const { return level_; }

  float fadeSeconds = 0.15f;

 private:
  void Apply();

  struct Mark {
    engine::Ref<engine::MeshRenderer> renderer;
    float alpha;
  };
  std::vector<Mark> marks_;
  bool shown_ = false;
  float level_ = 0.0f;
};
