#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Texture.h"

namespace engine {

using VoiceId = uint64_t;

// One sound started by an audio player: a clip from its beginning, once or looping.
struct AudioVoice {
  VoiceId id = 0;
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  float volume = 1.0f;  // 0 to 1
  float time = 0.0f;    // scene time when it started, seconds
};

// Where the players' sounds go: the platform's output, or a recorder in headless runs.
//
// The engine pushes commands from the main thread only: Play starts a voice, Stop ends one
// early (a voice that is not looping also ends by itself at its clip's end). A device that
// produces sound on another thread must guard its own state (AudioMixer does); the engine
// never waits for a device and never asks it whether a voice still sounds, so what the game
// sees does not depend on the device.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual void Play(const AudioVoice& voice) = 0;
  // time: scene time of the stop, seconds. Unknown or finished voices are ignored.
  virtual void Stop(VoiceId voice, float time) = 0;
};

}  // namespace engine
