#pragma once

#include <vector>

#include "render/BlobShadow.h"
#include "render/CornerQuad.h"
#include "render/FrameView.h"
#include "render/GlProgram.h"
#include "render/StreamBuffer.h"

namespace engine {
class MeshRenderer;
}

namespace render {

// Soft blob shadows under the shapes that ask for one, drawn over the opaque world in one
// instanced draw that darkens what lies below.
class ShadowPass {
 public:
  ShadowPass();
  void Prepare(const std::vector<engine::MeshRenderer*>& renderers, const FrameView& view);
  int Draw(const FrameView& view);
  int Count() const { return static_cast<int>(shadows_.size()); }

 private:
  GlProgram program_;
  CornerQuad quad_;
  StreamBuffer instances_;
  std::vector<BlobShadow> shadows_;
};

}  // namespace render
