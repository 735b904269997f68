#include "engine/resources/SceneLoader.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/TemplateShape.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The list of top-level nodes of a scene file, or null (with the reason) for a wrong form.
const Json* TopLevelNodes(const Json& file, const std::string& path, std::string& error) {
  if (file.is_array()) return &file;
  if (!file.is_object() || !file.contains("objects")) {
    error = "a scene file is {\"objects\": [...]} or a list of nodes";
    return nullptr;
  }
  for (const auto& [key, value] : file.items())
    if (key != "objects") Log::Error(path + ": '" + key + "': unknown member, ignored");
  return &*file.find("objects");
}

// Puts the objects under the scene root and wakes them. The root is held inactive while they
// join, so every object is in place before the first Awake runs.
void AdoptAll(Scene& scene, std::vector<std::unique_ptr<GameObject>> objects) {
  GameObject& root = scene.Root();
  const bool rootActive = root.activeSelf();
  root.SetActive(false);
  for (auto& object : objects) scene.Adopt(std::move(object), &root, true);
  root.SetActive(rootActive);
}

}  // namespace

bool SceneLoader::Load(Scene& scene, Resources& resources, std::string_view path) {
  const std::string name(path);
  std::optional<Json> file = resources.LoadJson(path);
  if (!file) return false;
  std::string error;
  const Json* nodes = TopLevelNodes(*file, name, error);
  std::vector<std::string> ignored;
  if (nodes) error = TemplateShape::CheckNodes(*nodes, ignored);
  if (!error.empty()) {
    Log::Error("cannot load scene '" + name + "' (" + resources.Root() + "/" + name +
               ".json): " + error);
    return false;
  }
  for (const std::string& member : ignored)
    Log::Error(name + ": " + member + ": unknown member, ignored");
  std::vector<std::string> nesting{name};
  TemplateBuilder builder(scene, resources, name, nesting);
  AdoptAll(scene, builder.BuildForest(*nodes));
  return true;
}

}  // namespace engine
