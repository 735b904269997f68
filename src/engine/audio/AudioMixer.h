#pragma once

#include <mutex>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Limiter.h"

namespace engine {

// A device that sums its voices into a sample buffer. The platform's audio thread pulls the
// buffer with Mix while the main thread starts and stops voices; a mutex guards the voices.
// Clips are shared, never copied: they must not change while they play.
class AudioMixer : public AudioDevice {
 public:
  void Play(const AudioVoice& voice) override;
  void Stop(VoiceId voice, float time) override;

  // Fills out with frames × channels interleaved samples at rate (frames per second): every
  // voice resampled to the rate, scaled by its volume and summed, then passed through the
  // limiter, so overlapping clips stay below full scale without clipping while a clip alone
  // plays unchanged. Mono clips go to every channel; multi-channel clips are averaged for a
  // mono output. Voices that reach their clip's end are dropped. Safe to call from any thread;
  // the output is one stream, so the calls must follow each other in time.
  void Mix(float* out, int frames, int channels, int rate);

  size_t VoiceCount() const;

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    bool loop;
    float volume;
    double position;  // in clip frames
    bool ended;
  };

  // Adds one voice into out; false once it has ended.
  static bool MixVoice(Voice& voice, float* out, int frames, int channels, int rate);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  Limiter limiter_;
};

}  // namespace engine
