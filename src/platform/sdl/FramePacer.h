#pragma once

namespace engine {

// Keeps a window's frames to a rate where the buffer swap does not wait for the display (a
// virtual display, a driver without vsync): without it such a window draws as fast as it can
// and keeps the processor busy for frames nobody sees. Where the swap does wait, the frames
// already come at the display's rate and the pacer never has to hold one back.
class FramePacer {
 public:
  // framesPerSecond 0 or less: no pacing.
  explicit FramePacer(double framesPerSecond = 0.0);

  // Called once a frame is done, at `now` (seconds on any steady clock): how long to wait
  // before the next frame starts. A frame that ran late starts the next one at once and does
  // not make the following ones hurry to catch up.
  double WaitAfterFrame(double now);
  double FramesPerSecond() const { return framesPerSecond_; }

 private:
  double framesPerSecond_;
  double period_;
  double nextFrameAt_ = -1.0;
};

}  // namespace engine
