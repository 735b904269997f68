/*
 * Mixes the playing voices into one interleaved float buffer. Play and Stop edit the voice list,
 * while Mix clears the buffer, lets MixVoice add each voice at the output rate, removes those that
 * ended and runs the limiter over the sum. One mutex covers the list, the voices' positions and
 * the limiter's state, so Play and Stop wait while a buffer is being mixed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The clip's sample for one output channel at a whole clip frame.
float ChannelSample(const AudioClip& clip, size_t frame, int channel, int outChannels) {
  const float* samples = clip.samples.data() + frame * clip.channels;
  if (clip.channels == 1) return samples[0];
  if (outChannels == 1) {
    float sum = 0.0f;
    for (int c = 0; c < clip.channels; ++c) sum += samples[c];
    return sum / static_cast<float>(clip.channels);
  }
  return channel < clip.channels ? samples[channel] : 0.0f;
}

}  // namespace

void AudioMixer::Play(const AudioVoice& voice) {
  // MixVoice relies on these checks: it dereferences the clip and uses its rate and channel count
  // without testing them again.
  if (!voice.clip || voice.clip->channels <= 0 || voice.clip->sampleRate <= 0) return;
  std::lock_guard lock(mutex_);
  voices_.push_back(
      {voice.id, voice.clip, voice.loop, std::clamp(voice.volume, 0.0f, 1.0f), 0.0, false});
}

void AudioMixer::Stop(VoiceId voice, float /*time*/) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

size_t AudioMixer::VoiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void AudioMixer::Mix(float* out, int frames, int channels, int rate) {
  if (!out || frames <= 0 || channels <= 0) return;
  const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels);
  // Voices add to the buffer, so it must start at zero; it also stays silent when the rate is
  // unusable.
  std::fill(out, out + count, 0.0f);
  if (rate <= 0) return;
  std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) voice.ended = !MixVoice(voice, out, frames, channels, rate);
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
  limiter_.Process(out, frames, channels, rate);
}

bool AudioMixer::MixVoice(Voice& voice, float* out, int frames, int channels, int rate) {
  const AudioClip& clip = *voice.clip;
  const size_t length = clip.FrameCount();
  // An empty clip ends even when looping, since there is no frame to read and no length to wrap
  // by.
  if (length == 0) return false;
  // Clip frames per output frame: a 22050 Hz clip at 44100 Hz advances by 0.5, so every second
  // output frame lies midway between two clip frames.
  const double step = static_cast<double>(clip.sampleRate) / rate;
  for (int f = 0; f < frames; ++f) {
    if (voice.position >= static_cast<double>(length)) {
      if (!voice.loop) return false;
      // The remainder keeps the fraction across the seam: position 100.5 in a clip of 100 frames
      // continues at 0.5. It also copes with a step longer than the clip.
      voice.position = std::fmod(voice.position, static_cast<double>(length));
    }
    // Linear interpolation towards the next frame: the first again when looping, else the
    // last held.
    const size_t at = static_cast<size_t>(voice.position);
    const size_t next = at + 1 < length ? at + 1 : (voice.loop ? 0 : at);
    const float blend = static_cast<float>(voice.position - static_cast<double>(at));
    for (int c = 0; c < channels; ++c) {
      const float a = ChannelSample(clip, at, c, channels);
      const float b = ChannelSample(clip, next, c, channels);
      out[f * channels + c] += voice.volume * (a + (b - a) * blend);
    }
    voice.position += step;
  }
  // A voice that ran out exactly with the buffer is dropped now, not on the next call.
  return voice.loop || voice.position < static_cast<double>(length);
}

}  // namespace engine
