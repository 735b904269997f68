#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/FieldSet.h"

namespace engine {

class GameObject;
class Scene;

// A template: a tree of objects kept as JSON, instantiated into a scene as often as needed.
//
// A node (every member optional):
//   {"name": "Car",                 default: the template's file name, "GameObject" below
//    "tag": "Car",                  default "Untagged"
//    "active": true,
//    "position": [x, y, z],         local to the parent
//    "rotation": [ex, ey, ez],      local Euler angles in degrees
//    "scale": [x, y, z],
//    "components": [{"type": "BoxCollider", "enabled": true, "center": [0, 0.5, 0], ...}],
//    "children": [node, ...]}
// A component entry names a registered component type; "enabled" is read for every type and
// every other member fills the field of that name the component declares (DeclareFields).
// A field that refers to another object gives its path of names relative to the template's
// root: "" is the root itself, "Body/Fx" a grandchild; null leaves it empty.
//
// A node may instead nest another template:
//   {"template": "Car/Body", "name": ..., "tag": ..., "active": ..., "position": ...,
//    "rotation": ..., "scale": ...,
//    "fields": {"ComponentType": {"field": value}}}
// The nested template is built whole (its own references resolve within itself); the other
// members override its root's values, and "fields" sets fields of components on its root
// (references in them resolve relative to the outer template's root).
//
// Problems of the file itself (bad JSON, a member of the wrong form, a name with '/') make
// the template fail to load. Problems of one component (an unknown type, an unknown field,
// a value of the wrong type, a reference to nothing) are logged as
//   "<template path>: <object path>: <Component>.<field>: <reason>"
// and that field or component is skipped; the rest of the tree is built.
class Template {
 public:
  // Checks the tree and keeps it. Null, with the reason in error, when it has the wrong form.
  static std::shared_ptr<Template> FromJson(std::string path, Json root, std::string& error);

  const std::string& path() const { return path_; }
  const Json& root() const { return *root_; }
  // The root's name when the file gives none: the last part of the template's path.
  std::string DefaultName() const;

  // Builds the tree detached, fills every field and resolves references, then puts it under
  // parent (the scene root when null), where its components wake. keepLocal keeps the
  // template's position and rotation relative to the parent; otherwise they are world
  // values. Returns the new root object, or null when the root nests a template that
  // cannot be built (logged).
  GameObject* Instantiate(Scene& scene, GameObject* parent = nullptr, bool keepLocal = true) const;

 private:
  Template(std::string path, Json root);

  std::string path_;
  // Held by pointer so that the many units that only instantiate templates need not see the
  // whole JSON type.
  std::shared_ptr<const Json> root_;
};

}  // namespace engine
