#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldSet.h"

namespace engine {

class Component;
class GameObject;
class Resources;
class Scene;

// Builds objects from template nodes (the format is described in Template.h). Everything is
// built detached from the scene, so no component wakes before every field of the tree is
// set; references to other objects are resolved once the whole tree exists. Problems of one
// component or field are logged with the source path and the object's path, and skipped.
class TemplateBuilder : public FieldContext {
 public:
  // nesting holds the templates being built around this one (sourcePath last), so a
  // template that includes itself is caught.
  TemplateBuilder(Scene& scene, Resources& resources, std::string sourcePath,
                  std::vector<std::string>& nesting);

  // One tree; references resolve relative to its root.
  std::unique_ptr<GameObject> BuildTree(const Json& node, std::string_view defaultName);
  // A list of top-level objects, as the scene file holds them; references resolve relative
  // to the root they will all share ("Canvas/HomePage").
  std::vector<std::unique_ptr<GameObject>> BuildForest(const Json& nodes);

  GameObject* ResolveObject(std::string_view path) override;
  std::shared_ptr<void> LoadAsset(std::string_view path, std::type_index type) override;
  std::optional<std::string> FindString(std::string_view key,
                                        const std::vector<std::string>& args) override;

 private:
  struct PendingReference {
    FieldSet::Apply apply;
    const Json* value;
    std::string objectPath;
    std::string field;  // "Component.field"
  };

  std::unique_ptr<GameObject> BuildNode(const Json& node, const std::string& parentPath,
                                        std::string_view defaultName);
  std::unique_ptr<GameObject> BuildPlainNode(const Json& node, const std::string& parentPath,
                                             std::string_view defaultName);
  std::unique_ptr<GameObject> BuildNestedNode(const Json& node, const std::string& parentPath);
  void ApplyObjectSettings(const Json& node, GameObject& object);
  void AddComponent(const Json& entry, GameObject& object, const std::string& objectPath);
  void OverrideFields(const Json& fields, GameObject& object, const std::string& objectPath);
  void FillComponent(Component& component, std::string_view type, const Json& values,
                     const std::string& objectPath);
  void ResolveReferences();
  void Report(const std::string& objectPath, std::string_view message) const;

  Scene& scene_;
  Resources& resources_;
  std::string sourcePath_;
  std::vector<std::string>& nesting_;
  GameObject* root_ = nullptr;         // the tree's root, when building one tree
  std::vector<GameObject*> topLevel_;  // the top-level objects, when building a list
  std::vector<PendingReference> pending_;
};

}  // namespace engine
