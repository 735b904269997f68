/*
 * Turns checked template nodes into detached objects in two passes. The first walks the nodes
 * depth first, creates objects and components and sets plain fields, while fields that refer to
 * other objects are queued in pending_. The second applies that queue once the objects exist,
 * looking paths up through root_ or topLevel_. A nested template gets a builder of its own, with
 * its own root and queue, but shares the nesting_ list. The JSON must stay alive until the second
 * pass is over, because the queue points into it.
 */
#include "engine/resources/TemplateBuilder.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Templates nested inside templates deeper than this are refused; real ones nest two or
// three levels.
constexpr size_t kMaxNesting = 16;

// A top-level object has an empty parent path, so its path is its bare name without a leading
// slash.
std::string JoinPath(const std::string& parentPath, std::string_view name) {
  return parentPath.empty() ? std::string(name) : parentPath + "/" + std::string(name);
}

std::string LastPart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Field setters may be written by game code; whatever one throws is a bad value, not a crash.
std::string ApplyGuarded(const FieldSet::Apply& apply, const Json& value, FieldContext& context) {
  try {
    // The setter's own error text is passed on, with an empty string meaning success, so callers
    // treat refused values and thrown exceptions alike.
    return apply(value, context);
  } catch (const std::exception& e) {
    return std::string("bad value (") + e.what() + ")";
  }
}

}  // namespace

// nesting is kept by reference and must outlive the builder; inner builders push to and pop from
// the same list.
TemplateBuilder::TemplateBuilder(Scene& scene, Resources& resources, std::string sourcePath,
                                 std::vector<std::string>& nesting)
    : scene_(scene), resources_(resources), sourcePath_(std::move(sourcePath)), nesting_(nesting) {}

std::unique_ptr<GameObject> TemplateBuilder::BuildTree(const Json& node,
                                                       std::string_view defaultName) {
  std::unique_ptr<GameObject> tree = BuildNode(node, "", defaultName);
  // Set before ResolveReferences, because ResolveObject uses root_ to tell a single tree from a
  // list of top-level objects.
  root_ = tree.get();
  ResolveReferences();
  return tree;
}

// root_ stays null here, so references go through topLevel_. Its raw pointers remain valid when
// the owning unique_ptrs are moved into the result, as the objects themselves do not move.
std::vector<std::unique_ptr<GameObject>> TemplateBuilder::BuildForest(const Json& nodes) {
  std::vector<std::unique_ptr<GameObject>> objects;
  for (const Json& node : nodes) {
    std::unique_ptr<GameObject> object = BuildNode(node, "", "GameObject");
    if (!object) continue;
    topLevel_.push_back(object.get());
    objects.push_back(std::move(object));
  }
  ResolveReferences();
  return objects;
}

// For a list, the first name picks the top-level object and the rest is searched below it:
// "Canvas/HomePage/Title" finds "Canvas", then looks up "HomePage/Title". When two top-level
// objects share a name, the earlier one is used.
GameObject* TemplateBuilder::ResolveObject(std::string_view path) {
  if (root_) return root_->Find(path);
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (GameObject* object : topLevel_)
    if (object->name() == first) return object->Find(rest);
  return nullptr;
}

std::shared_ptr<void> TemplateBuilder::LoadAsset(std::string_view path, std::type_index type) {
  return resources_.LoadAsset(path, type);
}

std::optional<std::string> TemplateBuilder::FindString(std::string_view key,
                                                       const std::vector<std::string>& args) {
  return resources_.FindString(key, args);
}

std::unique_ptr<GameObject> TemplateBuilder::BuildNode(const Json& node,
                                                       const std::string& parentPath,
                                                       std::string_view defaultName) {
  // A "template" member decides the kind of node, so "components" or "children" beside it are not
  // read.
  if (node.contains("template")) return BuildNestedNode(node, parentPath);
  return BuildPlainNode(node, parentPath, defaultName);
}

std::unique_ptr<GameObject> TemplateBuilder::BuildPlainNode(const Json& node,
                                                            const std::string& parentPath,
                                                            std::string_view defaultName) {
  // The default name matters for a root; children are passed "GameObject".
  std::unique_ptr<GameObject> object =
      scene_.CreateDetached(node.value("name", std::string(defaultName)));
  ApplyObjectSettings(node, *object);
  // Uses the object's actual name, so reports show the path under which it ends up in the tree.
  const std::string path = JoinPath(parentPath, object->name());
  if (auto it = node.find("components"); it != node.end())
    for (const Json& entry : *it) AddComponent(entry, *object, path);
  if (auto it = node.find("children"); it != node.end()) {
    for (const Json& childNode : *it) {
      std::unique_ptr<GameObject> child = BuildNode(childNode, path, "GameObject");
      // keepLocal is true because the child's position and rotation were read as values local to
      // this parent.
      if (child) scene_.Adopt(std::move(child), object.get(), true);
    }
  }
  return object;
}

std::unique_ptr<GameObject> TemplateBuilder::BuildNestedNode(const Json& node,
                                                             const std::string& parentPath) {
  // Relies on the shape check having made sure that "template" is a string.
  const std::string templatePath = node.find("template")->get<std::string>();
  // No object exists yet, so reports up to the build use the node's name or, failing that, the
  // last part of the template path.
  const std::string where = JoinPath(parentPath, node.value("name", LastPart(templatePath)));
  // If "Car" nests "Car/Body" and that nests "Car" again, nesting_ holds both paths and the second
  // "Car" is found. Siblings may use the same template, since each path is popped after its build.
  if (std::find(nesting_.begin(), nesting_.end(), templatePath) != nesting_.end()) {
    Report(where, "template '" + templatePath + "' includes itself; skipped");
    return nullptr;
  }
  // The outermost path counts too: with 16 entries in the list, the next template is refused.
  if (nesting_.size() >= kMaxNesting) {
    Report(where, "templates nested deeper than " + std::to_string(kMaxNesting) + "; skipped");
    return nullptr;
  }
  // Holding the shared pointer keeps the nested JSON alive while the inner builder's queue points
  // into it.
  const std::shared_ptr<Template> nested = resources_.LoadTemplate(templatePath);
  if (!nested) {
    Report(where, "cannot load template '" + templatePath + "'; skipped");
    return nullptr;
  }
  nesting_.push_back(templatePath);
  // The separate builder resolves the nested template's references against its own root before
  // this one applies overrides.
  TemplateBuilder inner(scene_, resources_, templatePath, nesting_);
  std::unique_ptr<GameObject> object = inner.BuildTree(nested->root(), nested->DefaultName());
  nesting_.pop_back();
  ApplyObjectSettings(node, *object);
  // References among these overrides join this builder's queue, so they resolve from the outer
  // root and replace what the nested template had set.
  if (auto it = node.find("fields"); it != node.end())
    OverrideFields(*it, *object, JoinPath(parentPath, object->name()));
  return object;
}

// Members that are absent change nothing, so the same code serves new objects and overrides: a
// nesting node with just a "position" keeps the nested root's tag and scale.
void TemplateBuilder::ApplyObjectSettings(const Json& node, GameObject& object) {
  Vec3 v;
  if (auto it = node.find("name"); it != node.end()) object.SetName(it->get<std::string>());
  if (auto it = node.find("tag"); it != node.end()) object.SetTag(it->get<std::string>());
  if (auto it = node.find("active"); it != node.end()) object.SetActive(it->get<bool>());
  if (auto it = node.find("position"); it != node.end() && ReadVector(*it, &v[0], 3))
    object.transform().SetLocalPosition(v);
  if (auto it = node.find("rotation"); it != node.end() && ReadVector(*it, &v[0], 3))
    object.transform().SetLocalEulerAngles(v);
  if (auto it = node.find("scale"); it != node.end() && ReadVector(*it, &v[0], 3))
    object.transform().SetLocalScale(v);
}

void TemplateBuilder::AddComponent(const Json& entry, GameObject& object,
                                   const std::string& objectPath) {
  const std::string type = entry.find("type")->get<std::string>();
  std::unique_ptr<Component> created = ComponentRegistry::Global().Create(type);
  if (!created) {
    Report(objectPath, "unknown component type '" + type + "'; skipped");
    return;
  }
  Component& component = *object.AddComponent(std::move(created));
  FillComponent(component, type, entry, objectPath);
}

void TemplateBuilder::OverrideFields(const Json& fields, GameObject& object,
                                     const std::string& objectPath) {
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const std::string& type = it.key();
    // The first component of the type is taken; a second one of the same type on the root keeps
    // its values.
    const auto& components = object.Components();
    const auto found = std::find_if(components.begin(), components.end(),
                                    [&](const auto& c) { return c->TypeName() == type; });
    if (found == components.end()) {
      Report(objectPath, type + ": no such component on the template's root; skipped");
      continue;
    }
    FillComponent(**found, type, it.value(), objectPath);
  }
}

// Serves both new components and overrides. A field that fails is reported and the loop goes on,
// so the remaining fields are still set.
void TemplateBuilder::FillComponent(Component& component, std::string_view type, const Json& values,
                                    const std::string& objectPath) {
  FieldSet fields;
  component.DeclareFields(fields);
  for (const auto& [key, value] : values.items()) {
    // Already used to choose the component, so it must not be reported as an unknown field.
    if (key == "type") continue;
    const std::string field = std::string(type) + "." + key;
    if (key == "enabled") {
      if (value.is_boolean())
        component.SetEnabled(value.get<bool>());
      else
        Report(objectPath, field + ": expected true or false");
      continue;
    }
    const FieldSet::Entry* entry = fields.Find(key);
    if (!entry) {
      Report(objectPath, field + ": unknown field");
    } else if (entry->isReference) {
      // Has to wait: an object's components are filled before its children are built, so a path
      // such as "Body/Fx" would find nothing yet. The setter is copied because fields ends with
      // this call, while &value points into the JSON tree.
      pending_.push_back({entry->apply, &value, objectPath, field});
    } else if (std::string error = ApplyGuarded(entry->apply, value, *this); !error.empty()) {
      Report(objectPath, field + ": " + error);
    }
  }
}

void TemplateBuilder::ResolveReferences() {
  for (const PendingReference& reference : pending_) {
    // Passing this builder as the context lets the setter call back into ResolveObject.
    std::string error = ApplyGuarded(reference.apply, *reference.value, *this);
    if (!error.empty()) Report(reference.objectPath, reference.field + ": " + error);
  }
  pending_.clear();
}

// Object paths in reports begin with the root's name ("Car/Body"), whereas a reference inside a
// single tree leaves it out ("Body").
void TemplateBuilder::Report(const std::string& objectPath, std::string_view message) const {
  Log::Error(sourcePath_ + ": " + objectPath + ": " + std::string(message));
}

}  // namespace engine
