/*
 * Builds template objects as ordered JSON: chained setters write into json_, and ToJson copies the
 * keys out in one fixed order. Positions, rotations and scales are rounded as they are stored. A
 * child goes in as finished JSON, so it must be complete before it is added: later changes to it
 * don't reach the parent.
 */
#include "Node.h"

#include <cmath>

Json Number(double value) {
  const double rounded = std::round(value * 10000.0) / 10000.0;
  // A whole result becomes an integer, so 2.0 is written 2, and -0.00001, which rounds to negative
  // zero, is written 0.
  if (rounded == std::floor(rounded) && std::abs(rounded) < 1e9)
    return static_cast<long long>(rounded);
  return rounded;
}

Json Vector(const Vec3& v) {
  return Json::array({Number(v.x), Number(v.y), Number(v.z)});
}

Json Rgba(const Color& c) {
  return Json::array({Number(c.r), Number(c.g), Number(c.b), Number(c.a)});
}

Node::Node(std::string name) {
  json_["name"] = std::move(name);
}

Node& Node::Tag(const std::string& tag) {
  json_["tag"] = tag;
  return *this;
}

Node& Node::Active(bool active) {
  json_["active"] = active;
  return *this;
}

Node& Node::Position(const Vec3& position) {
  json_["position"] = Vector(position);
  return *this;
}

Node& Node::Rotation(const Vec3& degrees) {
  json_["rotation"] = Vector(degrees);
  return *this;
}

Node& Node::Scale(const Vec3& scale) {
  json_["scale"] = Vector(scale);
  return *this;
}

Node& Node::Component(Json component) {
  json_["components"].push_back(std::move(component));
  return *this;
}

Json& Node::ChildList() {
  Json& children = json_["children"];
  if (children.is_null()) children = Json::array();
  return children;
}

Node& Node::Child(const Node& child) {
  ChildList().push_back(child.ToJson());
  return *this;
}

Node& Node::Children(const std::vector<Node>& children) {
  for (const Node& child : children) Child(child);
  return *this;
}

Json Node::ToJson() const {
  static const char* const kOrder[] = {"name",     "tag",   "active",     "position",
                                       "rotation", "scale", "components", "children"};
  // Keys are written in the order they are inserted here. A key that kOrder lacks is dropped, so a
  // new setter needs its key added there.
  Json ordered = Json::object();
  for (const char* key : kOrder)
    if (json_.contains(key)) ordered[key] = json_[key];
  return ordered;
}
