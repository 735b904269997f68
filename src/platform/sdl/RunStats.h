#pragma once

#include <string>

#include "render/FrameStats.h"

namespace engine {

// What a measured desktop run cost: the time from the process start to the first frame on
// screen, frames per second of wall time and processor time per frame (every thread, the
// software rasteriser's included), and the draws of the last frame.
class RunStats {
 public:
  void FrameDrawn(const render::FrameStats& frame);
  std::string Summary() const;

  // Seconds since this process was started, from the kernel's record of its start.
  static double ProcessAge();
  // Processor seconds this process has used in all its threads.
  static double ProcessorSeconds();

 private:
  long frames_ = 0;
  double firstFrameAge_ = 0.0;
  double firstFrameCpu_ = 0.0;
  double lastFrameAge_ = 0.0;
  double lastFrameCpu_ = 0.0;
  render::FrameStats last_;
};

}  // namespace engine
