#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

struct AudioEvent {
  enum class Kind { Play, Stop };
  Kind kind = Kind::Play;
  VoiceId voice = 0;
  std::string clip;  // the clip's name, or its path when it has none
  bool loop = false;
  float volume = 1.0f;
  float time = 0.0f;  // scene time, seconds
};

// A device that makes no sound and writes down every command, for headless runs and tests:
// which clips played, when, and which voices were stopped.
class RecordingAudioDevice : public AudioDevice {
 public:
  void Play(const AudioVoice& voice) override;
  void Stop(VoiceId voice, float time) override;

  std::vector<AudioEvent> Events() const;
  // The clips of every Play, in order.
  std::vector<std::string> PlayedClips() const;
  size_t PlayCount(std::string_view clip) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<AudioEvent> events_;
  std::map<VoiceId, std::string> voiceClips_;  // so a stop can name what it stopped
};

}  // namespace engine
