/*
 * Walks the objects below the scene's root depth first and sorts their enabled components into the
 * lists a frame draws from. Cameras go to a local list instead, because the choice among them is
 * made after the walk.
 */
#include "render/SceneContents.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace render {

SceneContents SceneContents::Gather(engine::Scene& scene) {
  SceneContents contents;
  std::vector<engine::Camera*> cameras;
  for (const auto& child : scene.Root().Children()) contents.Visit(*child, cameras);
  engine::Camera* main = scene.MainCamera();
  contents.camera = main;
  // With M as the main camera and A, M, B found in that order, the loop ends on B.
  for (engine::Camera* camera : cameras)
    if (camera != main) contents.camera = camera;
  return contents;
}

void SceneContents::Visit(engine::GameObject& object, std::vector<engine::Camera*>& cameras) {
  // Returning here drops the whole subtree, so the children of an inactive or destroyed object are
  // not visited.
  if (!object.activeInHierarchy() || object.IsDestroyed()) return;
  // The first match in walk order wins.
  if (!light && object.name() == kLightObjectName) light = &object;
  for (const auto& component : object.Components()) {
    if (!component->enabled() || component->IsDestroyed()) continue;
    engine::Component* c = component.get();
    if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(c))
      meshes.push_back(mesh);
    else if (auto* particle = dynamic_cast<engine::ParticleSystem*>(c))
      particles.push_back(particle);
    else if (auto* camera = dynamic_cast<engine::Camera*>(c))
      cameras.push_back(camera);
  }
  for (const auto& child : object.Children()) Visit(*child, cameras);
}

}  // namespace render
