#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace engine {

// A scene with helpers to place boxes; one Frame(kStep) runs exactly one physics step.
class PhysicsTestScene {
 public:
  static constexpr float kStep = 0.02f;

  GameObject& AddBox(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1.0f),
                     bool withBody = true, GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent);
    object.transform().SetLocalPosition(position);
    BoxCollider* box = object.AddComponent<BoxCollider>();
    box->size = size;
    if (withBody) object.AddComponent<Rigidbody>();
    return object;
  }
  Physics& physics() { return scene.System<Physics>(); }
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) scene.Frame(kStep);
  }

  Scene scene;
};

}  // namespace engine
