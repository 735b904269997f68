#pragma once

namespace render {

// What one frame cost the GPU, for the benchmark and the stats line.
struct FrameStats {
  int drawCalls = 0;
  int meshInstances = 0;  // shapes drawn
  int culledShapes = 0;   // shapes left out as out of sight
  int shadows = 0;
  int particles = 0;
  int uiQuads = 0;
};

}  // namespace render
