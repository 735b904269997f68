#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Transform;

// The local placement of a transform and of every parent above it, kept so a value derived
// from the whole chain (a collider's world box) can tell whether anything in it has moved.
class PoseSnapshot {
 public:
  // Whether the chain now has the depth and the exact local values last captured.
  bool Matches(const Transform& transform) const;
  void Capture(const Transform& transform);
  void Clear() { levels_.clear(); }

 private:
  struct Level {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  std::vector<Level> levels_;
};

}  // namespace engine
