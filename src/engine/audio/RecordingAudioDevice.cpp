#include "engine/audio/RecordingAudioDevice.h"

#include <algorithm>

namespace engine {
namespace {

std::string ClipName(const AudioClip* clip) {
  if (!clip) return {};
  return clip->name.empty() ? clip->path : clip->name;
}

}  // namespace

void RecordingAudioDevice::Play(const AudioVoice& voice) {
  AudioEvent event{AudioEvent::Kind::Play, voice.id,  ClipName(voice.clip.get()), voice.loop,
                   voice.volume,           voice.time};
  std::lock_guard lock(mutex_);
  voiceClips_[voice.id] = event.clip;
  events_.push_back(std::move(event));
}

void RecordingAudioDevice::Stop(VoiceId voice, float time) {
  std::lock_guard lock(mutex_);
  auto known = voiceClips_.find(voice);
  AudioEvent event;
  event.kind = AudioEvent::Kind::Stop;
  event.voice = voice;
  event.time = time;
  if (known != voiceClips_.end()) event.clip = known->second;
  events_.push_back(std::move(event));
}

std::vector<AudioEvent> RecordingAudioDevice::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<std::string> RecordingAudioDevice::PlayedClips() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> clips;
  for (const AudioEvent& event : events_)
    if (event.kind == AudioEvent::Kind::Play) clips.push_back(event.clip);
  return clips;
}

size_t RecordingAudioDevice::PlayCount(std::string_view clip) const {
  std::lock_guard lock(mutex_);
  return static_cast<size_t>(std::count_if(events_.begin(), events_.end(), [clip](const auto& e) {
    return e.kind == AudioEvent::Kind::Play && e.clip == clip;
  }));
}

void RecordingAudioDevice::Clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
  voiceClips_.clear();
}

}  // namespace engine
