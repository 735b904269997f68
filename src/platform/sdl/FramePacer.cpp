#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(double framesPerSecond)
    : framesPerSecond_(std::max(framesPerSecond, 0.0)),
      period_(framesPerSecond > 0.0 ? 1.0 / framesPerSecond : 0.0) {}

double FramePacer::WaitAfterFrame(double now) {
  if (period_ <= 0.0) return 0.0;
  if (nextFrameAt_ < 0.0 || now >= nextFrameAt_) {
    // The first frame, or one that took its whole period or more: the next starts now.
    nextFrameAt_ = now + period_;
    return 0.0;
  }
  const double wait = nextFrameAt_ - now;
  nextFrameAt_ += period_;
  return wait;
}

}  // namespace engine
