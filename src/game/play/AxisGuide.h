#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
}

// The marks on the ground that show, while a car is pressed, the two ways it can go: beyond
// each free end a faint lane and an arrow along its axis; at an end that a car or a prop
// stands against, a stop bar instead, so the guide tells before the bump. They fade in on the
// press and out again on the release; unseen, they draw nothing.
//
// The marks are the guide's children: the sign of a mark's x position says which end it
// belongs to (+x the front), and a mark whose name starts with "Stop" shows a blocked end.
class AxisGuide : public engine::Component {
 public:
  ENGINE_COMPONENT(AxisGuide)
  void DeclareFields(engine::FieldSet& fields) override;

  void Awake() override;
  void Update() override;

  // Shows the guide with each end (front: the guide's +x) marked free or blocked.
  void Show(bool frontBlocked, bool backBlocked);
  void Hide() { shown_ = false; }
  // How far faded in, 0 (unseen) to 1.
  float level() const { return level_; }

  float fadeSeconds = 0.15f;

 private:
  void Apply();

  struct Mark {
    engine::Ref<engine::MeshRenderer> renderer;
    float alpha;
    bool front;
    bool stop;
  };
  // Whether the mark belongs to what its end shows now.
  bool Wanted(const Mark& mark) const;
  std::vector<Mark> marks_;
  bool shown_ = false;
  bool frontBlocked_ = false;
  bool backBlocked_ = false;
  float level_ = 0.0f;
};
