/*
 * Declares the renderer's own settings and those of its first material as one flat set of fields.
 */
#include "engine/scene/MeshRenderer.h"

#include "engine/scene/FieldSet.h"

namespace engine {

Material& MeshRenderer::material() {
  if (materials.empty()) materials.emplace_back();
  return materials.front();
}

void MeshRenderer::DeclareFields(FieldSet& fields) {
  fields.Add("mesh", mesh);
  fields.Add("size", size);
  fields.Add("center", center);
  fields.Add("cornerRadius", cornerRadius);
  fields.Add("blobShadow", blobShadow);
  fields.Add("unlit", unlit);
  fields.Add("gloss", gloss);
  // material() creates the first material if needed; these references need it to stay in place
  // until applied.
  fields.Add("color", material().color);
  fields.Asset("texture", material().texture);
  fields.Add("tiling", material().tiling);
  fields.Add("offset", material().offset);
}

}  // namespace engine
