#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "Model.h"

// A triangle of a model in its root's frame, with the colour of its shape.
struct Triangle {
  std::array<glm::vec3, 3> corner;
  glm::vec4 color;
};

// The triangles of every shape of a model and its groups, placed by their transforms. The
// shapes follow the engine's mesh conventions (see Part); rounded boxes are drawn as boxes,
// which at picture size reads the same.
std::vector<Triangle> Triangulate(const Model& model);

// The transform of a shape or group: translate, then rotate (z, x, then y), then scale.
glm::mat4 PlacementMatrix(glm::vec3 position, glm::vec3 rotationDegrees,
                          glm::vec3 scale = glm::vec3(1.0f));
