#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"

// One object the lot's builders create from a template: where it stands, and its turn about
// the vertical axis, scale and texture tiling where they replace the template's own.
struct LotPiece {
  std::string templatePath;
  engine::Vec3 position{0.0f};
  std::optional<float> yaw;  // degrees
  std::optional<engine::Vec3> scale;
  std::optional<engine::Vec2> tiling;
};
