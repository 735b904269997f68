#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

// An audio player on an object: plays its clip once or looping, and one-shot clips over it.
//
// Whether it is busy follows the scene clock, not the device: a clip started at scene time t
// plays until t + its length (a looping one until stopped), so headless runs and tests see
// exactly what a player with sound would. Disabling the player stops it.
class AudioSource : public Component {
 public:
  ENGINE_COMPONENT(AudioSource)
  void DeclareFields(FieldSet& fields) override;

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = true;  // plays clip each time the player is enabled
  float volume = 1.0f;      // 0 to 1, taken when a clip starts

  // Starts clip from its beginning, cutting off what Play started before (one-shots go on).
  // Without a clip, or while the player is disabled or its object inactive, nothing changes
  // (the same holds for PlayOneShot).
  void Play();
  // Stops everything this player sounds, one-shots included.
  void Stop();
  // True while Play's clip or any one-shot still plays.
  bool isPlaying() const;
  // Plays a clip once over whatever plays; it does not loop and leaves clip alone.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    VoiceId id = 0;
    bool loop = false;
    float endTime = 0.0f;  // scene time at which a voice that does not loop is over
  };

  AudioSystem& Audio() const;
  Voice StartVoice(const std::shared_ptr<AudioClip>& sound, bool looping, float level);
  bool Busy(const Voice& voice) const;
  void StopIfBusy(const Voice& voice);

  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
