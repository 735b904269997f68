#pragma once

#include <string>

#include "engine/base/Texture.h"
#include "engine/scene/FieldSet.h"

namespace engine {

// The optional "<name>.sprite.json" beside a sprite's PNG: the part of the texture the sprite
// shows and how it is placed and sliced. Every member is optional:
//   {"rect": [x, y, width, height],   texture pixels, y from the bottom; default: all of it
//    "pivot": [x, y],                 fraction of the rect; default [0.5, 0.5]
//    "border": [left, bottom, right, top],  nine-slice margins in pixels; default none
//    "pixelsPerUnit": 100}
class SpriteSidecar {
 public:
  // Applies the settings to a sprite whose texture is set. False, with the reason, when a
  // member has the wrong form or does not fit the texture.
  static bool Apply(const Json& settings, Sprite& sprite, std::string& error);
};

}  // namespace engine
