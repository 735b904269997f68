#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

// The scene's audio service: hands out voice ids and passes the players' commands, stamped
// with scene time, to the platform's device. Without a device the commands go nowhere, and
// the players behave the same (their busy state comes from the scene clock).
class AudioSystem : public SceneSystem {
 public:
  explicit AudioSystem(Scene& scene) : SceneSystem(scene) {}

  // The platform sets its device once, before the scene plays; voices already started on a
  // previous device are left to it.
  void SetDevice(std::shared_ptr<AudioDevice> device) { device_ = std::move(device); }
  AudioDevice* device() const { return device_.get(); }

  VoiceId Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume);
  void Stop(VoiceId voice);
  // Scene time in seconds, the clock every player's busy state is measured by.
  float Now() const;

 private:
  std::shared_ptr<AudioDevice> device_;
  VoiceId nextVoice_ = 1;
};

}  // namespace engine
