#pragma once

#include <memory>

#include "engine/app/Platform.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/base/Clock.h"
#include "engine/base/Math.h"

namespace engine {

// Runs without a window: the clock advances by a fixed frame time, the local date and time
// come from a manual clock, input comes from the runtime's driver (a test script or the autoplay
// bot), called before every frame.
class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(Vec2 screenSize = {540.0f, 960.0f}, float frameTime = 1.0f / 60.0f);

  std::string Name() const override { return "Headless"; }
  void Attach(Scene& scene) override;
  bool BeginFrame(Scene& scene, float& deltaTime) override;
  void EndFrame(Scene& scene) override;

  ManualClock& clock() { return *clock_; }
  std::shared_ptr<ManualClock> sharedClock() { return clock_; }
  float frameTime() const { return frameTime_; }
  // Every clip the game started and stopped, for tests and the autoplay log.
  RecordingAudioDevice& audio() { return *audio_; }

 private:
  Vec2 screenSize_;
  float frameTime_;
  long frame_ = 0;
  std::shared_ptr<ManualClock> clock_;
  std::shared_ptr<RecordingAudioDevice> audio_ = std::make_shared<RecordingAudioDevice>();
};

}  // namespace engine
