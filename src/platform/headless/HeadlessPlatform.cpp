#include "platform/headless/HeadlessPlatform.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(Vec2 screenSize, float frameTime)
    : screenSize_(screenSize),
      frameTime_(frameTime),
      // The virtual day starts from the real local date so a headless run behaves like a
      // launch today; tests set it explicitly.
      clock_(std::make_shared<ManualClock>(SystemClock().Now())) {}

void HeadlessPlatform::Attach(Scene& scene) {
  scene.SetScreenSize(screenSize_);
  scene.SetClock(clock_);
  scene.application().platform = Name();
  scene.System<AudioSystem>().SetDevice(audio_);
}

bool HeadlessPlatform::BeginFrame(Scene& scene, float& deltaTime) {
  scene.input().BeginFrame();
  if (frame_ > 0) clock_->Advance(frameTime_);
  ++frame_;
  deltaTime = frameTime_;
  return !scene.application().quitRequested;
}

void HeadlessPlatform::EndFrame(Scene& /*scene*/) {}

}  // namespace engine
