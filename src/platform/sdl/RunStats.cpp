/*
 * Samples the process's age and processor time at each drawn frame and keeps the first and the
 * latest sample. Summary divides their differences by the number of frames in between, so start-up
 * cost shows in the first-frame time and not in the rates.
 */
#include "platform/sdl/RunStats.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

double RunStats::ProcessAge() {
  // Field 22 of /proc/self/stat is the start in clock ticks since boot; the command name in
  // field 2 may hold spaces, so count from its closing parenthesis.
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return 0.0;
  // Skips the parenthesis and the space after it, so the text begins at field 3, where the loop
  // starts counting.
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  unsigned long long startTicks = 0;
  for (int i = 3; i <= 22 && rest >> field; ++i)
    if (i == 22) startTicks = std::stoull(field);
  timespec now{};
  // The boot-time clock also runs during suspend, as the start ticks do, so the two can be
  // subtracted: a start at 5000 ticks, with 100 a second, is 50 s, and a clock at 53.5 s gives an
  // age of 3.5 s.
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - startTicks / ticks;
}

double RunStats::ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RunStats::FrameDrawn(const render::FrameStats& frame) {
  const double age = ProcessAge(), cpu = ProcessorSeconds();
  if (frames_ == 0) {
    firstFrameAge_ = age;
    firstFrameCpu_ = cpu;
  }
  lastFrameAge_ = age;
  lastFrameCpu_ = cpu;
  last_ = frame;
  ++frames_;
}

std::string RunStats::Summary() const {
  char text[256];
  const long measured = frames_ - 1;  // frames after the first, which pays for loading
  const double wall = lastFrameAge_ - firstFrameAge_;
  // With 61 frames and 2 s between first and last, this is 60 / 2 = 30. One frame or none gives 0
  // for both rates instead of a division by zero.
  const double fps = measured > 0 && wall > 0.0 ? measured / wall : 0.0;
  const double cpuMs = measured > 0 ? (lastFrameCpu_ - firstFrameCpu_) * 1000.0 / measured : 0.0;
  std::snprintf(text, sizeof(text),
                "unpark: %ld frames; first frame drawn %.0f ms after start; %.1f frames/s; "
                "%.2f ms processor time per frame; %d draw calls (%d shapes, %d shadows, %d "
                "particles, %d widget quads)",
                frames_, firstFrameAge_ * 1000.0, fps, cpuMs, last_.drawCalls, last_.meshInstances,
                last_.shadows, last_.particles, last_.uiQuads);
  return text;
}

}  // namespace engine
