/*
 * Keeps a checked JSON tree and turns it into scene objects on request. FromJson is the way in, so
 * the builder can rely on the form of the nodes it reads.
 */
#include "engine/resources/Template.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/TemplateShape.h"
#include "engine/scene/Scene.h"

namespace engine {

std::shared_ptr<Template> Template::FromJson(std::string path, Json root, std::string& error) {
  std::vector<std::string> ignored;
  error = TemplateShape::CheckNode(root, ignored);
  if (!error.empty()) return nullptr;
  for (const std::string& member : ignored)
    Log::Error(path + ": " + member + ": unknown member, ignored");
  return std::shared_ptr<Template>(new Template(std::move(path), std::move(root)));
}

Template::Template(std::string path, Json root)
    : path_(std::move(path)), root_(std::make_shared<const Json>(std::move(root))) {}

// "Car/Body" gives "Body"; a path without a slash is returned whole.
std::string Template::DefaultName() const {
  const size_t slash = path_.rfind('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

GameObject* Template::Instantiate(Scene& scene, GameObject* parent, bool keepLocal) const {
  // Starting the list with this template's own path lets the builder notice a nested node that
  // leads back here.
  std::vector<std::string> nesting{path_};
  TemplateBuilder builder(scene, scene.System<Resources>(), path_, nesting);
  // References are resolved before BuildTree returns, so the tree is complete when Adopt puts it
  // into the scene.
  std::unique_ptr<GameObject> tree = builder.BuildTree(*root_, DefaultName());
  // Only a root that nests a template which cannot be built leaves nothing; that is logged.
  return tree ? &scene.Adopt(std::move(tree), parent, keepLocal) : nullptr;
}

}  // namespace engine
