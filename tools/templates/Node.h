#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;
using Vec3 = glm::vec3;
using Color = glm::vec4;

// Numbers rounded to four decimals, so the files read as written ("0.3", never
// "0.30000000000000004") and compare equal from run to run.
Json Number(double value);
Json Vector(const Vec3& v);
Json Rgba(const Color& c);

// One object of a template, built by chained calls in the order the files list them.
class Node {
 public:
  explicit Node(std::string name);

  Node& Tag(const std::string& tag);
  Node& Active(bool active);
  Node& Position(const Vec3& position);
  Node& Rotation(const Vec3& degrees);
  Node& Scale(const Vec3& scale);
  Node& Component(Json component);
  Node& Child(const Node& child);
  Node& Children(const std::vector<Node>& children);

  // Members in the order the template format lists them, whatever order they were set in.
  Json ToJson() const;

 private:
  Json& ChildList();

  Json json_;
};
