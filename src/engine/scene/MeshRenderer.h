#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

struct Material {
  Color color{1.0f};
  std::shared_ptr<Texture> texture;
  Vec2 tiling{1.0f, 1.0f};
  Vec2 offset{0.0f, 0.0f};
};

// A shape drawn at its object's transform. The renderer reads it; game code changes its
// material colour and texture tiling.
class MeshRenderer : public Component {
 public:
  ENGINE_COMPONENT(MeshRenderer)
  void DeclareFields(FieldSet& fields) override;

  // "box", "roundedBox", "cylinder", "sphere", "quad", "cone", "wedge".
  std::string mesh = "box";
  Vec3 size{1.0f};           // extents of the shape in local units, centred on offset
  Vec3 center{0.0f};
  float cornerRadius = 0.1f;  // roundedBox only
  bool blobShadow = false;    // a soft round shadow on the ground below
  bool unlit = false;
  std::vector<Material> materials{Material{}};

  // The first material; every renderer has at least one.
  Material& material();
};

}  // namespace engine
