/*
 * Walks a JSON node tree recursively and reports the first structural error as text, an empty
 * string meaning success. CheckNodeAt validates the members both node kinds share, then either
 * hands a nesting node to CheckNested or goes on to components and children, which lead back to
 * CheckNodeAt one level deeper. A growing place string travels down the recursion to locate
 * errors. Unknown members never stop the walk; they collect in the shared ignored list.
 */
#include "engine/resources/TemplateShape.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {
namespace {

constexpr std::array<std::string_view, 8> kPlainMembers{
    "name", "tag", "active", "position", "rotation", "scale", "components", "children"};
// The root may also list the folders whose pictures the screen's code loads ("waitsFor"),
// so that the screen waits for them as for the pictures its objects name.
constexpr std::array<std::string_view, 9> kRootMembers{
    "name", "tag", "active", "position", "rotation", "scale", "components", "children", "waitsFor"};
// Components and children are absent here, so on a node with "template" they are noted as ignored
// and their contents are not checked.
constexpr std::array<std::string_view, 8> kNestedMembers{"template", "name",     "tag",   "active",
                                                         "position", "rotation", "scale", "fields"};

// The root's place is the empty string, which would leave a message without a location.
std::string Place(const std::string& where) {
  return where.empty() ? "root" : where;
}
// Omits the dot when there is no prefix: "" and "children" give "children", while "children[1]"
// and "components" give "children[1].components".
std::string At(const std::string& where, std::string_view member) {
  return where.empty() ? std::string(member) : where + "." + std::string(member);
}
std::string Item(const std::string& where, std::string_view member, size_t index) {
  return At(where, member) + "[" + std::to_string(index) + "]";
}

template <size_t N>
bool Knows(const std::array<std::string_view, N>& members, std::string_view key) {
  for (std::string_view m : members)
    if (m == key) return true;
  return false;
}

// Declared ahead because CheckChildren and CheckNodeAt call each other.
std::string CheckNodeAt(const Json& node, const std::string& where, int depth,
                        std::vector<std::string>& ignored);

std::string CheckCommon(const Json& node, const std::string& where) {
  if (auto it = node.find("name"); it != node.end()) {
    if (!it->is_string()) return Place(where) + ": 'name' must be a string";
    // get_ref demands a stored string, so the type check above has to come first.
    if (it->get_ref<const std::string&>().find('/') != std::string::npos)
      return Place(where) + ": 'name' must not contain '/' (names make reference paths)";
  }
  if (auto it = node.find("tag"); it != node.end() && !it->is_string())
    return Place(where) + ": 'tag' must be a string";
  if (auto it = node.find("active"); it != node.end() && !it->is_boolean())
    return Place(where) + ": 'active' must be true or false";
  // ReadVector needs somewhere to write; only its verdict matters here, and the numbers are
  // dropped.
  float unused[3];
  for (const char* member : {"position", "rotation", "scale"}) {
    if (auto it = node.find(member); it != node.end() && !ReadVector(*it, unused, 3))
      return Place(where) + ": '" + member + "' must be an array of 3 numbers";
  }
  return {};
}

// Checks only that each entry is an object with a string type. Whether that type exists is not
// examined.
std::string CheckComponents(const Json& list, const std::string& where) {
  if (!list.is_array()) return Place(where) + ": 'components' must be an array";
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    const std::string place = Item(where, "components", i);
    if (!entry.is_object()) return place + ": a component must be an object";
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string())
      return place + ": 'type' must be a string naming the component";
  }
  return {};
}

std::string CheckChildren(const Json& list, const std::string& where, int depth,
                          std::vector<std::string>& ignored) {
  if (!list.is_array()) return Place(where) + ": 'children' must be an array";
  for (size_t i = 0; i < list.size(); ++i) {
    // Each level adds one to the depth and extends the place, so a grandchild reads
    // "children[0].children[2]".
    std::string error = CheckNodeAt(list[i], Item(where, "children", i), depth + 1, ignored);
    if (!error.empty()) return error;
  }
  return {};
}

std::string CheckOverrides(const Json& fields, const std::string& where) {
  if (!fields.is_object()) return Place(where) + ": 'fields' must be an object of component types";
  for (const auto& [type, values] : fields.items()) {
    if (!values.is_object())
      return At(where, "fields." + type) + ": must be an object of field values";
  }
  return {};
}

// Records names without failing, so a node with an extra member "foo" at the root adds "root:
// 'foo'" and checking continues.
template <size_t N>
void NoteUnknown(const Json& node, const std::array<std::string_view, N>& known,
                 const std::string& where, std::vector<std::string>& ignored) {
  for (const auto& [key, value] : node.items())
    if (!Knows(known, key)) ignored.push_back(Place(where) + ": '" + key + "'");
}

std::string CheckWaitsFor(const Json& node) {
  const auto it = node.find("waitsFor");
  if (it == node.end()) return {};
  const auto folder = [](const Json& item) {
    // The emptiness test guards back(), which is undefined on an empty string.
    return item.is_string() && !item.get_ref<const std::string&>().empty() &&
           item.get_ref<const std::string&>().back() == '/';
  };
  if (!it->is_array() || !std::all_of(it->begin(), it->end(), folder))
    return "root: 'waitsFor' must be a list of folders, each ending in '/'";
  return {};
}

std::string CheckNested(const Json& node, const std::string& where,
                        std::vector<std::string>& ignored) {
  // The caller has already found "template", so the iterator can be dereferenced without comparing
  // it to end().
  if (!node.find("template")->is_string()) return Place(where) + ": 'template' must be a string";
  NoteUnknown(node, kNestedMembers, where, ignored);
  if (auto it = node.find("fields"); it != node.end()) return CheckOverrides(*it, where);
  return {};
}

std::string CheckNodeAt(const Json& node, const std::string& where, int depth,
                        std::vector<std::string>& ignored) {
  if (!node.is_object()) return Place(where) + ": a node must be an object";
  // Tested before descending, which bounds the recursion of this checker as well. The root is
  // depth 0, so a node at depth 64 passes and one at 65 is refused.
  if (depth > TemplateShape::kMaxDepth)
    return Place(where) + ": nested deeper than " + std::to_string(TemplateShape::kMaxDepth);
  if (std::string error = CheckCommon(node, where); !error.empty()) return error;
  if (node.contains("template")) return CheckNested(node, where, ignored);
  // Depth 0 covers a single root and also each entry of a top-level list, so "waitsFor" is
  // accepted on all of those. Deeper down it is merely noted as unknown.
  if (depth == 0) {
    NoteUnknown(node, kRootMembers, where, ignored);
    if (std::string error = CheckWaitsFor(node); !error.empty()) return error;
  } else {
    NoteUnknown(node, kPlainMembers, where, ignored);
  }
  if (auto it = node.find("components"); it != node.end()) {
    if (std::string error = CheckComponents(*it, where); !error.empty()) return error;
  }
  if (auto it = node.find("children"); it != node.end())
    return CheckChildren(*it, where, depth, ignored);
  return {};
}

}  // namespace

std::string TemplateShape::CheckNode(const Json& node, std::vector<std::string>& ignored) {
  return CheckNodeAt(node, "", 0, ignored);
}

// Every entry starts again at depth 0 with its index as the place, giving messages such as
// "[2].children[0]: ...". An empty list passes, and the first bad entry ends the check.
std::string TemplateShape::CheckNodes(const Json& nodes, std::vector<std::string>& ignored) {
  if (!nodes.is_array()) return "the objects must be an array of nodes";
  for (size_t i = 0; i < nodes.size(); ++i) {
    std::string error = CheckNodeAt(nodes[i], "[" + std::to_string(i) + "]", 0, ignored);
    if (!error.empty()) return error;
  }
  return {};
}

}  // namespace engine
