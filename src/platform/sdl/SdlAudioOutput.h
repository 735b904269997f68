#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace engine {

// The desktop's sound: an SDL audio device whose thread pulls the engine's mixed voices.
// Without a sound card (a server, a CI machine) it stays closed and the game plays silently.
class SdlAudioOutput {
 public:
  SdlAudioOutput();
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens the default output and starts it; false (with the reason) when there is none.
  bool Open(std::string& whyNot);
  // Stops the device's thread; safe to call when it never opened or is closed already.
  void Close();
  std::shared_ptr<AudioMixer> mixer() const { return mixer_; }

 private:
  static void Pull(void* self, Uint8* stream, int bytes);

  std::shared_ptr<AudioMixer> mixer_ = std::make_shared<AudioMixer>();
  SDL_AudioDeviceID device_ = 0;
  int channels_ = 2;
  int rate_ = 48000;
};

}  // namespace engine
