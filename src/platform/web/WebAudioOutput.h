#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

// The browser's sound: a WebAudio script node whose callback, on the page's main thread,
// pulls the engine's mixed voices. Browsers start sound only after a gesture, so the node is
// made on the first touch, click or key; it is suspended while the page is hidden. Without
// WebAudio the game plays silently.
class WebAudioOutput {
 public:
  WebAudioOutput() = default;
  WebAudioOutput(const WebAudioOutput&) = delete;
  WebAudioOutput& operator=(const WebAudioOutput&) = delete;

  // Waits for the first gesture, then starts the sound.
  void Open();
  void SetPaused(bool paused);
  std::shared_ptr<AudioMixer> mixer() const { return mixer_; }

  // frames × channels interleaved samples for the page's node to copy out.
  const float* Mix(int frames, int channels, int rate);

 private:
  std::shared_ptr<AudioMixer> mixer_ = std::make_shared<AudioMixer>();
  std::vector<float> buffer_;
};

}  // namespace engine
