#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

enum class WrapMode {
  Once,          // plays to the end and stops there
  Loop,          // starts again at the end
  PingPong,      // plays forth and back
  ClampForever,  // holds the end and counts as playing until stopped
};

// A named, keyframed animation of an object and its descendants.
class AnimationClip {
 public:
  std::string name;
  float length = 0.0f;  // seconds
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationCurve> curves;

  // Reads {"name", "length" (default: the last key's time), "wrap" ("Once", "Loop",
  // "PingPong", "ClampForever"; default "Once"), "curves": [{"path", "property",
  // "interpolation" ("constant", "linear", "smooth"; default constant for stepped properties,
  // else smooth), "keys": [[time, [x, y, z]] or [time, number], ...]}]}. On failure returns
  // nothing and says what was wrong in error.
  static std::optional<AnimationClip> FromJson(const nlohmann::json& json, std::string& error);

  // Where in the clip a player's running time falls, by the wrap mode: in [0, length].
  float WrappedTime(float time) const;
  // The last key time over all curves.
  float LastKeyTime() const;
};

}  // namespace engine
