/*
 * Builds up a model as a tree of parts and named child groups. The shape methods fill in a Part
 * through Shape and store it with Add, which returns the stored part so that the caller can still
 * turn or move it.
 */
#include "Model.h"

#include <utility>

Part& Model::Add(Part part) {
  parts.push_back(std::move(part));
  return parts.back();
}

// Returns the stored group, not the local one, so parts added through it land in the tree. Finish
// with it before adding another group, as the container may move its elements.
Model& Model::AddGroup(std::string groupName, glm::vec3 at, glm::vec3 turn) {
  Model group;
  group.name = std::move(groupName);
  group.position = at;
  group.rotation = turn;
  children.push_back(std::move(group));
  return children.back();
}

// Copies other in as a child group, with offset added to its own position. A clip on other is not
// copied.
void Model::Append(const Model& other, glm::vec3 offset) {
  Model& placed = AddGroup(other.name, offset + other.position, other.rotation);
  placed.parts = other.parts;
  placed.children = other.children;
}

namespace {

Part Shape(const char* mesh, glm::vec3 at, glm::vec3 size, glm::vec4 color) {
  Part part;
  part.mesh = mesh;
  part.position = at;
  part.size = size;
  part.color = color;
  return part;
}

}  // namespace

Part& Model::Box(glm::vec3 at, glm::vec3 size, glm::vec4 color) {
  return Add(Shape("box", at, size, color));
}

Part& Model::Rounded(glm::vec3 at, glm::vec3 size, glm::vec4 color, float radius) {
  Part& part = Add(Shape("roundedBox", at, size, color));
  part.cornerRadius = radius;
  return part;
}

Part& Model::Cylinder(glm::vec3 at, glm::vec3 size, glm::vec4 color) {
  return Add(Shape("cylinder", at, size, color));
}

Part& Model::Cone(glm::vec3 at, glm::vec3 size, glm::vec4 color) {
  return Add(Shape("cone", at, size, color));
}

Part& Model::Wedge(glm::vec3 at, glm::vec3 size, glm::vec4 color) {
  return Add(Shape("wedge", at, size, color));
}

Part& Model::Sphere(glm::vec3 at, glm::vec3 size, glm::vec4 color) {
  return Add(Shape("sphere", at, size, color));
}
