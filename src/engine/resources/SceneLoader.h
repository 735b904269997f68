#pragma once

#include <string_view>

namespace engine {

class Resources;
class Scene;

// Loads the scene as data: a JSON file of template nodes (see Template.h), either
//   {"objects": [node, ...]}   or   [node, ...]
// Every node becomes a child of the scene root; a reference names its object by path from
// the scene root ("Canvas/HomePage"). Every object of the file is in the scene, with every
// field set, before the first component wakes, so a component may look up any other object
// when it wakes.
class SceneLoader {
 public:
  // Loads "<root>/<path>.json". False, with the reason logged, when the file is missing or
  // malformed; problems of single components are logged and skipped (true is returned).
  // Objects already in the scene are disabled and enabled again around the load (their
  // routines stop), so load into a fresh scene.
  static bool Load(Scene& scene, Resources& resources, std::string_view path = "Main");
};

}  // namespace engine
