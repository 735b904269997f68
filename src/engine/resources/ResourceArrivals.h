#pragma once

#include <string_view>

namespace engine {

// Files of the resource folder that are still on their way, as a browser brings the game's
// later pictures and sounds in behind its first frame. Paths are relative to the resource
// root and carry their extension ("UI/Sprites/Coin.png").
class ResourceArrivals {
 public:
  virtual ~ResourceArrivals() = default;
  // Whether a file still to come has a path that starts with prefix.
  virtual bool Coming(std::string_view prefix) const = 0;
  // Something waits for the files that start with prefix: bring them sooner if possible.
  virtual void Hurry(std::string_view /*prefix*/) {}
};

}  // namespace engine
