/*
 * Turns a Model tree into ordered JSON. Children recurses through the groups, listing a model's
 * own parts before its sub-groups, and both public builders wrap its result in a root object. The
 * root's position and rotation are not written.
 */
#include "TemplateJson.h"

#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

Json PartNode(const Part& part) {
  Json renderer = {{"type", "MeshRenderer"},
                   {"mesh", part.mesh},
                   {"size", VectorJson(part.size)},
                   {"color", Json::array({Tidy(part.color.r), Tidy(part.color.g),
                                          Tidy(part.color.b), Tidy(part.color.a)})}};
  if (part.mesh == "roundedBox") renderer["cornerRadius"] = Tidy(part.cornerRadius);
  Json node = {{"name", part.mesh}, {"position", VectorJson(part.position)}};
  // A zero rotation is left out, here and for groups.
  if (part.rotation != glm::vec3(0.0f)) node["rotation"] = VectorJson(part.rotation);
  node["components"] = Json::array({renderer});
  return node;
}

Json Children(const Model& model) {
  Json children = Json::array();
  for (const Part& part : model.parts) children.push_back(PartNode(part));
  for (const Model& group : model.children) {
    Json node = {{"name", group.name}, {"position", VectorJson(group.position)}};
    if (group.rotation != glm::vec3(0.0f)) node["rotation"] = VectorJson(group.rotation);
    node["children"] = Children(group);
    children.push_back(node);
  }
  return children;
}

}  // namespace

// Works in double, since a division in float would bring the long decimal tail back. Anything
// nearer to zero than 0.0005 becomes 0.
double Tidy(float value) {
  return std::round(static_cast<double>(value) * 1000.0) / 1000.0;
}

Json VectorJson(glm::vec3 v) {
  return Json::array({Tidy(v.x), Tidy(v.y), Tidy(v.z)});
}

Json ModelTemplate(const Model& model) {
  // The inner braces make an object with one pair, not an array of two strings.
  Json components = Json::array({{{"type", "HouseShow"}}});
  if (!model.clip.is_null())
    components.push_back({{"type", "Animation"},
                          {"clips", Json::array({model.clip})},
                          {"playAutomatically", false}});
  return {{"name", model.name}, {"components", components}, {"children", Children(model)}};
}

Json SceneryTemplate(const Model& model) {
  return {{"name", model.name}, {"children", Children(model)}};
}
