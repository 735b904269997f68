#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// One shape of a model, drawn by a MeshRenderer. Shapes are centred on their position and
// span `size` in their own axes before the rotation (Euler degrees, applied z, x, then y):
//   box, roundedBox  a box
//   cylinder         upright along y, size.x and size.z its diameters
//   cone             upright along y, its base at the bottom
//   wedge            a ramp: full bottom and back (+z) face, the slope rising from the
//                    front edge to the back's top edge
//   sphere           an ellipsoid
struct Part {
  std::string mesh = "box";
  glm::vec3 position{0.0f};
  glm::vec3 size{1.0f};
  glm::vec3 rotation{0.0f};
  glm::vec4 color{1.0f};
  float cornerRadius = 0.0f;  // roundedBox only
};

// A model, or a group inside one: shapes and sub-groups placed by a local transform. A group
// that moves on its own (blades, a flag) is a child so the model's animation can turn it.
struct Model {
  std::string name;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  std::vector<Part> parts;
  std::vector<Model> children;
  // The model's looping animation clip in the engine's clip form; null when it has none.
  nlohmann::ordered_json clip;

  Part& Add(Part part);
  Model& AddGroup(std::string groupName, glm::vec3 at, glm::vec3 turn = glm::vec3(0.0f));
  // Everything of another model, placed where it stands in this one.
  void Append(const Model& other, glm::vec3 offset);

  Part& Box(glm::vec3 at, glm::vec3 size, glm::vec4 color);
  Part& Rounded(glm::vec3 at, glm::vec3 size, glm::vec4 color, float radius);
  Part& Cylinder(glm::vec3 at, glm::vec3 size, glm::vec4 color);
  Part& Cone(glm::vec3 at, glm::vec3 size, glm::vec4 color);
  Part& Wedge(glm::vec3 at, glm::vec3 size, glm::vec4 color);
  Part& Sphere(glm::vec3 at, glm::vec3 size, glm::vec4 color);
};
