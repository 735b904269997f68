#include "engine/audio/AudioSystem.h"

#include "engine/scene/Scene.h"

namespace engine {

VoiceId AudioSystem::Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
  const VoiceId id = nextVoice_++;
  if (device_) device_->Play({id, std::move(clip), loop, volume, Now()});
  return id;
}

void AudioSystem::Stop(VoiceId voice) {
  if (device_) device_->Stop(voice, Now());
}

float AudioSystem::Now() const {
  return scene().time().time;
}

}  // namespace engine
