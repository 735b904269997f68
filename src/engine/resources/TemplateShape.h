#pragma once

#include <string>
#include <vector>

#include "engine/scene/FieldSet.h"

namespace engine {

// Checks that JSON has the form of template nodes (the format is described in Template.h)
// before anything is built from it, so a malformed file yields nothing rather than half a
// tree. Component field values are not checked here: each component judges its own.
class TemplateShape {
 public:
  // Trees deeper than this are refused; nothing the game builds comes near it, and it keeps
  // the recursive builder far from the end of the stack.
  static constexpr int kMaxDepth = 64;

  // "" when the node and everything under it has the form; else where and what is wrong
  // ("children[1].components[0]: 'type' must be a string"). Members the format does not
  // know are not refused: they are listed in ignored with their place.
  static std::string CheckNode(const Json& node, std::vector<std::string>& ignored);
  // The same for a list of nodes.
  static std::string CheckNodes(const Json& nodes, std::vector<std::string>& ignored);
};

}  // namespace engine
