#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Scene time is a float sum of frame times; without a little slack a clip could stay busy
// one frame too long through rounding alone.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

void AudioSource::DeclareFields(FieldSet& fields) {
  fields.Asset("clip", clip);
  fields.Add("loop", loop);
  fields.Add("playOnAwake", playOnAwake);
  fields.Add("volume", volume);
}

AudioSystem& AudioSource::Audio() const {
  return scene().System<AudioSystem>();
}

AudioSource::Voice AudioSource::StartVoice(const std::shared_ptr<AudioClip>& sound, bool looping,
                                           float level) {
  AudioSystem& audio = Audio();
  Voice voice;
  voice.loop = looping;
  voice.endTime = audio.Now() + sound->Length();
  voice.id = audio.Play(sound, looping, std::clamp(level, 0.0f, 1.0f));
  return voice;
}

bool AudioSource::Busy(const Voice& voice) const {
  return voice.loop || Audio().Now() + kTimeSlack < voice.endTime;
}

void AudioSource::StopIfBusy(const Voice& voice) {
  if (Busy(voice)) Audio().Stop(voice.id);
}

void AudioSource::Play() {
  // A switched-off player is never stopped by switching off, so a loop would sound for good.
  if (!clip || !IsActiveAndEnabled()) return;
  if (main_) StopIfBusy(*main_);
  main_ = StartVoice(clip, loop, volume);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot || !IsActiveAndEnabled()) return;
  std::erase_if(oneShots_, [this](const Voice& v) { return !Busy(v); });
  oneShots_.push_back(StartVoice(oneShot, false, volume * volumeScale));
}

void AudioSource::Stop() {
  if (main_) StopIfBusy(*main_);
  main_.reset();
  for (const Voice& voice : oneShots_) StopIfBusy(voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  if (main_ && Busy(*main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [this](const Voice& v) { return Busy(v); });
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine
