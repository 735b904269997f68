#pragma once

#include <string>

#include "SpriteWriter.h"

// Which picture goes to which resource path, in groups that can be redrawn one at a time.
class SpriteCatalogue {
 public:
  // Draws every group, or only the one named by `group` when it is not empty.
  static void DrawAll(SpriteWriter& writer, const std::string& group);
  static bool HasGroup(const std::string& group);
  static std::string GroupNames();
};
