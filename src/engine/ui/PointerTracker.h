#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/InputState.h"

namespace engine {

// One thing the pointer did.
struct PointerStep {
  enum class Kind { Down, Move, Up };
  Kind kind;
  PointerEvent event;
};

// Turns the pointer state of each frame into the presses, moves and releases it stands for,
// in order. A tap that goes down and up within one frame is a press and a release; a release
// and a new press within one frame end the old gesture before the new one starts. A release
// without a press that was seen, or a pointer already held when tracking began, is ignored.
class PointerTracker {
 public:
  std::vector<PointerStep> Read(const InputState& input);

  bool IsHeld() const { return held_; }
  Vec2 Position() const { return last_; }
  // How far the pointer moved while held in the last frame read.
  Vec2 FrameDelta() const { return frameDelta_; }

 private:
  void Emit(PointerStep::Kind kind, Vec2 at, std::vector<PointerStep>& steps);

  bool held_ = false;
  Vec2 last_{0.0f};
  Vec2 press_{0.0f};
  Vec2 frameDelta_{0.0f};
};

}  // namespace engine
