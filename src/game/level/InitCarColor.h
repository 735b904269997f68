#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
}

// Sits on a car model's painted body: when the model is created it takes a random tint from
// the game manager's palette, unless the selected skin keeps its own colours.
class InitCarColor : public engine::Component {
 public:
  ENGINE_COMPONENT(InitCarColor)
  void DeclareFields(engine::FieldSet& fields) override;

  void Awake() override;

  // Per skin: 0 keeps the skin's colours, any other value tints it.
  std::vector<int> carSkinNum{11, 0, 11, 11, 11, 11, 11, 0, 11, 0, 11, 11};
  engine::Ref<engine::MeshRenderer> meshRenderer;

 private:
  bool SkinIsTinted(int skin) const;
};
