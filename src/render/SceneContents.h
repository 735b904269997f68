#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {
class Camera;
class MeshRenderer;
class ParticleSystem;
class Scene;
}  // namespace engine

namespace render {

// What one frame draws of the 3D world, gathered in one walk over the shown objects.
struct SceneContents {
  std::vector<engine::MeshRenderer*> meshes;
  std::vector<engine::ParticleSystem*> particles;
  // The camera that fills the screen: the last enabled camera that is not the main one (the
  // house camera while the house page shows), else the main camera; null when there is none.
  engine::Camera* camera = nullptr;
  // The sun's object: its forward axis is the direction the light shines in.
  engine::GameObject* light = nullptr;

  static SceneContents Gather(engine::Scene& scene);

 private:
  void Visit(engine::GameObject& object, std::vector<engine::Camera*>& cameras);
};

// The name of the object whose rotation aims the sun.
inline constexpr const char* kLightObjectName = "Directional Light";

}  // namespace render
