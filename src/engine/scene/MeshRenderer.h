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
//
// Every shape fills the box of extents `size` centred on `center` (local units, before the
// object's scale):
// - "box": a cuboid; its edges get a slight bevel highlight when drawn.
// - "roundedBox": a cuboid whose edges and corners are rounded by cornerRadius (car bodies).
// - "cylinder": upright along local y, its ellipse filling x and z.
// - "sphere": an ellipsoid.
// - "quad": a flat rectangle in the local xz plane facing +y (ground pieces, road strips);
//   size.y is ignored. Its texture runs u along x and v along z.
// - "cone": the apex at +y, the base at -y.
// - "wedge": a ramp that rises along +z, from nothing at the -z end to full height at +z.
// Only the first material is drawn; a colour alpha below 1 draws the shape see-through.
class MeshRenderer : public Component {
 public:
  ENGINE_COMPONENT(MeshRenderer)
  void DeclareFields(FieldSet& fields) override;

  std::string mesh = "box";
  Vec3 size{1.0f};  // extents of the shape in local units, centred on center
  Vec3 center{0.0f};
  float cornerRadius = 0.1f;  // roundedBox only
  bool blobShadow = false;    // a soft shadow on the ground under the shape's footprint
  bool unlit = false;         // the colour as it is, no light or shade
  float gloss = 0.0f;         // 0 matte to 1 glossy (a painted car body): the light's highlight
  std::vector<Material> materials{Material{}};

  // The first material; every renderer has at least one.
  Material& material();
};

}  // namespace engine
